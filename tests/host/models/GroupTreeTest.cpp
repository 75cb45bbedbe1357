/*
 * Checks the tree of devices, sub-controllers and doors, from the simulated host through the model
 * to the control that sorts, filters and ticks it. Tests change the host or the control's filters
 * and then read what the view shows. Changes made on the host are read after Settle. Nodes are
 * looked up again by name for each check, since rows move and disappear.
 */
#include "models/GroupTreeCtrl.h"
#include "models/GroupTreeModel.h"
#include "support/HostFixture.h"

#include <QSignalSpy>

using namespace TestSite;
using namespace VornModel;
using VornComponent::GroupTreeCtrl;

namespace {

struct Tree
{
    Tree()
    {
        model->SetExpandInterface(&host->Expander());
        ctrl.SetDeviceManager(&host->Devices());
        ctrl.SetModel(model.get());
        Show(&ctrl, {300, 1000});
    }

    QModelIndex At(const QString& name) const { return IndexOf(ctrl.GetView(), name); }

    // Reads the model the view shows, so the names come in displayed order with hidden nodes left
    // out.
    QStringList NamesBelow(const QModelIndex& parent) const
    {
        const QAbstractItemModel* shown = ctrl.GetView()->model();
        QStringList names;
        for (int row = 0; row < shown->rowCount(parent); ++row)
            names << shown->index(row, 0, parent).data().toString();
        return names;
    }

    QStringList CheckedNames() const
    {
        QStringList names;
        for (const QStandardItem* item : ctrl.GetAllCheckedItem())
            names << item->text();
        return names;
    }

    // Makes a click on a box take effect: the control signals it, and this handler passes the new
    // state to UpdateSelectedState. Tests that tick by mouse call it first.
    void CheckOnClicks()
    {
        ctrl.EnableCheckBox(true);
        QObject::connect(&ctrl, &GroupTreeCtrl::SignalChecked, [this](const QModelIndex& index, bool checked) {
            ctrl.UpdateSelectedState(ctrl.GetItem(index), checked);
        });
    }

    // The host comes first because the model is built from its devices, and so it is destroyed
    // last. The model is held by pointer so that a test can destroy it while the control still
    // shows it.
    HostFixture host;
    std::unique_ptr<ACSGroupTreeModel> model =
        std::make_unique<ACSGroupTreeModel>(&host->Devices(), GroupTreeModel::ByGroup, nullptr);
    GroupTreeCtrl ctrl;
};

} // namespace

class GroupTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void theAccessTreeHoldsDoorsBelowTheirSubControllers()
    {
        Tree tree;
        QCOMPARE(tree.NamesBelow(tree.At("Main Gate")), QStringList({"Front Door", "Side Door", "Lobby", "Garage"}));
        QCOMPARE(tree.NamesBelow(tree.At("Tower")), QStringList({"Lower", "Upper"}));
        QCOMPARE(tree.NamesBelow(tree.At("Upper")), QStringList({"Floor 3", "Floor 4"}));
        QCOMPARE(tree.At("Kiosk Door").data(TreeRole::DeviceKind), DeviceType::AccessController);
        QCOMPARE(tree.At("Kiosk Door").data(TreeRole::NodeId), qlonglong(Door(Kiosk, 0)));

        const GroupTreeModel allChannels(&tree.host->Devices(), GroupTreeModel::ByGroup, nullptr);
        QVERIFY(allChannels.FindNode(NodeType::Channel, MainGateAlarmInput));
        // Without the access model's sub-controller level, the four doors of Tower stand directly
        // below it instead of below Lower and Upper.
        QCOMPARE(allChannels.FindNode(NodeType::Device, Tower)->rowCount(), 4);
    }

    void devicesStandInTheirGroups()
    {
        HostFixture host(QCoreApplication::applicationDirPath() + "/sites/demo.json");
        const GroupTreeModel tree(&host->Devices(), GroupTreeModel::ByGroup, nullptr);
        const QList<QStandardItem*> groups = tree.findItems("Head Office");
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0]->data(TreeRole::NodeType), NodeType::Group);
        QCOMPARE(groups[0]->child(0)->text(), "Main Entrance");
    }

    void nodesFollowTheDevicesInPlace()
    {
        Tree tree;
        tree.CheckOnClicks();
        tree.ctrl.SetSortType(GroupTreeCtrl::ByName);
        ClickCheckBox(tree.ctrl.GetView(), tree.At("Dock B"));
        // The node's address is kept to show later that renaming updates the same item. A rebuilt
        // tree would lose ticks and expansion.
        const QStandardItem* dock = tree.model->FindNode(NodeType::Channel, Door(Warehouse, 1));

        tree.host->RenameDoor(Door(Warehouse, 1), "Ramp");
        tree.host->RenameDevice(Warehouse, "Annex");
        tree.host->SetOnline(Warehouse, false);
        tree.host->DeleteDevice(Tower);
        // The four changes are delivered together before the tree is looked at.
        tree.host.Settle();

        QCOMPARE(tree.ctrl.GetItem(tree.At("Ramp")), dock);
        QCOMPARE(dock->data(TreeRole::Online), false);
        QCOMPARE(tree.CheckedNames(), QStringList{"Ramp"});
        // Sorting by name puts the renamed device first.
        QCOMPARE(tree.At("Annex").row(), 0);
        QVERIFY(tree.ctrl.GetView()->isExpanded(tree.At("Annex")));
        QVERIFY(!tree.At("Floor 1").isValid());
    }

    void filtersHideBranchesAndEmptyGroups()
    {
        Tree tree;
        tree.ctrl.SetTopDevice(DeviceType::SingleReader);
        QCOMPARE(tree.At("Kiosk").row(), 0);

        tree.ctrl.AddDeviceWhiteList(DeviceType::AccessController);
        tree.ctrl.HideNodeDevice({MainGate});
        tree.ctrl.HideNodeChannel({Door(Tower, 0), Door(Tower, 1)});
        QVERIFY(!tree.At("Kiosk").isValid());
        QVERIFY(!tree.ctrl.GetIndex(tree.model->FindNode(NodeType::Channel, Door(MainGate, 0))).isValid());
        // Both doors of Lower are hidden, so Lower goes as well instead of standing there empty.
        QCOMPARE(tree.NamesBelow(tree.At("Tower")), QStringList{"Upper"});

        // An empty set lifts the hiding, and Lower has to come back expanded.
        tree.ctrl.HideNodeChannel(std::set<int64_t>{});
        QVERIFY(tree.ctrl.GetView()->isExpanded(tree.At("Lower")));

        // The same kind is now on both lists and nothing is left, so the black list wins.
        tree.ctrl.AddDeviceBlackList(DeviceType::AccessController);
        QCOMPARE(tree.NamesBelow({}), QStringList());
    }

    void checksSpreadOnlyOverWhatIsShownAndAllowed()
    {
        Tree tree;
        QVERIFY(!tree.At("Tower").data(Qt::CheckStateRole).isValid());
        tree.CheckOnClicks();
        // Hides Floor 4, so ticking Tower must not reach it.
        tree.ctrl.HideNodeChannel(std::set{Door(Tower, 3)});
        tree.ctrl.SetOfflineChannelCheck(false);
        QSignalSpy checks(&tree.ctrl, &GroupTreeCtrl::SignalChecked);

        ClickCheckBox(tree.ctrl.GetView(), tree.At("Tower"));
        // The click on Tower ticked Floors 1 to 3; this one takes Floor 1 out again.
        ClickCheckBox(tree.ctrl.GetView(), tree.At("Floor 1"));
        ClickCheckBox(tree.ctrl.GetView(), tree.At("Depot North"));
        // Depot North belongs to an offline device, so its click is not reported and two signals
        // remain.
        QCOMPARE(checks.size(), 2);
        // Upper counts as checked because Floor 3, its one visible door, is. Lower has just one of
        // two doors ticked and is missing.
        QCOMPARE(tree.CheckedNames(), QStringList({"Floor 2", "Upper", "Floor 3"}));
        QCOMPARE(tree.At("Tower").data(Qt::CheckStateRole), Qt::PartiallyChecked);
    }

    void theModelMayGoWhileItIsShown()
    {
        Tree tree;
        Click(tree.ctrl.GetView(), tree.At("Lobby"));
        tree.host->RenameDevice(MainGate, "Gone");
        // The model goes while the rename is still to be delivered, so Settle must not reach the
        // destroyed model.
        tree.model.reset();
        tree.host.Settle();

        // Painting and clicking make the control use its view after the model has gone.
        tree.ctrl.grab();
        QTest::mouseClick(tree.ctrl.GetView()->viewport(), Qt::LeftButton, {}, {60, 60});
        QVERIFY(tree.ctrl.GetAllCheckedItem().empty());
    }
};

QTEST_MAIN(GroupTreeTest)
#include "GroupTreeTest.moc"
