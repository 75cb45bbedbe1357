#include "TemplatePageFixture.h"
#include "TimeTemplate/CDayItem.h"
#include "common/EmptyListNote.h"
#include "shell/HostServiceTable.h"
#include "shell/PutBackOnReturn.h"

#include <QScopeGuard>
#include <QTextEdit>
#include <QToolTip>

namespace {

// In the page's row order and spelled as the page shows them. Templates added by a test come
// after, so the first of those is row 4.
const QStringList Defaults{"AllDayTimeTemplate", "WorkDayTimeTemplate", "WenkendTimeTemplate", "NoValidTimeTemplate"};
const QString SaveFailure = "Time template save failure!";
const QString Saved = "The time template was saved, but not every controller has received it.";
const QString DeleteOne = "Are you sure to delete this time template?";
const QString DeleteChecked = "Are you sure to delete the selected time template?";

constexpr int Place = 7;

// Gives the template its place on the controller, then sets it on door 0, which makes it count as
// used when a deletion is tried. A failed comparison in here returns from this helper and not from
// the test.
void UseOnDoor(HostFixture& host, uint32_t templateId, int64_t deviceId)
{
    QCOMPARE(host->Data().AddTemplateToDevice(templateId, deviceId, Place), 0);
    QCOMPARE(host->Data().SetDoorTimeTemplates(TestSite::Door(deviceId, 0), 0, templateId, 0, 0, 0), 0);
}

} // namespace

class TemplatePageTest : public QObject
{
    Q_OBJECT

private slots:
    void rightToLeftTheRulersNameTheHoursThatAreStored()
    {
        HostFixture host;
        qApp->setLayoutDirection(Qt::RightToLeft);
        // The direction belongs to the whole application and a failed comparison leaves the test
        // early, so a guard puts it back for the tests that follow.
        const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
        ShownPage page;
        // The bars keep their width and move with the layout's far edge.
        page.get()->resize(1366, 768);
        page.StartAdding();
        Type(page.NameField(), "Mirrored");

        // Where the ruler above the bar labels the hour.
        const auto onRuler = [](const CDayEdit* bar, double hour) {
            QWidget* owner = bar->parentWidget();
            // Climbs to the nearest ancestor that has a ruler as a direct child. One must exist,
            // as nothing else ends the loop.
            while (!owner->findChild<CDayItem*>(QString(), Qt::FindDirectChildrenOnly))
                owner = owner->parentWidget();
            const auto* ruler = owner->findChild<CDayItem*>(QString(), Qt::FindDirectChildrenOnly);
            // The hours lie between margins of 12 pixels at both ends. A ruler 744 wide has a span
            // of 720, or 30 pixels an hour, so 8.2 falls at 12 + 246 = 258.
            const int span = ruler->width() - 24;
            const int x = ruler->mapToGlobal(QPoint(12 + qRound(hour * span / 24), 0)).x();
            return QPoint(x, bar->mapToGlobal(bar->rect().center()).y());
        };
        // The drag is stored as 8 to 14.5. These hours are not symmetric about noon: read from the
        // wrong edge, the drag would take out 9.5 to 16 and the comparison below would fail.
        const auto erase = [&](const CDayEdit* bar) { Drag(bar, {onRuler(bar, 8.2), onRuler(bar, 14.3)}); };
        erase(page.Bar(Qt::Monday));
        page.ShowTab(page.HolidayTab);
        erase(Child<CDayEdit>(page.HolidayPlan()));
        page.Save();

        const TimeScheme wanted{Hours(0, 8), Hours(14.5, 24)};
        const Template stored = StoredTemplate("Mirrored");
        // A stored week begins with Sunday, so Monday is one past it, whereas the page's bars
        // count from Monday as 1 to Sunday as 7.
        QCOMPARE(TimeSections::SchemeOf(stored.week.at(AcsDayTimeSection_t::Sunday + 1)), wanted);
        QCOMPARE(TimeSections::SchemeOf(stored.holidayPlan.holidayDay), wanted);
    }

    /// The ruler draws an hour's tick a little before the pixel where that hour's second falls on the bar below.
    void aDragFromTickToTickTakesTheirHours()
    {
        HostFixture host;
        ShownPage page;
        page.get()->resize(1366, 768);
        // The new template is no row of the list yet, so no row stays highlighted.
        QVERIFY(page.List()->selectionModel()->hasSelection());
        page.StartAdding();
        QVERIFY(!page.List()->selectionModel()->hasSelection());
        Type(page.NameField(), "Ticks");

        const auto onTick = [](const CDayEdit* bar, int hour) {
            QWidget* owner = bar->parentWidget();
            while (!owner->findChild<CDayItem*>(QString(), Qt::FindDirectChildrenOnly))
                owner = owner->parentWidget();
            const auto* ruler = owner->findChild<CDayItem*>(QString(), Qt::FindDirectChildrenOnly);
            const int span = ruler->width() - 24;
            // Whole-number division drops the fraction. Hour 24 would land on span itself, one
            // pixel past the last, so it is held at span - 1, which is 719 for a span of 720.
            const int x = ruler->mapToGlobal(QPoint(12 + std::min(hour * span / 24, span - 1), 0)).x();
            return QPoint(x, bar->mapToGlobal(bar->rect().center()).y());
        };
        // A new template's days are full: the first drag erases the whole day, the second draws.
        const auto draw = [&](const CDayEdit* bar) {
            Drag(bar, {onTick(bar, 0), onTick(bar, 24)});
            Drag(bar, {onTick(bar, 10), onTick(bar, 12)});
        };
        draw(page.Bar(Qt::Monday));
        page.ShowTab(page.HolidayTab);
        draw(Child<CDayEdit>(page.HolidayPlan()));
        page.Save();

        const TimeScheme wanted{Hours(10, 12)};
        const Template stored = StoredTemplate("Ticks");
        QCOMPARE(TimeSections::SchemeOf(stored.week.at(AcsDayTimeSection_t::Sunday + 1)), wanted);
        QCOMPARE(TimeSections::SchemeOf(stored.holidayPlan.holidayDay), wanted);
    }

    void newTemplateSurvivesRestart()
    {
        HostFixture host;
        // Plain numbers are seconds of the day: 46815 is 13:00:15 and 64800 is 18:00, so seconds
        // have to survive the save too.
        const TimeScheme office{Hours(8, 12), {46815, 64800}};
        const TimeScheme weekend{Hours(0, 6), Hours(22, 24)};
        {
            // The page lives in this block so that it is gone before the host restarts, and
            // nothing checked afterwards can come from its memory.
            ShownPage page;
            QCOMPARE(page.Names(), Defaults);
            page.StartAdding();
            QCOMPARE(page.NameField()->text(), "TimeTemplate 1");
            // The outer blanks and the slash are dropped while the umlaut stays, so the name
            // becomes BüroShift.
            Type(page.NameField(), " Büro/Shift ");
            QTest::keyClicks(Child<QTextEdit>(page.get()), "Ground floor ");
            // Sets Monday's periods and copies them to days 2 and 4, Tuesday and Thursday.
            page.SetPeriods("m_pBtnSet1", office, {2, 4});
            // One drag from Saturday's bar to Sunday's erases the same hours from both: 6.2 to
            // 21.8 takes out 6 to 22, which leaves what weekend lists.
            Drag(page.Bar(6), {At(page.Bar(6), 6.2), At(page.Bar(7), 21.8)});

            page.ShowTab(page.HolidayTab);
            DragHours(Child<CDayEdit>(page.HolidayPlan()), 12, 24);
            // The last argument is the length in days, first day included, so two days from 28
            // February in the leap year 2028 end on the 29th. An empty length becomes one day, and
            // a toast says so.
            page.AddHoliday(" Leap ", {2028, 2, 28}, "2");
            page.AddHoliday("May Day", {2028, 5, 1}, "");
            // The plan keeps holidays in the order they were toggled, not by date or by when they
            // were added, so May Day comes first below.
            page.ToggleHoliday("May Day");
            page.ToggleHoliday("Leap");
            page.Save();
            QVERIFY(!page.IsEditing());
            QCOMPARE(page.NameField()->text(), "BüroShift");
            QCOMPARE(host.TakeToasts(),
                     (QStringList{"A holiday lasts at least one day, so May Day lasts one.", ChangeAccepted}));
        }
        host.Restart();

        const Template stored = StoredTemplate("BüroShift");
        QCOMPARE(stored.description, std::string("Ground floor"));
        QCOMPARE(TimeSections::SchemeOf(stored.week.at(AcsDayTimeSection_t::Sunday)), weekend);
        QCOMPARE(stored.holidayPlan.holidayDay.dayIndex, AcsDayTimeSection_t::HolidayDay);
        QCOMPARE(stored.holidayPlan.holidays.front().endDate, std::string("2028-05-01"));
        QCOMPARE(stored.holidayPlan.holidays.back().endDate, std::string("2028-02-29"));

        ShownPage page;
        page.View("BüroShift");
        const QVector<TimeScheme> week{office, office, {Hours(0, 24)}, office, {Hours(0, 24)}, weekend, weekend};
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            QCOMPARE(SchemeOf(page.Bar(day)), week[day - 1]);
        QCOMPARE(SchemeOf(Child<CDayEdit>(page.HolidayPlan())), TimeScheme{Hours(0, 12)});
        QCOMPARE(page.ChosenHolidays(), (QStringList{"May Day", "Leap"}));
    }

    void editReachesTheControllersThatUseIt()
    {
        HostFixture host;
        const uint32_t id = StoreTemplate(host, "Shift").id;
        UseOnDoor(host, id, TestSite::MainGate);
        UseOnDoor(host, id, TestSite::Warehouse);
        ShownPage page;
        const auto held = [&](int64_t deviceId) { return host->ControllerOf(deviceId).State().templates[Place]; };
        // Called with another day each time, so every save alters the template and a controller
        // left with the old one can be told apart.
        const auto erase = [&](int day) {
            page.StartEditing("Shift");
            DragHours(page.Bar(day), 0, 8);
            page.Save();
        };

        erase(Qt::Monday);
        QCOMPARE(TimeSections::SchemeOf(StoredTemplate("Shift").week.at(1)), TimeScheme{Hours(8, 24)});
        QCOMPARE(held(TestSite::MainGate), StoredTemplate("Shift"));
        QCOMPARE(held(TestSite::Warehouse), StoredTemplate("Shift"));
        QCOMPARE(host->ControllerOf(TestSite::Tower).WriteCount(), 0);
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});

        // A holder that refuses the push is given the template again, as the store now holds it.
        host->ControllerOf(TestSite::MainGate).RefuseWrite(1);
        erase(Qt::Tuesday);
        QCOMPARE(held(TestSite::MainGate), StoredTemplate("Shift"));
        QCOMPARE(held(TestSite::Warehouse), StoredTemplate("Shift"));
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});

        // One that stays out of reach is named, and stays owed the template.
        host->ControllerOf(TestSite::Warehouse).SetOnline(false);
        host.ExpectPrompt(NotReachedNotice(Saved, "Warehouse"));
        erase(Qt::Wednesday);
        QCOMPARE(held(TestSite::MainGate), StoredTemplate("Shift"));
        QVERIFY(!(held(TestSite::Warehouse) == StoredTemplate("Shift")));
        // The edit is in the store even so: the notice replaces the success toast and does not
        // undo the save.
        QCOMPARE(host.TakeToasts(), QStringList());
        std::vector<ChangeUnderWay> owed;
        host->Journal().GetChangesUnderWay(owed);
        QCOMPARE(int(owed.size()), host.HasJournal() ? 1 : 0);
        if (host.HasJournal())
            QCOMPARE(owed.front().deviceId, int64_t(TestSite::Warehouse));
    }

    void aHolderOutOfReachIsGivenItWhenItComesBack()
    {
        HostFixture host;
        const uint32_t id = StoreTemplate(host, "Shift").id;
        UseOnDoor(host, id, TestSite::MainGate);
        UseOnDoor(host, id, TestSite::Warehouse);
        ShownPage page;
        // As in the client, a controller that comes back is given what it is owed.
        new PutBackOnReturn(page.get());
        StandIn::Controller& warehouse = host->ControllerOf(TestSite::Warehouse);
        const auto held = [&] { return warehouse.State().templates[Place]; };

        host->SetOnline(TestSite::Warehouse, false);
        host.Settle();
        host.ExpectPrompt(NotReachedNotice(Saved, "Warehouse"));
        page.StartEditing("Shift");
        DragHours(page.Bar(Qt::Monday), 0, 8);
        page.Save();
        QVERIFY(!(held() == StoredTemplate("Shift")));

        // Given once, whether or not the client also keeps the debt as a record of a change under way.
        const int writes = warehouse.WriteCount();
        host.ExpectPrompt(BroughtBack("Warehouse"));
        host->SetOnline(TestSite::Warehouse, true);
        QTRY_COMPARE(held(), StoredTemplate("Shift"));
        // The template can match after a first write while a second is still on its way, so the
        // count waits until the host has settled.
        host.Settle();
        QCOMPARE(warehouse.WriteCount() - writes, 1);
        std::vector<ChangeUnderWay> owed;
        host->Journal().GetChangesUnderWay(owed);
        QVERIFY(owed.empty());

        // Nothing is left owed for a later return.
        host->SetOnline(TestSite::Warehouse, false);
        host->SetOnline(TestSite::Warehouse, true);
        host.Settle();
        QCOMPARE(warehouse.WriteCount() - writes, 1);
    }

    void refusedSavesLeaveTheStoreAlone()
    {
        HostFixture host;
        StoreTemplate(host, "TimeTemplate 1");
        StoreTemplate(host, "TimeTemplate 3");
        StoreTemplate(host, "Night");
        const auto before = AllTemplates();
        ShownPage page;
        // Tries a name that must be turned down: the page stays in editing, the store equals the
        // copy taken above and no toast appears. An empty prompt stands for a refusal without a
        // dialog, as for the blank name, which is answered by a tooltip.
        const auto refuse = [&](const QString& name, const QString& prompt) {
            if (!prompt.isEmpty())
                host.ExpectPrompt(prompt);
            Type(page.NameField(), name);
            page.Save();
            QVERIFY(page.IsEditing());
            QCOMPARE(AllTemplates(), before);
            QCOMPARE(host.TakeToasts(), QStringList());
        };

        page.Find("Night");
        page.StartAdding();
        // The lowest free number is offered: 1 and 3 are taken, so 2.
        QCOMPARE(page.NameField()->text(), "TimeTemplate 2");
        refuse("  ", {});
        QCOMPARE(QToolTip::text(), "Time template name can't be null");
        refuse("TimeTemplate 1", "Time template name can't be repeat");
        refuse(Defaults[2], "Time template name can't be repeat");
        host->RefuseStoreWrite(1);
        refuse("Day", SaveFailure);
        page.Cancel();
        QCOMPARE(page.NameField()->text(), "Night");

        page.StartEditing("Night");
        host->RefuseStoreWrite(1);
        // It differs from the stored TimeTemplate 1 by case alone and is not taken as a repeat, so
        // it gets as far as the refused write. The next save goes through without the name being
        // typed again.
        refuse("timetemplate 1", SaveFailure);
        page.Save();
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});
        QCOMPARE(page.Names(), Defaults + QStringList({"TimeTemplate 1", "TimeTemplate 3", "timetemplate 1"}));
        QCOMPARE(page.NameField()->text(), "timetemplate 1");
        // Four defaults and two others come before it, so the renamed template is row 6.
        QVERIFY(page.List()->selectionModel()->isRowSelected(6, {}));
    }

    void limitCountsWhatASearchHides()
    {
        HostFixture host;
        // Numbers 4 to 254 make 251 templates, which with the four defaults gives 255, one short
        // of the limit.
        for (int number = Defaults.size(); number < 255; ++number)
            StoreTemplate(host, QString("T%1").arg(number));
        ShownPage page;
        page.Find("nothing");
        QVERIFY(page.NameField()->text().isEmpty() && !page.NameField()->isEnabled());
        QCOMPARE(Child<EmptyListNote>(page.List())->text(), "No time template matches \"nothing\".");
        QVERIFY(Child<EmptyListNote>(page.List())->isVisibleTo(page.get()));

        page.Add("Last");
        QCOMPARE(page.Names(), QStringList{"Last"});
        // Last was number 256, so another is refused although the list shows a single row.
        host.ExpectPrompt("The max count of time template is 256!");
        page.StartAdding();
        QVERIFY(!page.IsEditing());
    }

    void fieldsAreCut()
    {
        HostFixture host;
        ShownPage page;
        page.StartAdding();
        Type(page.NameField(), QString(14, u'门'));
        QCOMPARE(page.NameField()->text(), QString(13, u'门'));
        // The cut is said at the field.
        QVERIFY(QToolTip::isVisible() && QToolTip::text().contains("cut off"));
        // The text is cut off at the apostrophe. Taking out that character alone would leave abcd.
        // The e typed next lands right after ab.
        Child<QTextEdit>(page.get())->insertPlainText("ab'cd");
        QTest::keyClicks(Child<QTextEdit>(page.get()), "e");
        QCOMPARE(Child<QTextEdit>(page.get())->toPlainText(), "abe");
    }

    void doubleClickEditsAllButTheDefaults()
    {
        HostFixture host;
        host.UseEnglish();
        StoreTemplate(host, "Own");
        ShownPage page;
        // The bound is inclusive: rows 0 to 3 are the defaults and row 4 is Own. Own has to come
        // last, since its double click leaves the page in editing.
        for (int row = 0; row <= Defaults.size(); ++row) {
            const QModelIndex name = page.List()->model()->index(row, 1);
            Click(page.List(), name);
            QTest::mouseDClick(page.List()->viewport(), Qt::LeftButton, {}, page.List()->visualRect(name).center());
            const bool own = row == Defaults.size();
            QCOMPARE(page.IsEditing(), own);
            QCOMPARE(page.List()->indexWidget(name.siblingAtColumn(2)) != nullptr, own);
        }
    }

    void rowButtonDeletes()
    {
        HostFixture host;
        UseOnDoor(host, StoreTemplate(host, "Used").id, TestSite::Tower);
        const uint32_t id = StoreTemplate(host, "Spare").id;
        const auto before = AllTemplates();
        ShownPage page;
        page.View("Spare");

        host.ExpectPrompt("time template is used, can't be delete!\nThe time template \"Used\" is used by the door "
                          "Floor 1 on Tower.");
        page.Delete("Used");
        host.ExpectPrompt(DeleteOne, HostFixture::Decline);
        page.Delete("Spare");
        // The refusal is armed as the question is answered, so that it falls on a write of the
        // deletion itself.
        host.ExpectPrompt(DeleteOne, HostFixture::Accept, [&] { host->RefuseStoreWrite(1); });
        host.ExpectPrompt(SaveFailure);
        page.Delete("Spare");
        host.Settle();
        QCOMPARE(AllTemplates(), before);
        // A deletion that failed in the store must not reach a controller, or the holiday plan
        // there would be switched off for a template that still exists.
        QCOMPARE(host->ControllerOf(TestSite::MainGate).WriteCount(), 0);

        host.ExpectPrompt(DeleteOne);
        page.Delete("Spare");
        host.Settle();
        QCOMPARE(StoredTemplate("Spare").id, 0U);
        QCOMPARE(page.NameField()->text(), "Used");
        const auto plans = host->ControllerOf(TestSite::MainGate).State().holidayPlans;
        // A controller keeps a template's holiday plan one below the template's id, so id 6 has
        // plan 5. Deleting sends that plan switched off. The count is checked first because at()
        // throws on an absent key.
        QVERIFY(plans.count(id - 1) && !plans.at(id - 1).enable && !plans.at(id - 1).sections[0].enable);
        QCOMPARE(host->ControllerOf(TestSite::Warehouse).WriteCount(), 0);
    }

    void checkedRowsAreDeleted()
    {
        HostFixture host;
        for (const char* name : {"A", "B", "C", "D"})
            StoreTemplate(host, name);
        UseOnDoor(host, StoreTemplate(host, "Used").id, TestSite::Tower);
        ShownPage page;

        host.ExpectPrompt("Be true select one time template");
        page.DeleteChecked();
        page.Check("A");
        page.Check("C");
        page.View("D");
        host.ExpectPrompt(DeleteChecked);
        page.DeleteChecked();
        QCOMPARE(page.Names(), Defaults + QStringList({"B", "D", "Used"}));
        QCOMPARE(page.NameField()->text(), "D");

        ClickHeaderCheckBox(page.List());
        // B, D and Used are left beside the defaults. Used is passed over with a toast, the
        // refused write falls on D, and B is still deleted, so one failure does not stop the rest.
        // Six templates remain.
        host.ExpectPrompt(DeleteChecked, HostFixture::Accept, [&] { host->RefuseStoreWrite(1); });
        host.ExpectPrompt(SaveFailure);
        page.DeleteChecked();
        QCOMPARE(host.TakeToasts(), QStringList{"Used is used, can't be delete!"});
        QCOMPARE(page.Names(), Defaults + QStringList({"D", "Used"}));
        QCOMPARE(AllTemplates().size(), size_t(6));
    }

    void worksWithoutAMessageBus()
    {
        HostFixture host;
        // Cleared after the host is set up and before the page is made, so the page is built,
        // saves and deletes with a null bus.
        g_HostServiceTable.m_pMessageBus = nullptr;
        ShownPage page;
        page.Add("Spare");
        host.ExpectPrompt(DeleteOne);
        page.Delete("Spare");
        QCOMPARE(page.Names(), Defaults);
    }

    void holidayPlanIsSentByName()
    {
        HostFixture host;
        ShownPage page;
        Template sent = StoreTemplate(host, "Shift");
        // Changed after it was stored, so these hours can reach the controllers from the argument
        // but not from the store.
        sent.holidayPlan.holidayDay = TimeSections::ToDayRecord({Hours(1, 2), Hours(3, 4)});
        // The method is looked up by name and argument type, as text, when the test runs. Renaming
        // it still compiles but makes this call return false.
        QVERIFY(QMetaObject::invokeMethod(page.get(), "DownSpecialTimeZoneDirect",
                                          Q_ARG(VornLogic::AcsPlanTempletInfo_t&, sent)));
        host.Settle();

        // No door was given the template, yet the plan counts four doors on MainGate, the last
        // numbered 3, and three on Warehouse.
        for (const auto& [deviceId, doors] : {std::pair{TestSite::MainGate, 4U}, {TestSite::Warehouse, 3U}}) {
            const auto plan = host->ControllerOf(deviceId).State().holidayPlans[sent.id - 1];
            QVERIFY(plan.enable && plan.sections[1].enable && plan.templateName == "Shift");
            QCOMPARE(plan.sections[1].time, sent.holidayPlan.holidayDay.sections[1]);
            QCOMPARE(plan.doorCount, doors);
            QCOMPARE(plan.doorNumbers[doors - 1], doors - 1);
        }
    }
};

QTEST_MAIN(TemplatePageTest)
#include "TemplatePageTest.moc"
