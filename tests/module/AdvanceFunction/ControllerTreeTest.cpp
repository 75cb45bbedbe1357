#include "AdvanceFunction/ControllerOutline.h"
#include "AdvanceFunction/DeviceReaderTree.h"
#include "support/HostFixture.h"

#include <QTreeWidget>

using namespace TestSite;

namespace {

/// "name(children)", with "=number" after a reader.
QString Describe(const ControllerNode& node)
{
    if (node.kind == ControllerNode::Reader)
        return QString("%1=%2").arg(node.name).arg(node.readerNumber);
    QStringList children;
    for (const ControllerNode& child : node.children)
        children << Describe(child);
    return children.isEmpty() ? node.name : node.name + '(' + children.join(' ') + ')';
}

QString Describe(int64_t deviceId, bool withReaders = true)
{
    const auto outline = OutlineController(deviceId, withReaders);
    return outline ? Describe(*outline) : QString();
}

} // namespace

class ControllerTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void outlinesEachKindOfDevice()
    {
        HostFixture host;
        QCOMPARE(Describe(Annex), "Büro 北门(Tür 1(Reader1=1 Reader2=2) Tür 2(Reader3=3 Reader4=4))");
        QCOMPARE(Describe(Warehouse), "Warehouse(Dock A(Reader1=1) Dock B(Reader2=2) Dock C(Reader3=3))");
        QCOMPARE(Describe(MainGate, false), "Main Gate(Front Door Side Door Lobby Garage)");
        QCOMPARE(Describe(Tower), "Tower(Lower(Floor 1(Reader1=1 Reader2=2) Floor 2(Reader3=3 Reader4=4)) "
                                  "Upper(Floor 3(Reader5=5 Reader6=6) Floor 4(Reader7=7 Reader8=8)))");
        QCOMPARE(Describe(Kiosk), "Kiosk(Reader1=1)");
        QCOMPARE(Describe(Depot), "");
        QCOMPARE(Describe(999), "");
    }

    void usesStoredReaderNames()
    {
        HostFixture host;
        host->Rules().AddDoorReader(Door(Annex, 0), {true, true, "Innen", "Außen"});
        host->Rules().AddDoorReader(Door(Annex, 1), {true, true, "Hof", ""});
        host->Rules().AddDoorReader(Door(Warehouse, 0), {true, true, "Ramp", "Unused"});
        QCOMPARE(Describe(Annex), "Büro 北门(Tür 1(Innen=1 Außen=2) Tür 2(Hof=3 Reader4=4))");
        QVERIFY(Describe(Warehouse).contains("Dock A(Ramp=1)"));
    }

    void reportsTheLeavesThatChange()
    {
        HostFixture host;
        DeviceReaderTree tree;
        Show(&tree, {220, 368});
        auto* view = Child<QTreeWidget>(&tree);
        QStringList reports;
        const auto record = [&](const DoorGroupItem_t& item, bool checked) {
            reports << QStringList{checked ? "+" : "-", item.ownerKey, item.ownerName, item.code, item.name}.join('|');
        };
        connect(&tree, &DeviceReaderTree::SgnCheckReaderItem, record);
        connect(&tree, &DeviceReaderTree::SgnCheckDoorItem, record);

        tree.LoadDevice(Annex);
        tree.SetCheckedReaders({3});
        QCOMPARE(view->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);
        ClickCheckBox(view, IndexOf(view, "Tür 2"));
        QCOMPARE(std::exchange(reports, {}), QStringList{"+|1|Tür 2|4|Reader4"});

        tree.SetShowReaders(false);
        tree.LoadDevice(Archive);
        tree.SetCheckedReaders({});
        ClickCheckBox(view, IndexOf(view, "Archive"));
        Click(view, IndexOf(view, "Archive"));
        ClickCheckBox(view, IndexOf(view, "Vault"));
        QCOMPARE(reports, QStringList({"+|6|Archive|0|Vault", "+|6|Archive|1|Reading Room", "-|6|Archive|0|Vault"}));
        QCOMPARE(view->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);
    }
};

QTEST_MAIN(ControllerTreeTest)
#include "ControllerTreeTest.moc"
