/*
 * Builds the list of changes that an operator can make on the module's pages, each as a page
 * factory, a step that prepares, a step that performs, and marks for what sets the change apart.
 * One function per kind of page adds its entries through a Catalogue, which turns steps for that
 * page's class into steps for any QWidget. Nothing is performed while the list is built: the steps
 * run later, with the host and page they are given, so they capture what they need by value.
 * AllChanges() builds the list once and keeps it.
 */
#include "Changes.h"

#include "AdvanceFunction/FirstCard/FirstEnterListWidget.h"
#include "AdvanceFunction/MultiCard/MultiCardUnlockListWidget.h"
#include "module/ACSConfig/DoorPageDriver.h"
#include "module/AdvanceFunction/AntiPassBack/AntiPassBackDriver.h"
#include "module/AdvanceFunction/FirstCard/FirstCardDriver.h"
#include "module/AdvanceFunction/InterDoorLock/InterDoorLockDriver.h"
#include "module/AdvanceFunction/MultiCard/MultiCardDriver.h"
#include "module/AdvanceFunction/MultiCard/UserGroupsDriver.h"
#include "module/EventCenter/EventFixture.h"
#include "module/TimeTemplate/TemplatePageDriver.h"

using namespace TestSite;

namespace {

/// Collects the changes that are made on one kind of page.
template<class Page>
class Catalogue
{
public:
    using Step = std::function<void(HostFixture&, Page*)>;

    // Copies of a catalogue share the vector, so the functions below can take theirs by value and
    // still add to the one list.
    explicit Catalogue(std::vector<Change>& changes)
        : m_changes(changes)
    {
    }

    static void Nothing(HostFixture& /*host*/, Page* /*page*/) {}

    // The reference returned points into the vector and may dangle after the next Add(), so set
    // the marks on a change before adding another.
    Change& Add(const QByteArray& name, const Step& prepare, const Step& perform)
    {
        // The fields are filled by position; those not named here keep their defaults until the
        // caller sets them.
        m_changes.push_back({name, Page::staticMetaObject.className(), [] { return std::make_unique<Page>(); },
                             Untyped(prepare), Untyped(perform)});
        return m_changes.back();
    }

    /// Editing, switching and deleting the rule that `add` makes, and deleting it with the one that `addAnother` makes
    /// on the "Büro 北门".
    void AddLifeOfRule(const QByteArray& kind, const Step& add, const Step& edit, const Step& addAnother = {})
    {
        // Row 0 is the rule that `add` made, so the steps rely on the list holding no other rule
        // before it.
        const auto flip = [](HostFixture&, Page* page) { RulePageDriver(page).ClickSwitch(0); };
        const auto remove = [](HostFixture&, Page* page) { RulePageDriver(page).ClickDelete(0); };
        Add("edit " + kind, add, edit);
        Add("switch " + kind, add, flip).mayFailQuietly = true;
        Add("delete " + kind, add, remove);
        // An empty function counts as false: without a second rule, as for "AB lock", the kind
        // gets three changes instead of four.
        if (!addAnother)
            return;

        // The copy capture takes the functions themselves and not the reference parameters, which
        // are gone by the time the step runs.
        const auto addBoth = [=](HostFixture& host, Page* page) {
            add(host, page);
            addAnother(host, page);
        };
        const auto removeBoth = [](HostFixture&, Page* page) {
            // Changing the view loads the rules afresh, without the marks that a failed attempt may have left.
            const RulePageDriver rules(page);
            rules.ShowCards();
            rules.ShowTable();
            rules.ClickBox(0);
            rules.ClickBox(1);
            rules.ClickDeleteChecked();
        };
        Change& removeSeveral = Add("delete several " + kind, addBoth, removeBoth);
        // `add` must therefore make its rule on the Main Gate, and `addAnother` on the Annex,
        // which is the "Büro 北门".
        removeSeveral.controllers = {TestSite::MainGate, TestSite::Annex};
        removeSeveral.performFirstPiece = Untyped(remove);
        // Row 1 exists only while the first rule is still listed, so this step needs both rules in
        // place.
        removeSeveral.performLastPiece = Untyped([](HostFixture&, Page* page) { RulePageDriver(page).ClickDelete(1); });
    }

private:
    static Change::Step Untyped(const Step& step)
    {
        // The cast holds because the change that carries this step also makes its page, of this
        // same class. The step is copied, as the caller's own is often a temporary.
        return [step](HostFixture& host, QWidget* page) { step(host, static_cast<Page*>(page)); };
    }

    std::vector<Change>& m_changes;
};

void AddTemplateChanges(Catalogue<PlanTempletListWidget> catalogue)
{
    // Closes an editor that is still open without saving, so that the steps can begin from the
    // list whether or not one was left open.
    const auto leaveEditor = [](PlanTempletListWidget* page) {
        const TemplatePageDriver templates(page);
        if (templates.IsEditing())
            templates.Cancel();
        return templates;
    };
    const auto add = [=](HostFixture&, PlanTempletListWidget* page) { leaveEditor(page).Add("Shifts"); };
    // The first door of each holder follows the template.
    const auto addAndUseAt = [=](const QList<int64_t>& holders) {
        return [=](HostFixture& host, PlanTempletListWidget* page) {
            add(host, page);
            // The site comes with templates 1 to 4, so the first one added gets 5. This holds only
            // if no other template was added before it.
            constexpr uint32_t Shifts = NoValidTemplate + 1;
            for (const int64_t deviceId : holders) {
                // A failed QCOMPARE leaves only this lambda, so the remaining holders are skipped
                // while the step's caller goes on.
                QCOMPARE(host->Data().AddTemplateToDevice(Shifts, deviceId, 0), 0);
                // Door(1, 0) is 101, the "Front Door" of the Main Gate. Only the first of the five
                // templates is set.
                QCOMPARE(host->Data().SetDoorTimeTemplates(Door(deviceId, 0), Shifts, 0, 0, 0, 0), 0);
                const StandIn::Controller::SetUpByTheTest setUp;
                // Here a result other than 0 means success, unlike in the two calls above.
                QVERIFY(host->Rules().RightDataDownDeviceAntiPass(deviceId, Shifts) != 0);
            }
        };
    };
    const auto edit = [=](HostFixture&, PlanTempletListWidget* page) {
        const TemplatePageDriver templates = leaveEditor(page);
        templates.StartEditing("Shifts");
        templates.SetPeriods("m_pBtnSet1", {Hours(6, 14)});
        templates.Save();
    };
    const auto remove = [](HostFixture&, PlanTempletListWidget* page) { TemplatePageDriver(page).Delete("Shifts"); };

    catalogue.Add("add template", catalogue.Nothing, add);
    catalogue.Add("edit template", addAndUseAt({MainGate}), edit).storedRegardless = true;
    Change& editHeldTwice = catalogue.Add("edit template held twice", addAndUseAt({MainGate, Warehouse}), edit);
    editHeldTwice.storedRegardless = true;
    // Keep these the same as the holders given to addAndUseAt() above.
    editHeldTwice.controllers = {MainGate, Warehouse};
    // Only `add` prepares this one, so the template is on no controller and no door follows it
    // when it is deleted.
    Change& removeTemplate = catalogue.Add("delete template", add, remove);
    removeTemplate.onlyPushed = true;
    removeTemplate.unfollowed = true;

    // A holiday reaches the controllers only inside the templates that use it.
    const auto addWithHoliday = [=](HostFixture& host, PlanTempletListWidget* page) {
        const TemplatePageDriver templates = leaveEditor(page);
        templates.StartAdding();
        Type(templates.NameField(), "Shifts");
        templates.ShowTab(TemplatePageDriver::HolidayTab);
        templates.AddHoliday("Closed", QDate(2030, 5, 1), "1");
        templates.ToggleHoliday("Closed");
        templates.Save();
        templates.ShowTab(TemplatePageDriver::WeekTab);
        addAndUseAt({MainGate})(host, page);
    };
    const auto editHoliday = [=](HostFixture&, PlanTempletListWidget* page) {
        const TemplatePageDriver templates = leaveEditor(page);
        templates.StartEditing("Shifts");
        templates.ShowTab(TemplatePageDriver::HolidayTab);
        // The holiday moves from 1 to 2 May 2030 when its panel is confirmed. The template's own
        // editor is cancelled afterwards, so the template is not saved again.
        templates.WithHoliday("Closed", TemplatePageDriver::Cell::Edit, [](TemplatePageDriver::Panel* panel) {
            TemplatePageDriver::ConfirmHoliday(panel, "Closed", QDate(2030, 5, 2), "2");
        });
        templates.ShowTab(TemplatePageDriver::WeekTab);
        templates.Cancel();
    };
    catalogue.Add("edit holiday of a held template", addWithHoliday, editHoliday).storedRegardless = true;
}

void AddDoorChanges(Catalogue<ACSConfigWidget> catalogue)
{
    // Gives the door a known template and leaves it open on the page; `save` never opens a door
    // and works on the one left here.
    const auto open = [](HostFixture&, ACSConfigWidget* page) {
        const DoorPageDriver door(page);
        door.Open("Front Door");
        door.Choose("cmbOpenTimeGroup", "AllDayTimeTemplate");
        door.Save();
    };
    const auto save = [](HostFixture&, ACSConfigWidget* page) {
        const DoorPageDriver door(page);
        door.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        door.Choose("cmbCloseTimeGroup", "WenkendTimeTemplate");
        door.Save();
    };
    catalogue.Add("save door", open, save).listsTheStore = false;
    // Side Door follows Work Day already, so that the save shares its place: a place that a failed save gives back
    // must stay while another door uses it.
    const auto openBeside = [=](HostFixture& host, ACSConfigWidget* page) {
        const DoorPageDriver door(page);
        door.Open("Side Door");
        door.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        door.Save();
        // This comes last because it leaves the Front Door open, and that is the door that `save`
        // must change.
        open(host, page);
    };
    catalogue.Add("save door beside one of its templates", openBeside, save).listsTheStore = false;

    // The command travels in a whole record, so it must send what the save has just left at the door.
    const auto openLane = [](HostFixture&, ACSConfigWidget* page) {
        const DoorPageDriver door(page);
        door.Open("Lane 1");
        door.SetChecked("btnMemoryMode", true);
        door.Choose("cmbMemoryTimeGroup", "AllDayTimeTemplate");
        door.Save();
    };
    const auto saveAndClear = [](HostFixture&, ACSConfigWidget* page) {
        const DoorPageDriver door(page);
        // The template differs from the one prepared, so a command that still carried the earlier
        // record could be told from one that carries the new.
        door.Choose("cmbMemoryTimeGroup", "WorkDayTimeTemplate");
        door.Save();
        door.Click("clearPassBtn");
        door.Wait();
    };
    Change& clear = catalogue.Add("save door, clear pass count", openLane, saveAndClear);
    clear.listsTheStore = false;
    // "Lane 1" is a door of the Turnstile, so that is the controller this change concerns.
    clear.controllers = {Turnstile};
}

void AddAntiPassBackChanges(Catalogue<AntiPassBackListWidget> catalogue)
{
    // The step keeps just the pointer to the name, so pass a string literal, which lives as long
    // as the program.
    const auto addOn = [](const char* controller) {
        return [=](HostFixture&, AntiPassBackListWidget* page) {
            AntiPassBackDriver(page).Add(controller, "Way in", {"Reader1"}, {"Reader2"});
        };
    };
    const auto edit = [](HostFixture&, AntiPassBackListWidget* page) { AntiPassBackDriver(page).ChangeTemplate(0, 1); };

    const auto addOther = [](HostFixture&, AntiPassBackListWidget* page) {
        AntiPassBackDriver(page).Add("Büro 北门", "Office", {"Reader1"}, {"Reader2"});
    };

    catalogue.Add("add anti-passback", catalogue.Nothing, addOn("Main Gate"));
    catalogue.AddLifeOfRule("anti-passback", addOn("Main Gate"), edit, addOther);
}

void AddInterDoorLockChanges(Catalogue<InterDoorLockListWidget> catalogue)
{
    const auto add = [](HostFixture&, InterDoorLockListWidget* page) {
        InterDoorLockDriver(page).Add("Main Gate", "Airlock", {{"Front Door", "Lobby"}});
    };
    // No editor makes an AB lock, so it is given to the store and the controller by hand.
    const auto addAbLock = [](HostFixture& host, InterDoorLockListWidget* page) {
        AcsMultiDoorLock_t rule;
        rule.id = host->Rules().GetTableKeyValue(Tolvane::MultiDoorLockTable);
        rule.deviceId = MainGate;
        rule.name = "Airlock";
        rule.abLock = true;
        rule.periodId = WorkDayTemplate;
        // Doors 0 and 2 of the Main Gate are "Front Door" and "Lobby", the pair that `add` joins
        // through the editor. The group carries the rule's id, so the id has to be set first.
        rule.groups = {{0, rule.id, 2, {0, 2}}};
        rule.groupCount = 1;
        QCOMPARE(host->Rules().AddMultiDoorLock(rule), Tolvane::ResultOk);
        QCOMPARE(host->Data().AddTemplateToDevice(rule.periodId, MainGate, 0), 0);
        // The store counts a controller's templates from one and the controller from zero, so 2
        // becomes 1. The template is added first, because an index of 0 would wrap round to
        // 4294967295.
        const auto templateIndex = uint32_t(host->Data().GetTemplateIndexOnDevice(rule.periodId, MainGate) - 1);
        host->ControllerOf(MainGate).Alter([&](StandIn::ControllerState& state) {
            // The controller's copy repeats the rule's lock index, doors, template and name;
            // change them in both places, or store and controller disagree from the start.
            state.abLocks[rule.lockIndex] = {rule.lockIndex, {{2, {0, 2}}}, templateIndex, true, "Airlock"};
        });
        // The rule went in without the page's knowledge, and changing the view makes the page load
        // its rules again.
        RulePageDriver(page).ShowCards();
        RulePageDriver(page).ShowTable();
    };
    const auto edit = [](HostFixture&, InterDoorLockListWidget* page) {
        InterDoorLockDriver(page).Rename(0, "Sluice");
    };

    const auto addOther = [](HostFixture&, InterDoorLockListWidget* page) {
        InterDoorLockDriver(page).Add("Büro 北门", "Vestibule", {{"Tür 1", "Tür 2"}});
    };

    catalogue.Add("add inter-door lock", catalogue.Nothing, add);
    catalogue.AddLifeOfRule("inter-door lock", add, edit, addOther);
    catalogue.AddLifeOfRule("AB lock", addAbLock, edit);
}

void AddFirstCardChanges(Catalogue<FirstEnterListWidget> catalogue)
{
    const auto add = [](HostFixture&, FirstEnterListWidget* page) {
        FirstCardDriver::AddRule(page, "Front Door", {PersonId(1), PersonId(2)});
    };
    const auto edit = [](HostFixture&, FirstEnterListWidget* page) {
        // Person 2 stays, person 1 goes and person 3 comes, and the template changes as well, so
        // one edit covers each way in which a rule can differ.
        FirstCardDriver::EditRule(page, "Front Door", WeekendTemplate, {PersonId(2), PersonId(3)});
    };
    const auto addOther = [](HostFixture&, FirstEnterListWidget* page) {
        // "Tür 1" belongs to the Annex, the second controller that AddLifeOfRule() names.
        FirstCardDriver::AddRule(page, "Tür 1", {PersonId(4)});
    };
    catalogue.Add("add first-card", catalogue.Nothing, add);
    catalogue.AddLifeOfRule("first-card", add, edit, addOther);
}

void AddMultiCardChanges(Catalogue<MultiCardUnlockListWidget> catalogue)
{
    using namespace UserGroupsDriver;
    using Page = MultiCardUnlockListWidget;

    const auto addGroup = [](HostFixture&, Page* page) {
        WithUserGroups(page, [](Manager* groups) { AddGroup(groups, "Guards", {PersonId(1), PersonId(2)}); });
    };
    const auto editGroup = [](HostFixture&, Page* page) {
        WithUserGroups(page, [](Manager* groups) {
            ClickGroup(groups, "Guards", ACSTableOperateItemWidget::Edit);
            // The name and the members change in one save: "Guards" with persons 1 and 2 becomes
            // "Wardens" with person 3.
            SaveGroup(groups, "Wardens", {PersonId(3)});
        });
    };
    const auto deleteGroup = [](HostFixture&, Page* page) {
        WithUserGroups(page, [](Manager* groups) { ClickGroup(groups, "Guards", ACSTableOperateItemWidget::Delete); });
    };
    catalogue.Add("add user group", catalogue.Nothing, addGroup);
    catalogue.Add("edit user group", addGroup, editGroup);
    catalogue.Add("delete user group", addGroup, deleteGroup);

    // Two groups are needed: the rule starts with "Guards", the edit moves it to "Clerks", and the
    // second rule uses "Clerks" from the outset.
    const auto addGroups = [](HostFixture&, Page* page) {
        WithUserGroups(page, [](Manager* groups) {
            AddGroup(groups, "Guards", {PersonId(1), PersonId(2)});
            AddGroup(groups, "Clerks", {PersonId(3)});
        });
    };
    const auto add = [](HostFixture&, Page* page) { MultiCardDriver::AddRule(page, "Front Door", {"Guards"}); };
    // The groups come first, since a rule can only choose among groups that exist.
    const auto addGroupsAndRule = [=](HostFixture& host, Page* page) {
        addGroups(host, page);
        add(host, page);
    };
    const auto edit = [](HostFixture&, Page* page) { MultiCardDriver::EditRule(page, "Front Door", {"Clerks"}); };
    const auto addOther = [](HostFixture&, Page* page) { MultiCardDriver::AddRule(page, "Tür 1", {"Clerks"}); };
    catalogue.Add("add multi-card", addGroups, add);
    catalogue.AddLifeOfRule("multi-card", addGroupsAndRule, edit, addOther);

    // The rule reaches its controller with the members that the store gives its groups.
    const auto editGroupOfRule = [](HostFixture&, Page* page) {
        WithUserGroups(page, [](Manager* groups) {
            ClickGroup(groups, "Guards", ACSTableOperateItemWidget::Edit);
            // The name stays and only the members change, person 3 taking the place of person 2,
            // so the rule's own choice of groups is untouched.
            SaveGroup(groups, "Guards", {PersonId(1), PersonId(3)});
        });
    };
    catalogue.Add("edit user group of a rule", addGroupsAndRule, editGroupOfRule).storedRegardless = true;
}

void AddEventChanges(Catalogue<EventCenterWidget> catalogue)
{
    const auto stock = [](HostFixture& host, EventCenterWidget*) {
        StandIn::StoredRecords records;
        // Counts down, so card A0000005 goes in first and A0000001 last.
        for (int n = 5; n > 0; --n) {
            DevCardRecItem_t& card = records.cards.emplace_back();
            card.cardNumber = CardOf(n).toStdString();
            card.timeMs = MomentOf(n).toMSecsSinceEpoch();
        }
        records.logs = {{MomentOf(0).toMSecsSinceEpoch(), R"(Type:"Duress",Door:1,USERID:1003)"}};
        host->ControllerOf(MainGate).AddRecords(records);
        // Five cards do not fit into one batch of three, so the pull has to go on past the first
        // batch.
        host->ControllerOf(MainGate).SetBatchSize(3);
    };
    const auto pull = [](HostFixture&, EventCenterWidget* page) { EventPageDriver(page).Draw({"Main Gate"}); };
    Change& pullRecords = catalogue.Add("pull records", stock, pull);
    pullRecords.listsTheStore = false;
    pullRecords.onlyReads = true;

    const auto search = [](HostFixture& host, EventCenterWidget* page) {
        // The events are stored before the search, so that the export has rows to write.
        QVERIFY(host->AddEvents(Swipes(3)));
        EventPageDriver(page).Search();
    };
    const auto exportAll = [](HostFixture& host, EventCenterWidget* page) {
        EventPageDriver(page).Export(host.Path("events.xlsx"));
        // Removing the file proves that the export wrote one, and leaves the path free if the step
        // is performed again on the same host.
        QVERIFY(QFile::remove(host.Path("events.xlsx")));
    };
    catalogue.Add("export", search, exportAll).writes = false;
}

// The catalogues refer to the local vector only while it is being filled. The changes themselves
// hold no reference to it or to a catalogue, so it can be returned.
std::vector<Change> ListChanges()
{
    std::vector<Change> changes;
    AddTemplateChanges(Catalogue<PlanTempletListWidget>(changes));
    AddDoorChanges(Catalogue<ACSConfigWidget>(changes));
    AddAntiPassBackChanges(Catalogue<AntiPassBackListWidget>(changes));
    AddInterDoorLockChanges(Catalogue<InterDoorLockListWidget>(changes));
    AddFirstCardChanges(Catalogue<FirstEnterListWidget>(changes));
    AddMultiCardChanges(Catalogue<MultiCardUnlockListWidget>(changes));
    AddEventChanges(Catalogue<EventCenterWidget>(changes));
    return changes;
}

} // namespace

const std::vector<Change>& AllChanges()
{
    // Built at the first call and never altered afterwards, so references to its entries stay
    // valid for the rest of the run.
    static const std::vector<Change> changes = ListChanges();
    return changes;
}
