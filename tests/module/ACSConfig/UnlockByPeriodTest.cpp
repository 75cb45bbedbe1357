#include "DoorBench.h"

using namespace TestSite;

namespace {

constexpr int MondayTab = 0;
constexpr int SundayTab = 6;
constexpr auto Overlaps = "The period range overlap";

using Week = decltype(AcsDoorCfgData::unlockByPeriod);

void OpenPeriods(DoorBench& b, const Week& week = {})
{
    b.Alter(MainGate, 0, [&](AcsDoorCfgData& door) {
        door.unlockMethod = 6;
        door.unlockByPeriod = week;
    });
    b.ui.Open("Front Door");
    b.ui.Click("btnOpenModeCheck");
}

} // namespace

class UnlockByPeriodTest : public QObject
{
    Q_OBJECT

private slots:
    void PeriodsReachTheControllerWithTheNextSave()
    {
        DoorBench b;
        Week week{};
        week[2] = {
            {{{1, 0, 0, 2, 0, 0}, 3}, {{3, 0, 0, 4, 0, 0}, 12}, {{5, 0, 0, 6, 0, 0}, 18}, {{0, 0, 0, 0, 0, 30}, 2}}};
        OpenPeriods(b, week);
        QCOMPARE(Child<QComboBox>(b.ui.Week()->widget(1), "cmbDoorOpenStyle_2")->currentText(), "Multi Card");
        QCOMPARE(Child<QComboBox>(b.ui.Week()->widget(1), "cmbDoorOpenStyle_3")->currentText(), "Unknown");

        b.ui.SetPeriod(1, {8, 0}, {12, 0}, "Swipe Card");
        b.ui.SetPeriod(2, {12, 0}, {12, 0}, "Password");
        b.ui.Week()->setCurrentIndex(SundayTab);
        b.ui.SetPeriod(4, {22, 30, 15}, {23, 59, 59}, "FingerPrint");
        b.ui.ConfirmPeriods();
        QVERIFY(!b.ui.PeriodDialog()->isVisible());
        QCOMPARE(b.host->ControllerOf(MainGate).WriteCount(), 0);

        b.ui.Click("btnOpenModeCheck");
        QCOMPARE(b.ui.Week()->currentIndex(), MondayTab);
        b.ui.SetPeriod(3, {20, 0}, {21, 0}, "Password");
        Click(b.ui.PeriodDialog()->GetButton(KvGUI::KvCustomDialog::Cancel));

        AcsDoorCfgData expected = b.Record(MainGate);
        b.ui.Save();
        expected.unlockByPeriod[0][3] = {{22, 30, 15, 23, 59, 59}, 7};
        expected.unlockByPeriod[1][0] = {{8, 0, 0, 12, 0, 0}, 2};
        expected.unlockByPeriod[1][1] = {{12, 0, 0, 12, 0, 0}, 1};
        expected.unlockByPeriod[2][0].unlockMethod = 8;
        expected.unlockByPeriod[2][3].time = {};
        QCOMPARE(b.Record(MainGate).ToBytes(), expected.ToBytes());
    }

    void ADayAtFaultKeepsTheDialogOpen()
    {
        DoorBench b;
        Week week{};
        week[3] = {{{{8, 0, 0, 12, 0, 1}, 1}, {}, {{12, 0, 0, 18, 0, 0}, 1}, {}}};
        OpenPeriods(b, week);
        b.host.ExpectPrompt(Overlaps);
        b.ui.ConfirmPeriods();
        QCOMPARE(b.ui.Week()->currentIndex(), MondayTab);

        b.ui.Week()->setCurrentIndex(SundayTab);
        b.ui.SetPeriod(1, {11, 0}, {10, 0}, "Password");
        b.host.ExpectPrompt("The start can't later than the end time");
        b.ui.Week()->setCurrentIndex(MondayTab);
        QCOMPARE(b.ui.Week()->currentIndex(), SundayTab);

        Click(b.ui.Week()->currentWidget(), "chkEnable_1");
        b.ui.Week()->setCurrentIndex(2);
        Click(b.ui.Week()->currentWidget(), "chkEnable_3");
        QVERIFY(b.ui.PeriodDialog()->isVisible());
        b.ui.ConfirmPeriods();
        QVERIFY(!b.ui.PeriodDialog()->isVisible());
    }

    void AllFollowsAndLeadsTheRows()
    {
        DoorBench b;
        OpenPeriods(b);
        const QWidget* day = b.ui.Week()->currentWidget();
        auto* all = Child<QCheckBox>(day, "chkAll");
        const auto enabledRows = [&] {
            const auto edits = day->findChildren<QTimeEdit*>(QRegularExpression("tmEnd_"));
            return int(std::count_if(edits.begin(), edits.end(), std::mem_fn(&QWidget::isEnabled)));
        };

        Click(all);
        QVERIFY(all->checkState() == Qt::Checked && enabledRows() == 4);
        Click(day, "chkEnable_2");
        QVERIFY(all->checkState() == Qt::PartiallyChecked && enabledRows() == 3);
        Click(all);
        QVERIFY(all->checkState() == Qt::Checked && enabledRows() == 4);
        Click(all);
        QVERIFY(all->checkState() == Qt::Unchecked && enabledRows() == 0);
    }

    void LeavingTheDoorOrThePageClosesTheDialog()
    {
        DoorBench b;
        OpenPeriods(b);
        QVERIFY(b.ui.PeriodDialog()->isVisible());
        b.ui.ClickNode("Side Door");
        QVERIFY(!b.ui.PeriodDialog()->isVisible());

        OpenPeriods(b);
        b.page->hide();
        QVERIFY(!b.ui.PeriodDialog()->isVisible());
    }
};

QTEST_MAIN(UnlockByPeriodTest)
#include "UnlockByPeriodTest.moc"
