#include "DoorBench.h"

using namespace TestSite;

namespace {

NetSdk::UnlockCapabilities Capabilities(bool face, const std::vector<int>& methods)
{
    NetSdk::UnlockCapabilities capabilities;
    capabilities.fingerprint = NetSdk::UnlockCapabilities::FingerprintSupported;
    capabilities.card = 1;
    capabilities.face = face;
    capabilities.methodCount = int(methods.size());
    std::copy(methods.begin(), methods.end(), capabilities.methods.begin());
    return capabilities;
}

void OpenWithMethod(DoorBench& b, uint32_t code)
{
    b.Alter(Warehouse, 0, [code](AcsDoorCfgData& door) { door.unlockMethod = code; });
    b.ui.Open("Dock A");
}

/// The mode, then the checked boxes or the face-ID-card method; "fixed" in front when it cannot be changed.
QString Shown(const DoorPageDriver& ui)
{
    QStringList words{ui.Text("m_cmdOpenMode")};
    if (!ui.IsEnabled("m_cmdOpenMode"))
        words.prepend("fixed");
    for (const QString box : {"Card", "Password", "Fingerprint", "Face"}) {
        if (ui.IsChecked("m_ch" + box))
            words << box;
    }
    if (ui.IsShown("cmdCardIDMode"))
        words << ui.Text("cmdCardIDMode");
    return words.join(' ');
}

} // namespace

class UnlockMethodTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryCodeGoesToTheFormAndBack()
    {
        const QMap<uint32_t, QString> shown{
            {1, "and Password"},
            {2, "and Card"},
            {3, "or Card Password"},
            {4, "and Card Password"},
            {5, "and Card Password"},
            {6, "Unlock by period"},
            {7, "and Fingerprint"},
            {8, "or Card Password Fingerprint"},
            {9, "and Card Password Fingerprint"},
            {10, "and Password Fingerprint"},
            {11, "and Card Fingerprint"},
            {12, "fixed Multi-Card Unlock"},
            {13, "FaceIDCardMode FaceIdCard"},
            {14, "FaceIDCardMode FaceIdCard and IDCard"},
            {15, "FaceIDCardMode FaceIdCard or card or fingerprint"},
            {16, "FaceIDCardMode FaceIdCardAndIdCard or Card or fingerprint"},
            {18, "and Face"},
            {19, "and Password Face"},
            {20, "and Password Fingerprint"},
            {21, "and Fingerprint Face"},
            {22, "and Card Face"},
            {23, "or Password Face"},
            {24, "or Password Fingerprint"},
            {25, "or Fingerprint Face"},
            {26, "or Card Face"},
            {27, "or Card Fingerprint"},
            {28, "and Password Fingerprint Face"},
            {29, "and Card Password Face"},
            {30, "and Card Password Fingerprint"},
            {31, "and Card Fingerprint Face"},
            {32, "or Password Fingerprint Face"},
            {33, "or Card Password Face"},
            {34, "or Card Fingerprint Face"},
            {35, "and Card Password Fingerprint Face"},
            {36, "or Card Password Fingerprint Face"},
            {37, "FaceIDCardMode (FaceIdCard and IDCard) or Card or Face"},
            {38, "FaceIDCardMode FaceIdCard or Card or Face"},
            {45, "FaceIDCardMode FaceIDCard Finger"},
        };
        const QMap<uint32_t, uint32_t> savedAs{{5, 4}, {9, 30}, {10, 20}};

        DoorBench b;
        b.host->ControllerOf(Warehouse).SetCapabilities(Capabilities(true, {13, 14, 15, 16, 37, 38}));
        for (uint32_t code = 0; code <= 46; ++code) {
            OpenWithMethod(b, code);
            QCOMPARE(Shown(b.ui), shown.value(code, "fixed and"));
            QCOMPARE(b.ui.IsShown("btnOpenModeCheck"), code == 6);
            b.ui.Save();
            QCOMPARE(b.host.TakeToasts(), Succeeded);
            QCOMPARE(b.Record(Warehouse).unlockMethod, savedAs.value(code, code));
        }
    }

    void TheControllerDecidesWhatIsOffered()
    {
        DoorBench b;
        b.host->ControllerOf(Warehouse).SetCapabilities(Capabilities(true, {37, 2, 13}));
        OpenWithMethod(b, 14);
        const auto* methods = Child<QComboBox>(b.page.get(), "cmdCardIDMode");
        QVERIFY(methods->count() == 2 && methods->itemData(0) == 13 && methods->itemData(1) == 37);
        b.ui.Save();
        QCOMPARE(b.Record(Warehouse).unlockMethod, 14U);
        b.ui.Choose("cmdCardIDMode", "FaceIdCard");
        b.ui.Save();
        QCOMPARE(b.Record(Warehouse).unlockMethod, 13U);

        b.host->ControllerOf(Warehouse).SetCapabilities(Capabilities(false, {}));
        OpenWithMethod(b, 13);
        QCOMPARE(Child<QComboBox>(b.page.get(), "m_cmdOpenMode")->count(), 3);
        QCOMPARE(Shown(b.ui), "FaceIDCardMode FaceIdCard");
        b.ui.Save();
        QCOMPARE(b.Record(Warehouse).unlockMethod, 13U);
        b.ui.Choose("m_cmdOpenMode", "and");
        b.ui.Click("m_chPassword");
        b.ui.Save();
        QCOMPARE(b.Record(Warehouse).unlockMethod, 1U);

        OpenWithMethod(b, 22);
        QVERIFY(!b.ui.IsEnabled("m_chFace"));
        b.ui.Save();
        QCOMPARE(b.Record(Warehouse).unlockMethod, 2U);
    }

    void AnInvalidMethodIsRefusedBeforeAnythingIsStored()
    {
        DoorBench b;
        b.host->ControllerOf(Warehouse).SetCapabilities(Capabilities(false, {}));
        b.host->RefuseStoreWrite(1);

        OpenWithMethod(b, 18);
        b.ui.Save();
        OpenWithMethod(b, 3);
        b.ui.Click("m_chCard");
        b.ui.Save();
        b.ui.Click("m_chPassword");
        b.ui.Save();

        QCOMPARE(b.host.TakeToasts().count("Invalid Unlock Method."), 3);
        QVERIFY(b.host->IsStoreRefusalPending());
        QCOMPARE(b.host->ControllerOf(Warehouse).WriteCount(), 0);
    }
};

QTEST_MAIN(UnlockMethodTest)
#include "UnlockMethodTest.moc"
