/*
 * Works the first-card page and its editor, then compares what the store holds, what the
 * controller of Main Gate enforces and what the page lists. Site brings up the host and the page
 * and turns the rules of both sides into text, so that a plain comparison of lists covers door,
 * template, status, switch and persons. Failures are arranged ahead of a change: a refused
 * controller write, a refused store write, a locked store, a lost answer, or a device or person
 * deleted meanwhile. Expected prompts are likewise registered before the step that raises them.
 */
#include "AdvanceFunction/FirstCard/FirstEnterListWidget.h"
#include "AdvanceFunction/MultiCard/MultiCardUnlockListWidget.h"
#include "FirstCardDriver.h"
#include "changes/ControllerLine.h"
#include "changes/ControllerRollback.h"
#include "changes/FirstCardRules.h"
#include "changes/Lookups.h"
#include "changes/OwedUndos.h"
#include "common/AcsComboBoxTreeCtrl.h"
#include "kit/GraphicsItems.h"
#include "persons/CPersonChooseUI.h"
#include "shell/PutBackOnReturn.h"
#include "support/HostFixture.h"

#include <QSignalSpy>

#include <future>

using namespace FirstCardDriver;
using namespace TestSite;

namespace {

// The number is that of the persons chosen when the door changes, so a test that toggled two
// persons passes 2.
QString ClearingQuestion(int persons)
{
    return QString("Choosing another door clears the %1 person(s) chosen. Choose it all the same?").arg(persons);
}

const QString SaveFailure = "FirstEnter save failure!";
const QString DeleteFailure = "Failed to Delete";
const QString DeleteQuestion = "Are you sure to delete this FirstEnter?";

// Both sides are put into this one form, for example "door 2, template 1, status 2, on: 1001
// 1002". The rule id and the device are left out, and the order of the persons counts. The last
// call fills two places in a single pass.
QString Describe(const AcsFirstEnterCard_t& rule, const QStringList& personIds)
{
    return QString("door %1, template %2, status %3, %4: %5")
        .arg(rule.doorIndex)
        .arg(rule.templateId)
        .arg(rule.status)
        .arg(rule.enabled ? "on" : "off", personIds.join(' '));
}

/// The page, and what the store and the controller of Main Gate hold.
struct Site
{
    Site() { Show(&page); }

    // Reads the store anew at each call. The persons come from a second lookup by rule id, so a
    // rule that lost them would show nothing after its colon. Rules of other controllers are
    // listed too.
    QStringList Stored()
    {
        std::vector<AcsFirstEnterCard_t> rules;
        host->Rules().QueryFirstEnterInfo(100, 1, {}, rules);
        QStringList texts;
        for (const AcsFirstEnterCard_t& rule : rules) {
            QStringList personIds;
            for (const Tolvane::AcsFirstEnterCardUser& user : StoredFirstCardUsers(rule.id))
                personIds << user.personId;
            texts << Describe(rule, personIds);
        }
        return texts;
    }

    // Covers Main Gate alone, in the order of its door indexes. Comparing it with the whole of
    // Stored() therefore works only while no other controller has a rule.
    QStringList Enforced()
    {
        QStringList texts;
        for (const auto& [door, held] : Gate().State().firstCardRules)
            texts << Describe(held.rule, held.personIds);
        return texts;
    }

    // Templates whose place is 0 are skipped, so an empty list says that no template is listed
    // with a place at Main Gate.
    QStringList Places()
    {
        std::list<VornLogic::AcsDeviceTemplate_t> templates;
        host->Data().GetDeviceTimeTemplates(templates, MainGate);
        QStringList texts;
        for (const VornLogic::AcsDeviceTemplate_t& held : templates) {
            if (held.place != 0)
                texts << QString("template %1 at %2").arg(held.id).arg(held.place);
        }
        return texts;
    }

    StandIn::Controller& Gate() { return host->ControllerOf(MainGate); }

    // Declared ahead of the page: members are built in this order and destroyed in reverse, so the
    // host is there before the page is made and outlives it.
    HostFixture host;
    FirstEnterListWidget page;
};

/// A site whose Front Door and Side Door have rules, for a change that the store cannot take back while another
/// program locks it. The change that follows the failed one switches Side Door off.
struct LockedSite : Site
{
    LockedSite()
    {
        AddRule(&page, "Front Door", {"1001", "1002"});
        AddRule(&page, "Side Door", {"1001"});
        // Takes the toasts of the two adds away, so that they are not mixed up with those of the
        // change under test.
        host.TakeToasts();
        host.AcceptAllPrompts();
        settled = Stored() + Places();
        // Foretells the switch that ExpectSettledByTheNextChange makes. Entry 1 is Side Door,
        // which turns from "door 1, template 1, status 2, on: 1001" into the same text with "off".
        settled[1].replace(", on:", ", off:");
    }

    // Expects a single prompt that opens with the failure text, leaves a blank line and then names
    // the controller.
    void ExpectFailureNamingTheController(const QStringList& prompts)
    {
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts[0].startsWith(SaveFailure + "\n\n") && prompts[0].contains("Main Gate"),
                 qPrintable(prompts[0]));
    }

    /// Once the lock has lifted, the store holds what it did before the failed change and the controller what the
    /// store holds.
    void ExpectSettledByTheNextChange()
    {
        // The click has to come before the comparisons, since it is this change that lets the
        // store take back what the failed one left behind.
        ClickRule(&page, "Side Door", Cell::Switch);
        QCOMPARE(Stored() + Places(), settled);
        QCOMPARE(Enforced(), Stored());
        QCOMPARE(ListedDoors(&page), QStringList({"Front Door", "Side Door"}));
    }

    // The rules followed by the places, as they should stand once the lock is gone and Side Door
    // is off.
    QStringList settled;
};

enum Change { Add, Edit, Switch, Delete };

// Add needs Lobby to be without a rule, and the other changes need one on Front Door. Edit swaps
// persons by toggling: 1001 and 1002 become 1002 and 1003. Delete asks for confirmation, so the
// caller must have arranged an answer.
void Make(Change change, RuleListPageBase* page)
{
    if (change == Add)
        AddRule(page, "Lobby", {"1005"});
    else if (change == Edit)
        EditRule(page, "Front Door", WeekendTemplate, {"1001", "1003"});
    else
        ClickRule(page, "Front Door", change == Switch ? Cell::Switch : Cell::Delete);
}

} // namespace

// Lets the test data table carry the enum in a QVariant. The macro has to stand at global scope,
// hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class FirstCardTest : public QObject
{
    Q_OBJECT

private slots:
    void storeAndControllerAgreeFromAddToDelete()
    {
        Site site;
        // A failed comparison in here marks the test as failed but leaves only the lambda, so the
        // steps after the call may still run.
        const auto expectBoth = [&](const QStringList& rules) {
            QCOMPARE(site.Stored(), rules);
            QCOMPARE(site.Enforced(), rules);
        };

        // The persons are toggled in the order 1002, 1001, yet both sides list 1001 first: the
        // order of the clicks must not show in the result.
        AddRule(&site.page, "Lobby", {"1002", "1001"});
        expectBoth({"door 2, template 1, status 2, on: 1001 1002"});
        QCOMPARE(site.Places(), {"template 1 at 1"});
        QCOMPARE(ListedDoors(&site.page), {"Lobby"});

        WithRule(&site.page, "Lobby", [](Editor* editor) {
            // An existing rule is edited without the door box, so the edit below changes period,
            // status and persons only.
            QVERIFY(!Child(Child<AcsComboBoxTreeCtrl>(editor), "cmbDataSelect")->isVisible());
            ChoosePeriod(editor, WorkDayTemplate);
            Choose(Status(editor), "KeepOpen");
            // Person 1001 is already in the rule and goes out, 1003 comes in, which leaves 1002
            // and 1003.
            TogglePersons(editor, {"1001", "1003"});
            Save(editor);
            // A save that succeeds closes the editor by itself, while the callback is still
            // running.
            QVERIFY(!editor->isVisible());
        });
        expectBoth({"door 2, template 2, status 1, on: 1002 1003"});
        // Template 2 now sits at place 1, where template 1 was: a template that no rule uses any
        // more gives up its place.
        QCOMPARE(site.Places(), {"template 2 at 1"});
        QCOMPARE(site.Gate().State().templates.at(1).id, WorkDayTemplate);
        QCOMPARE(ColumnTexts(Table(&site.page), 4), {"KeepOpen"});

        ClickRule(&site.page, "Lobby", Cell::Switch);
        expectBoth({"door 2, template 2, status 1, off: 1002 1003"});
        QVERIFY(!IsShownOn(&site.page, "Lobby"));

        // Saving without touching anything must not switch a rule on again that was off.
        WithRule(&site.page, "Lobby", Save);
        expectBoth({"door 2, template 2, status 1, off: 1002 1003"});

        // The card view shows the same rule, and its switch must reach store and controller just
        // as the one in the list does.
        Click(&site.page, "m_btnCard");
        const RuleCardBase* card = RulePageDriver(&site.page).Card(0);
        QCOMPARE(card->GetTitle(), "Main Gate-Lobby");
        QCOMPARE(card->GetLines(), QStringList({TemplateName(WorkDayTemplate), "KeepOpen"}));
        QCOMPARE(card->GetBody(), "Person 2\nPerson 3");
        RulePageDriver(&site.page).ClickSwitch(0);
        expectBoth({"door 2, template 2, status 1, on: 1002 1003"});

        Click(&site.page, "m_btnList");
        // First the question is declined and the rule has to stay; only the second click, with the
        // question accepted, deletes it.
        site.host.ExpectPrompt(DeleteQuestion, HostFixture::Decline);
        ClickRule(&site.page, "Lobby", Cell::Delete);
        QCOMPARE(site.Stored().size(), 1);
        site.host.ExpectPrompt(DeleteQuestion);
        ClickRule(&site.page, "Lobby", Cell::Delete);
        expectBoth({});
        // With its last rule gone, the template leaves the controller as well.
        QCOMPARE(site.Places(), {});
        QCOMPARE(ListedDoors(&site.page), {});
    }

    /// The client deletes persons of the rules, whatever page is in front: the controllers must drop them as the
    /// store does, and one that is offline is named and given it when it comes back.
    void personsThatTheClientDeletesLeaveTheRulesAtTheControllers()
    {
        Site site;
        // The client's top-level page holds the multi-card page, which takes deleted persons out of the rules.
        MultiCardUnlockListWidget multiCard;
        new PutBackOnReturn(&site.page);
        AddRule(&site.page, "Front Door", {"1001", "1002"});
        // Dock A is a door of Warehouse, so each controller has one rule, and person 1002 is in
        // both of them.
        AddRule(&site.page, "Dock A", {"1002", "1003"});
        site.host->SetOnline(Warehouse, false);
        site.host.Settle();
        site.host.TakeToasts();

        QVERIFY(site.host->DeletePerson(PersonId(2)));
        const QString missed = NotReachedNotice("The persons whom the client deleted have been taken out of the user "
                                                "groups and the first-card rules, but not every controller of those "
                                                "rules has received it.",
                                                "Warehouse");
        // The notice comes some time after the deletion, so the test waits for it rather than
        // looking once.
        QTRY_COMPARE(site.host.Toasts(), QStringList{missed});
        site.host.TakeToasts();
        QCOMPARE(site.Enforced(), QStringList{"door 0, template 1, status 2, on: 1001"});
        // The store lists the rule of Warehouse too, and only the first entry belongs to Main
        // Gate.
        QCOMPARE(site.Enforced(), site.Stored().mid(0, 1));

        site.host.ExpectPrompt(BroughtBack("Warehouse"));
        site.host->SetOnline(Warehouse, true);
        site.host.Settle();
        // Warehouse held 1002 and 1003 when it went offline. On its return it must have dropped
        // the deleted 1002.
        QCOMPARE(site.host->ControllerOf(Warehouse).State().firstCardRules.at(0).personIds, QStringList{"1003"});
    }

    /// The client deletes the controller while an edit of its rule is on its way there: the rule goes with it. The
    /// edit failed, but there is no controller left to name, and nothing for the store to take back later.
    void aRuleWhoseControllerTheClientDeletesDuringItsDownload()
    {
        Site site;
        AddRule(&site.page, "Front Door", {"1001", "1002"});
        site.host.Settle();
        site.host.TakeToasts();

        // Slows the controller down, so that the edit is still on its way when the device is
        // deleted.
        site.Gate().SetDelay(std::chrono::milliseconds(300));
        // The deletion is handed to the application object, so it runs in that object's thread
        // whichever thread serves the write.
        site.Gate().CallAtWrite(
            1, [&] { QMetaObject::invokeMethod(qApp, [&] { QVERIFY(site.host->DeleteDevice(MainGate)); }); });
        // The bare failure text, with no controller named after it.
        site.host.ExpectPrompt(SaveFailure);
        EditRule(&site.page, "Front Door", WeekendTemplate, {"1003"});
        site.host.Settle();

        QCOMPARE(site.host.TakeToasts(), QStringList());
        QCOMPARE(site.Stored(), QStringList());
        QVERIFY(!OwedUndos::IsAnyOwed());
    }

    /// The client deletes the controller, whose rules leave the store, and then adds it back under its id: it must
    /// not go on holding the rules that no list shows.
    void aControllerThatTheClientAddsBackHoldsNoneOfTheDroppedRules()
    {
        Site site;
        new PutBackOnReturn(&site.page);
        AddRule(&site.page, "Front Door", {"1001", "1002"});
        QVERIFY(site.host->DeleteDevice(MainGate));
        site.host.Settle();
        QCOMPARE(site.Stored(), QStringList());
        // Deleting the device cleans the store but leaves the rule in the controller itself.
        // Without this leftover the rest of the test would prove nothing.
        QCOMPARE(site.Enforced().size(), 1);

        site.host.ExpectPrompt(BroughtBack("Main Gate"));
        QVERIFY(site.host->AddController(MainGate, "Main Gate", {"Front Door", "Side Door", "Lobby", "Garage"}));
        site.host.Settle();
        QCOMPARE(site.Enforced(), QStringList());
    }

    /// Added back while it does not answer, it is named, and given what the store holds once it answers.
    void aControllerAddedBackOutOfReachIsNamedAndPutBackOnItsReturn()
    {
        Site site;
        new PutBackOnReturn(&site.page);
        AddRule(&site.page, "Front Door", {"1001", "1002"});
        QVERIFY(site.host->DeleteDevice(MainGate));
        site.host.Settle();

        site.host.ExpectPrompt(AddedBackNotice("Main Gate"));
        QVERIFY(site.host->AddController(MainGate, "Main Gate", {"Front Door", "Side Door", "Lobby", "Garage"}));
        // Taken offline before Settle, so that the controller is already out of reach when the
        // addition is dealt with.
        site.host->SetOnline(MainGate, false);
        site.host.Settle();
        // Nothing could be sent yet, so the dropped rule is still there.
        QCOMPARE(site.Enforced().size(), 1);

        site.host.ExpectPrompt(BroughtBack("Main Gate"));
        site.host->SetOnline(MainGate, true);
        site.host.Settle();
        QCOMPARE(site.Enforced(), QStringList());
    }

    /// The same, with the program ended in between and the controller added back before the next start.
    void aControllerAddedBackBeforeTheNextStartHoldsNoneOfTheDroppedRules()
    {
        HostFixture host;
        if (!host.HasJournal())
            QSKIP("Without the record of changes under way nothing is owed after the program ends");
        {
            // The page lives in its own block and is gone before the restart, as it would be when
            // the program ends. Site would keep it alive until the end of the test.
            FirstEnterListWidget page;
            Show(&page);
            AddRule(&page, "Front Door", {"1001", "1002"});
            QVERIFY(host->DeleteDevice(MainGate));
            host.Settle();
        }
        host.Restart();
        QVERIFY(host->AddController(MainGate, "Main Gate", {"Front Door", "Side Door", "Lobby", "Garage"}));
        // Adding the controller back does not clean it by itself; the work at the start has to do
        // that.
        QCOMPARE(host->ControllerOf(MainGate).State().firstCardRules.size(), std::size_t(1));

        UnfinishedChanges start;
        // The job runs in another thread. Waiting for it keeps the captured `start` alive and
        // makes sure that it is filled before it is read.
        std::async(std::launch::async, [&] {
            ControllerLine::RunJob([&] { start = PutBackUnfinishedChanges(); });
        }).wait();
        QCOMPARE(start.broughtBack, std::vector<int64_t>{MainGate});
        QCOMPARE(host->ControllerOf(MainGate).State().firstCardRules.size(), std::size_t(0));
    }

    // How many names fit is taken from the card itself. If the body had 4 lines, 3 would be names
    // and the last would have to read "and 7 more", from 10 - 4 + 1. The tooltip still gives all
    // ten names.
    void aCardSaysHowManyPersonsItLeavesOut()
    {
        Site site;
        QStringList ids;
        QStringList names;
        for (int n = 1; n <= 10; ++n) {
            ids << PersonId(n);
            names << QString("Person %1").arg(n);
        }
        AddRule(&site.page, "Lobby", ids);
        Click(&site.page, "m_btnCard");
        const RuleCardBase* card = RulePageDriver(&site.page).Card(0);
        const QStringList lines = card->GetBody().split('\n');
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.constLast(), QString("and %1 more").arg(names.size() - lines.size() + 1));
        QCOMPARE(lines.mid(0, lines.size() - 1), names.mid(0, lines.size() - 1));
        for (const QGraphicsItem* item : card->childItems()) {
            if (const auto* text = dynamic_cast<const KvGUI::KvSimpleTextItem*>(item);
                text && text->GetText() == card->GetBody())
                QCOMPARE(text->toolTip(), names.join('\n'));
        }
    }

    void aFailedChangeLeavesRulePersonsAndPlacesAsTheyWere_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("failure");
        QTest::newRow("add") << Add << SaveFailure;
        QTest::newRow("edit") << Edit << SaveFailure;
        QTest::newRow("switch") << Switch << SaveFailure;
        QTest::newRow("delete") << Delete << DeleteFailure;
    }

    // Each kind of change is made to fail first at the controller and then at each of its store
    // writes in turn. Rules, persons and template places must come out unchanged every time, and
    // the page must still show the rule as on.
    void aFailedChangeLeavesRulePersonsAndPlacesAsTheyWere()
    {
        QFETCH(Change, change);
        QFETCH(QString, failure);
        Site site;
        // The rule's template is not at the first free place, so an undo that only takes some place is found out.
        QCOMPARE(site.host->Data().AddTemplateToDevice(NoValidTemplate, MainGate, 0), 0);
        WithNewRule(&site.page, [](Editor* editor) {
            PickNode(editor, "Front Door");
            ChoosePeriod(editor, WorkDayTemplate);
            TogglePersons(editor, {"1001", "1002"});
            Save(editor);
        });
        QCOMPARE(site.host->Data().RemoveTemplateFromDevice(NoValidTemplate, MainGate), 0);
        const QStringList before = site.Stored() + site.Places();
        site.host.AcceptAllPrompts();
        // Takes the prompts collected so far and drops the delete question, which is no sign of
        // failure.
        const auto notices = [&] {
            QStringList prompts = site.host.TakePrompts();
            prompts.removeAll(DeleteQuestion);
            return prompts;
        };

        site.Gate().RefuseWrite(1);
        Make(change, &site.page);
        // A switch that the controller refuses raises no prompt; the other changes show their
        // failure text.
        QCOMPARE(notices(), change == Switch ? QStringList() : QStringList(failure));
        QCOMPARE(site.Stored() + site.Places(), before);
        QCOMPARE(site.Enforced(), site.Stored());
        QVERIFY(IsShownOn(&site.page, "Front Door"));

        // Moves the refusal one store write further on each pass. A change with three writes would
        // fail in passes 1 to 3; in pass 4 the refusal is never reached and stays pending, which
        // ends the loop.
        for (int write = 1;; ++write) {
            site.host->RefuseStoreWrite(write);
            Make(change, &site.page);
            if (site.host->IsStoreRefusalPending())
                break;
            QCOMPARE(notices(), {failure});
            QCOMPARE(site.Stored() + site.Places(), before);
            QVERIFY(IsShownOn(&site.page, "Front Door"));
        }
        // The last pass met no refusal, so its change went through: no failure is shown, the store
        // differs and the controller agrees with it.
        QCOMPARE(notices(), {});
        QVERIFY(site.Stored() + site.Places() != before);
        QCOMPARE(site.Enforced(), site.Stored());
    }

    // Goes through the refusals in one editor, removing one obstacle at a time. The order they
    // prove is: no door, door already taken, no persons, group download running, controller
    // refusal.
    void theEditorChecksInOrderAndKeepsItsInput()
    {
        Site site;
        WithNewRule(&site.page, [&](Editor* editor) {
            const auto expectRefusal = [&](const QString& notice) {
                site.host.ExpectPrompt(notice);
                Save(editor);
                QVERIFY(editor->isVisible());
            };
            // Set from the start, to show that the checks of the input come before the one for a
            // running download.
            site.host->SetGroupDownloadRunning(true);
            expectRefusal("Please select the door!");
            PickNode(editor, "Lobby");
            TogglePersons(editor, {"1001"});
            // Another door lists other persons, so the chosen ones go, but only once the operator agrees.
            const QString question = ClearingQuestion(1);
            site.host.ExpectPrompt(question, HostFixture::Decline);
            PickNode(editor, "Garage");
            // After the refusal to clear, both the door, still Lobby, and the chosen person must
            // be as before.
            QCOMPARE(Child<AcsComboBoxTreeCtrl>(editor)->GetSelectedID(), Door(MainGate, 2));
            QVector<std::string> chosen;
            Child<OstrelUI::CPersonChooseUI>(editor)->GetSelectedPersonIDs(chosen);
            QCOMPARE(chosen, QVector<std::string>{"1001"});
            site.host.ExpectPrompt(question);
            PickNode(editor, "Garage");
            expectRefusal("Please add user!");

            // Puts a rule for Garage straight into the store while the editor is open, so only a
            // check made at the time of saving can find it. No person is chosen at this point, yet
            // the door is what gets reported.
            AcsFirstEnterCard_t rival;
            rival.id = 99;
            rival.deviceId = MainGate;
            rival.doorIndex = 3;
            rival.doorId = Door(MainGate, 3);
            QCOMPARE(site.host->Rules().AddFirstEnter(rival), Tolvane::ResultOk);
            expectRefusal("The door has firstEnter!");
            QCOMPARE(site.host->Rules().RemoveFirstEnter(rival.id), Tolvane::ResultOk);

            TogglePersons(editor, {"1002"});
            // Picking the door that is already chosen asks nothing and keeps person 1002, as the
            // rule saved at the end shows.
            PickNode(editor, "Garage");
            Save(editor);
            QCOMPARE(site.Stored(), {});

            site.host->SetGroupDownloadRunning(false);
            site.Gate().RefuseWrite(1);
            expectRefusal(SaveFailure);
            // Saves again without entering anything anew: the refusal covered one write, and the
            // editor has kept its input.
            Save(editor);
        });
        QCOMPARE(site.Enforced(), {"door 3, template 1, status 2, on: 1002"});

        // Garage has its rule by now, so it can't be picked for another one and the selection
        // stays at 0.
        WithNewRule(&site.page, [](Editor* editor) {
            PickNode(editor, "Garage");
            QCOMPARE(Child<AcsComboBoxTreeCtrl>(editor)->GetSelectedID(), 0);
        });
    }

    // Fills places 1 to 128 with templates of their own. The new rule needs one more that the
    // controller does not hold yet, so it is turned down and nothing is stored.
    void aControllerWithoutAFreePlaceIsRefused()
    {
        Site site;
        for (int place = 1; place <= 128; ++place) {
            VornLogic::AcsPlanTempletInfo_t filler;
            filler.id = site.host->Data().GetNewID(IAcsDataManager::TemplateId);
            filler.name = "Filler " + std::to_string(place);
            QCOMPARE(site.host->Data().AddTimeTemplate(filler), 0);
            QCOMPARE(site.host->Data().AddTemplateToDevice(filler.id, MainGate, place), 0);
        }
        site.host.ExpectPrompt("The max timezone count of one device is 128!");
        AddRule(&site.page, "Lobby", {"1001"});
        QCOMPARE(site.Stored(), {});
    }

    // One editor goes through three cases: a save that the controller refuses, a door whose
    // controller has been deleted, and a chosen person who has been deleted. The first two store
    // nothing; the third saves the rule with the person who is left.
    void nothingIsSavedForWhatWasDeletedUnderTheEditor()
    {
        Site site;
        WithNewRule(&site.page, [&](Editor* editor) {
            PickNode(editor, "Lobby");
            TogglePersons(editor, {"1001", "1002"});
            site.Gate().RefuseWrite(1);
            site.host.ExpectPrompt(SaveFailure);
            Save(editor);

            site.host.ExpectPrompt(ClearingQuestion(2));
            PickNode(editor, "Dock A");
            TogglePersons(editor, {"1001"});
            // Dock A belongs to Warehouse, so the door chosen in the editor disappears with it.
            QVERIFY(site.host->DeleteDevice(Warehouse));
            site.host.ExpectPrompt(SaveFailure);
            Save(editor);
            QCOMPARE(site.Stored(), {});

            site.host.ExpectPrompt(ClearingQuestion(1));
            PickNode(editor, "Front Door");
            TogglePersons(editor, {"1001", "1002"});
            QVERIFY(site.host->DeletePerson("1001"));
            Save(editor);
        });
        QCOMPARE(site.Stored(), {"door 0, template 1, status 2, on: 1002"});
    }

    // The values sent give 0, 75, 95 and 50 percent. A total of 0 counts as 0, 95 is held at 90,
    // and 50 is raised to the 90 already shown.
    void progressOnlyGrowsAndWaitsAtNinety()
    {
        Site site;
        Editor editor(&site.page);
        QSignalSpy shown(&editor, &Editor::SignalWaitRateValue);
        for (const Tolvane::DownloadPersonProgress_t progress :
             {Tolvane::DownloadPersonProgress_t{0, 0}, {3, 4}, {19, 20}, {1, 2}})
            emit site.host->Rules().SignalDownloadProgress(progress);
        QTRY_COMPARE(shown.size(), 4);
        QCOMPARE(QList<QVariantList>(shown), QList<QVariantList>({{0}, {75}, {90}, {90}}));
    }

    void deletingSeveralStopsAtTheFirstFailure()
    {
        Site site;
        for (const char* door : {"Front Door", "Side Door", "Lobby"})
            AddRule(&site.page, door, {"1001"});
        // Nothing is checked yet, so the delete button only asks for a selection.
        site.host.ExpectPrompt("Be true select one FirstEnter");
        Click(&site.page, "m_btnDel");

        QCOMPARE(site.host.TakeToasts(), QStringList({ChangeAccepted, ChangeAccepted, ChangeAccepted}));
        // The first deletion passes and the second is refused. Front Door is gone, Side Door
        // stays, and Lobby is not tried any more.
        site.Gate().RefuseWrite(2);
        site.host.ExpectPrompt(DeletingSeveral("Are you sure to delete the selected FirstEnter?", 3));
        site.host.ExpectPrompt(DeleteFailure);
        const WaitDialogCount waits;
        DeleteAllListed(&site.page);
        QCOMPARE(waits.Made(), 1);
        QCOMPARE(site.host.TakeToasts(), QStringList());
        QCOMPARE(ListedDoors(&site.page), QStringList({"Side Door", "Lobby"}));
        QCOMPARE(site.Enforced(), site.Stored());
        // Two rules still use the template, so it keeps its place.
        QCOMPARE(site.Places(), {"template 1 at 1"});

        // While a group download runs, neither deleting nor switching may send anything to the
        // controller.
        site.host->SetGroupDownloadRunning(true);
        const int writes = site.Gate().WriteCount();
        DeleteAllListed(&site.page);
        ClickRule(&site.page, "Lobby", Cell::Delete);
        ClickRule(&site.page, "Lobby", Cell::Switch);
        QCOMPARE(site.Gate().WriteCount(), writes);
        QVERIFY(IsShownOn(&site.page, "Lobby"));
    }

    void aStoreLockedAfterTheRuleWriteOwesItsUndo_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("add") << Add;
        QTest::newRow("edit") << Edit;
    }

    /// Another program locks the store from one of the change's writes on, so that the store cannot take back the rule
    /// that it has written until the lock lifts.
    void aStoreLockedAfterTheRuleWriteOwesItsUndo()
    {
        QFETCH(Change, change);
        int owed = 0;
        // Starts each pass with a fresh site and lets the lock set in one store write later. The
        // loop ends once the change is through before the lock is reached.
        for (int write = 1;; ++write) {
            LockedSite site;
            const QStringList before = site.Stored() + site.Places();
            const QStringList enforced = site.Enforced();

            site.host->LockStore(write, std::chrono::milliseconds(50));
            Make(change, &site.page);
            // Has to be read before the next line lifts the lock.
            const bool locked = site.host->IsStoreLocked();
            site.host->LockStore(0);
            if (!locked)
                break;
            const QStringList prompts = site.host.TakePrompts();
            // Skips the passes that owe nothing: either no failure was shown, or the store is
            // already back where it was.
            if (prompts.isEmpty() || site.Stored() + site.Places() == before)
                continue;

            ++owed;
            site.ExpectFailureNamingTheController(prompts);
            QCOMPARE(site.Enforced(), enforced);
            site.ExpectSettledByTheNextChange();
        }
        // Without this the test would pass even if no lock position had ever left an undo owing.
        QVERIFY(owed > 0);
    }

    /// The controller carries the new rule out, but its answer is lost and the store is locked by then: the store
    /// keeps the rule until the lock lifts, and the next change then takes it off the controller as well.
    /// The store locks up once it holds all of the add, and the controller's answer is lost: the add stands, and the
    /// controller is given what the store holds, rather than a failure being said over a rule that both hold.
    void aRuleThatTheStoreKeepsWholeStandsAtItsController()
    {
        LockedSite site;
        // Keeps the wait for the lost answer short.
        site.host.ShortenTimeouts();
        site.host.Hurry(true);
        site.Gate().LoseAnswer(1);
        site.host->LockStoreAtWrite(MainGate, 1, std::chrono::milliseconds(50));
        Make(Add, &site.page);
        site.host.Settle();
        // Makes sure that the lock really set in during the add; otherwise the checks below would
        // say nothing about it.
        QVERIFY(site.host->IsStoreLocked());
        site.host->LockStore(0);
        site.Gate().LoseAnswer(0);
        site.host.Hurry(false);

        QCOMPARE(site.host.TakePrompts(), QStringList());
        QCOMPARE(site.Enforced(), site.Stored());
        QCOMPARE(ListedDoors(&site.page), QStringList({"Front Door", "Side Door", "Lobby"}));
    }

    void thePageFollowsTheSite()
    {
        Site site;
        AddRule(&site.page, "Lobby", {"1001"});
        AddRule(&site.page, "Dock A", {"1001"});
        // Warehouse has no door with index 7. The page must drop this rule from the store when it
        // next lists the rules, which the renaming below sets off, and write a line about it to
        // the log.
        AcsFirstEnterCard_t orphan;
        orphan.id = 99;
        orphan.deviceId = Warehouse;
        orphan.doorIndex = 7;
        QCOMPARE(site.host->Rules().AddFirstEnter(orphan), Tolvane::ResultOk);

        QVERIFY(site.host->RenameDoor(Door(Warehouse, 0), "Ramp"));
        QTRY_COMPARE(ListedDoors(&site.page), QStringList({"Lobby", "Ramp"}));
        QCOMPARE(site.Stored().size(), 2);
        QVERIFY(site.host.Log().contains("FirstCardUnlockListView dropped the stored rule 99 of controller "
                                         + QByteArray::number(qlonglong{Warehouse})));
        // A name says nothing of whether its door is there.
        QVERIFY(site.host->RenameDoor(Door(Warehouse, 0), ""));
        QVERIFY(site.host->RenameDevice(Warehouse, ""));
        QTRY_COMPARE(ListedDoors(&site.page), QStringList({"Lobby", ""}));
        QCOMPARE(site.Stored().size(), 2);

        // Deleting the controller removes its rule and template places from the store without a
        // single write to the controller.
        const int writes = site.Gate().WriteCount();
        QVERIFY(site.host->DeleteDevice(MainGate));
        QTRY_COMPARE(ListedDoors(&site.page), QStringList(""));
        QCOMPARE(site.Stored().size(), 1);
        QCOMPARE(site.Places(), {});
        QCOMPARE(site.Gate().WriteCount(), writes);
    }
};

// Provides main() with an application object. The moc output is included below because the test
// class is declared in this source file.
QTEST_MAIN(FirstCardTest)
#include "FirstCardTest.moc"
