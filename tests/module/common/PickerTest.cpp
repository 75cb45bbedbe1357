/*
 * Works a combo box whose popup holds a tree of controllers and doors, and checks what can be
 * picked, what is reported and what is shown. Each test builds an Editor, which puts the picker in
 * a shown window with a host of its own. Setters on the picker and changes at the host alter what
 * the tree offers; clicks go through the tree, and the ids that the picker signals gather in
 * picks. Door mode yields ids that Door makes of a controller and an index, device mode the
 * controller ids themselves.
 */
#include "common/AcsComboBoxTreeCtrl.h"
#include "common/AcsDeviceTree.h"
#include "common/EmptyListNote.h"
#include "kit/ComboBoxes.h"
#include "models/GroupTreeCtrl.h"
#include "support/HostFixture.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace TestSite;
using Picker = AcsComboBoxTreeCtrl;

namespace {

constexpr int64_t Newcomer = 9;

struct Editor
{
    explicit Editor(Picker::TreeType type)
    {
        (new QVBoxLayout(&window))->addWidget(picker);
        picker->SetTreeType(type, Picker::AccessControllers);
        // Records what the picker signals, in order, so a test can also tell that a call from code
        // signalled nothing.
        QObject::connect(picker, &Picker::SignalSeletedNode, [this](int64_t id) { picks << id; });
        Show(&window, {260, 50});
    }

    // Direct children only, because the popup, itself found below the picker, has a combo box of
    // its own.
    QComboBox* Combo() const { return picker->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly); }
    AcsDeviceTree* Popup() const { return Child<AcsDeviceTree>(picker); }
    // Looked up afresh at each call, since an index kept from before may not outlast a change of
    // the tree. It is invalid if no node has the name.
    QModelIndex Node(const QString& name) const { return IndexOf(Popup()->GetTree()->GetView(), name); }

    // Does not open the popup, so a test that uses it opens the popup first.
    void ClickNode(const QString& name, Qt::MouseButton button = Qt::LeftButton) const
    {
        Click(Popup()->GetTree()->GetView(), Node(name), button);
    }

    // Declared first, so the host is there before the picker is made and goes after the window has
    // deleted it.
    HostFixture host;
    QWidget window;
    Picker* picker = new Picker(&window);
    QList<int64_t> picks;
};

} // namespace

class PickerTest : public QObject
{
    Q_OBJECT

private slots:
    void aPickCanBeTakenBack()
    {
        Editor editor(Picker::DoorTree);
        QCOMPARE(editor.Combo()->currentText(), "Select Door");
        PickNode(&editor.window, "Lobby");
        PickNode(&editor.window, "Floor 3");
        QCOMPARE(editor.picks, QList<int64_t>({Door(MainGate, 2), Door(Tower, 2)}));
        QCOMPARE(editor.Combo()->currentText(), "Floor 3");
        QVERIFY(!editor.Popup()->IsPopupVisible());

        editor.picker->RestoreLastSelection();
        QCOMPARE(editor.picker->GetSelectedID(), Door(MainGate, 2));
        QCOMPARE(editor.Combo()->currentText(), "Lobby");

        // A selection set from code leaves nothing to go back to: restoring now gives 0, not the
        // Lobby picked before.
        editor.picker->SetSelectedID(Door(Warehouse, 0));
        editor.picker->RestoreLastSelection();
        QCOMPARE(editor.picker->GetSelectedID(), 0);
        // Still the two clicks: neither SetSelectedID nor RestoreLastSelection signals a pick.
        QCOMPARE(editor.picks.size(), 2);
    }

    void whatMayNotBeChosenLeavesThePopupOpen()
    {
        Editor editor(Picker::DoorTree);
        editor.picker->SetExcludedIDs({Door(MainGate, 0)});
        Click(editor.Combo());
        // Goes offline while the popup is open, so the nodes already shown have to follow.
        editor.host->SetOnline(Warehouse, false);

        // Front Door is excluded, Depot North and Dock A are doors of offline controllers, and
        // Warehouse and Main Gate are controllers, which door mode does not let one choose.
        for (const char* name : {"Front Door", "Depot North", "Dock A", "Warehouse", "Main Gate", "Upper"})
            editor.ClickNode(name);
        // Lobby can be picked with the left button, so here it is the button alone that prevents
        // it.
        editor.ClickNode("Lobby", Qt::RightButton);
        QVERIFY(editor.picks.isEmpty());
        QVERIFY(editor.Popup()->IsPopupVisible());
        QVERIFY(!editor.Node("Warehouse").flags().testFlag(Qt::ItemIsEnabled));

        editor.picker->SetExcludedIDs({});
        // The popup is still open from the refused clicks, so a plain click is enough. A pick
        // closes it, hence PickNode for the next one.
        editor.ClickNode("Front Door");
        editor.host->SetOnline(Depot, true);
        PickNode(&editor.window, "Depot North");
        QCOMPARE(editor.picks, QList<int64_t>({Door(MainGate, 0), Door(Depot, 0)}));
    }

    void aControllerThatJoinsCanBePickedAtOnce()
    {
        // The same newcomer is picked in both modes: West Door is its second door, so index 1,
        // while device mode gives the bare controller id.
        const std::tuple<Picker::TreeType, QString, int64_t> picks[] = {
            {Picker::DoorTree, "West Door", Door(Newcomer, 1)},
            {Picker::DeviceTree, "Newcomer", Newcomer},
        };
        for (const auto& [type, name, id] : picks) {
            Editor editor(type);
            // The editor is already on show when the controller joins, so the picker has to take
            // up the change.
            QVERIFY(editor.host->AddController(Newcomer, "Newcomer", {"East Door", "West Door"}));
            editor.host.Settle();
            PickNode(&editor.window, name);
            QCOMPARE(editor.picks, QList<int64_t>{id});
        }
    }

    void deviceModeOffersOnlyControllers()
    {
        Editor editor(Picker::DeviceTree);
        // A hidden controller has no node at all, whereas an excluded one stays in the tree,
        // greyed.
        editor.picker->HideDevices({Tower});
        QCOMPARE(editor.Combo()->currentText(), "Select Device");
        for (const char* name : {"Lobby", "Kiosk", "Tower"})
            QVERIFY2(!editor.Node(name).isValid(), name);

        PickNode(&editor.window, "Büro 北门");
        QCOMPARE(editor.picks, QList<int64_t>{Annex});
    }

    void aPopupWithNothingToOfferSaysWhy()
    {
        // The order matters to the slices below: mid(1) is all but MainGate, and mid(0, 5) leaves
        // out Depot and Annex.
        const QList<int64_t> controllers{MainGate, Warehouse, Tower, Turnstile, Archive, Depot, Annex};
        // As narrow as the editors make it, where the whole text must still fit.
        const auto note = [](const Editor& editor) {
            editor.picker->setFixedWidth(185);
            Click(editor.Combo());
            // Gives an empty string when the note is hidden, so a test can tell "no note" from a
            // wrong one.
            const auto* line = Child<EmptyListNote>(editor.Popup());
            const QString text = line->isVisibleTo(editor.Popup()) ? line->text() : QString();
            // Closed again, so that each call reads the note at a new showing.
            editor.picker->ShowPopup(false);
            return text;
        };
        {
            Editor editor(Picker::DeviceTree);
            QCOMPARE(note(editor), QString());
            // Six controllers are excluded and the seventh goes offline, so the tree has nodes but
            // none that can be chosen.
            editor.picker->SetExcludedIDs(controllers.mid(1));
            editor.host->SetOnline(MainGate, false);
            QCOMPARE(note(editor), "Controllers are offline or full.");
            // With no node left the other text applies, although the exclusions still stand.
            editor.picker->HideDevices({controllers.begin(), controllers.end()});
            QCOMPARE(note(editor), "No controller for this rule.");
            editor.picker->HideDevices({});
            // MainGate is the one choice again, the other six being excluded still, and one is
            // enough to do without the note.
            editor.host->SetOnline(MainGate, true);
            QCOMPARE(note(editor), QString());
        }

        Editor editor(Picker::DoorTree);
        // Rules out every door in three ways: Annex by exclusion, the first five controllers by
        // going offline, and Depot by being offline from the start.
        editor.picker->SetExcludedIDs({Door(Annex, 0), Door(Annex, 1)});
        for (const int64_t controller : controllers.mid(0, 5))
            editor.host->SetOnline(controller, false);
        QCOMPARE(note(editor), "Doors are offline or taken.");
        editor.picker->HideDevices({controllers.begin(), controllers.end()});
        QCOMPARE(note(editor), "No door can take this rule.");
    }

    void aGreyedChoiceSaysWhyItCannotBeMade()
    {
        const auto tip = [](const Editor& editor, const QString& name) {
            editor.picker->ShowPopup(true);
            return editor.Node(name).data(Qt::ToolTipRole).toString();
        };
        Editor controllers(Picker::DeviceTree);
        // The second argument gives a reason of its own for MainGate; Warehouse has none and gets
        // the general sentence.
        controllers.picker->SetExcludedIDs({MainGate, Warehouse}, {{MainGate, "Main Gate is full."}});
        QCOMPARE(tip(controllers, "Main Gate"), "Main Gate is full.");
        QCOMPARE(tip(controllers, "Warehouse"), "Warehouse has a rule of this kind already.");
        QCOMPARE(tip(controllers, "Depot"), "Depot is offline: no rule can be set on it now.");
        QCOMPARE(tip(controllers, "Tower"), "Tower");
        // Lifting the exclusion brings back the plain name as the tip.
        controllers.picker->SetExcludedIDs({});
        QCOMPARE(tip(controllers, "Warehouse"), "Warehouse");

        Editor doors(Picker::DoorTree);
        QCOMPARE(tip(doors, "Depot North"), "Depot is offline: no rule can be set at its doors now.");
        // Many doors of a site share a name.
        QCOMPARE(tip(doors, "Dock A"), "Dock A, on Warehouse");
    }

    void controllersAreListedWithTheirNumbersInOrder()
    {
        Editor editor(Picker::DeviceTree);
        // Added as 10, 2, 1, so keeping the order of arrival fails, and so does comparing as plain
        // text, which puts North 10 before North 2.
        for (const int n : {10, 2, 1})
            QVERIFY(editor.host->AddController(100 + n, QString("North %1").arg(n), {"Door"}));
        editor.host.Settle();
        editor.picker->ShowPopup(true);
        QVERIFY(editor.Node("North 1").row() < editor.Node("North 2").row());
        QVERIFY(editor.Node("North 2").row() < editor.Node("North 10").row());
    }

    void aDoorThatWasHiddenIsGoneAtTheNextShowing()
    {
        Editor editor(Picker::DoorTree);
        VornModel::_AcsReaderInfo readers;
        readers.shown = false;
        editor.host->Rules().AddDoorReader(Door(MainGate, 3), readers);
        // The tree still has the door at this point; hiding it at the host takes effect when the
        // picker is next shown.
        QVERIFY(editor.Node("Garage").isValid());

        editor.window.hide();
        editor.window.show();
        QVERIFY(!editor.Node("Garage").isValid());
    }

    void thePopupCoversTheComboUnlessReadOnly()
    {
        Editor editor(Picker::DoorTree);
        Click(editor.Combo());
        // The popup starts one pixel above the combo and is just as wide, so it hides it. That is
        // why the click that closes it goes to the popup's own combo box.
        QCOMPARE(editor.Popup()->geometry(),
                 QRect(editor.Combo()->mapToGlobal({0, -1}), QSize(editor.Combo()->width(), 330)));
        Click(Child<QComboBox>(editor.Popup()));
        QVERIFY(!editor.Popup()->IsPopupVisible());

        editor.picker->SetShowText("Lobby");
        editor.picker->SetReadOnly(true);
        // Read-only turns even a call from code away, and a label stands in for the combo.
        editor.picker->ShowPopup(true);
        QVERIFY(!editor.Popup()->IsPopupVisible());
        QVERIFY(!editor.Combo()->isVisible());
        QCOMPARE(Child<QLabel>(editor.picker, "lblName")->text(), "Lobby");
    }
};

QTEST_MAIN(PickerTest)
#include "PickerTest.moc"
