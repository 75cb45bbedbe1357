/*
 * Works the holiday tab as an operator would and compares what the page lists with what the store
 * holds. Adding or editing a holiday reaches the store when its panel is confirmed, while a
 * deletion stays pending until the template is saved and is dropped on Cancel. A prompt has to be
 * announced with ExpectPrompt before the step that raises it, whereas toasts are collected
 * afterwards. Refused store writes are likewise armed just before the step they are to hit.
 */
#include "TemplatePageFixture.h"
#include "common/EmptyListNote.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

namespace {

using Cell = TemplatePageDriver::Cell;
using Panel = TemplatePageDriver::Panel;

const QString DeleteQuestion = "Are you sure to delete this holiday data?";
const QString CancelQuestion = "Are you sure to cancel?";
const QString HolidayFailure = "Holiday save failure!";
const QDate NewYear(2031, 1, 1);

// Asks the store itself and not the page, so a pending deletion still shows up here. Names come in
// the order the store returns them.
QStringList StoredHolidays(HostFixture& host)
{
    std::list<AcsHolidayInfo_t> holidays;
    host->Data().QueryHolidays("", holidays);
    QStringList names;
    for (const AcsHolidayInfo_t& holiday : holidays)
        names << QString::fromStdString(holiday.name);
    return names;
}

} // namespace

class HolidayPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void atMostSixteenAreChosen()
    {
        HostFixture host;
        for (int number = 1; number <= 17; ++number)
            StoreHoliday(host, QString("H%1").arg(number));
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        // Outside editing, a click on the check box must choose nothing.
        page.ToggleHoliday("H1");
        QVERIFY(!Child<QHeaderView>(page.HolidayList())->isEnabled());
        QCOMPARE(page.ChosenHolidays(), QStringList());

        page.StartAdding();
        // Ticking all 17 fills the choice up to the limit and leaves H17 out, with a toast to say
        // so.
        ClickHeaderCheckBox(page.HolidayList());
        QCOMPARE(host.TakeToasts(), QStringList{"The max count of holiday is 16!"});
        QCOMPARE(Child<QLabel>(page.get(), "lbHolidaySeleteNum")->text(), "Selete(16)");

        page.ToggleHoliday("H2");
        // Dropping H2 makes room for one more. The search hides the other chosen holidays, which
        // must stay chosen all the same: 16 - 1 + 1 = 16, with H17 at the end.
        Search(page.HolidayPlan(), "H17");
        page.ToggleHoliday("H17");
        QCOMPARE(page.ChosenHolidays().size(), 16);
        QCOMPARE(page.ChosenHolidays().last(), "H17");

        Click(page.get(), "m_btnClear");
        QCOMPARE(page.ChosenHolidays(), QStringList());
        // The search for H17 is still on, so this row is the holiday ticked last, and clearing
        // must untick it in the list as well.
        QCOMPARE(page.HolidayList()->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }

    void aLongListStaysWhereTheOperatorWorks()
    {
        HostFixture host;
        for (int number = 1; number <= 20; ++number)
            StoreHoliday(host, QString("H%1").arg(number));
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        page.StartAdding();
        const QScrollBar* bar = page.HolidayList()->verticalScrollBar();

        page.AddHoliday("New", NewYear, "1");
        const int bottom = bar->maximum();
        // If the rows all fitted, both positions would be 0 and the comparisons would prove
        // nothing.
        QVERIFY(bottom > 0);
        QCOMPARE(bar->value(), bottom);
        // Confirming an edit refreshes the row, and the list must not jump back to its top because
        // of it.
        page.WithHoliday("H20", Cell::Edit, [&](Panel* panel) { page.ConfirmHoliday(panel, "Fair", NewYear, "1"); });
        QCOMPARE(bar->value(), bottom);
    }

    void deletionWaitsUntilTheTemplateIsStored()
    {
        HostFixture host;
        const auto own = StoreHoliday(host, "Own");
        const auto shared = StoreHoliday(host, "Shared");
        StoreTemplate(host, "Mine", {own, shared});
        StoreTemplate(host, "Other", {shared});
        const QStringList both{"Own", "Shared"};
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        const auto remove = [&](const QString& name) {
            // The question comes first even for a holiday in use; the refusal follows as a toast
            // once it has been answered.
            host.ExpectPrompt(DeleteQuestion);
            page.DeleteHoliday(name);
        };

        page.StartEditing("Mine");
        remove("Own");
        // Clearing frees Own, which no other template uses. Shared stays refused because the
        // stored template Other still holds it.
        Click(page.get(), "m_btnClear");
        remove("Shared");
        QCOMPARE(host.TakeToasts(), (QStringList{"Own is used, can't be delete!", "Shared is used, can't be delete!"}));
        remove("Own");
        // Searching again must not bring the removed holiday back while its deletion is pending.
        Search(page.HolidayPlan(), "");
        QCOMPARE(page.Holidays(), QStringList{"Shared"});
        page.Cancel();
        QCOMPARE(page.Holidays(), both);

        page.StartEditing("Mine");
        page.ToggleHoliday("Own");
        remove("Own");
        // Neither a repeated name nor a failed write may let the pending deletion through, or the
        // stored template would refer to a holiday that is gone.
        Type(page.NameField(), "Other");
        host.ExpectPrompt("Time template name can't be repeat");
        page.Save();
        Type(page.NameField(), "Mine");
        host->RefuseStoreWrite(1);
        host.ExpectPrompt("Time template save failure!");
        page.Save();
        QCOMPARE(StoredHolidays(host), both);

        // The deletion has survived both failed attempts, and this save carries it out together
        // with the template's new choice.
        page.Save();
        QCOMPARE(StoredHolidays(host), QStringList{"Shared"});
        QCOMPARE(StoredTemplate("Mine").holidayPlan.holidays, std::list{shared});
    }

    void refusedChangesAreReported()
    {
        HostFixture host;
        StoreHoliday(host, "Old");
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        page.StartAdding();

        host->RefuseStoreWrite(1);
        host.ExpectPrompt(HolidayFailure);
        page.AddHoliday("New", NewYear, "1");
        QCOMPARE(page.Holidays(), QStringList{"Old"});

        host.ExpectPrompt(DeleteQuestion);
        page.DeleteHoliday("Old");
        // The second write from here fails: the template is stored first, so editing ends, and
        // then the deletion is refused and Old returns to the list.
        host->RefuseStoreWrite(2);
        host.ExpectPrompt(HolidayFailure);
        page.Save();
        QVERIFY(!page.IsEditing());
        QCOMPARE(page.Holidays(), QStringList{"Old"});
    }

    void anEmptyListSaysWhy()
    {
        HostFixture host;
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        const auto* note = Child<EmptyListNote>(page.HolidayList());
        QCOMPARE(note->text(), "No holidays yet.");
        page.StartAdding();
        QCOMPARE(note->text(), "No holidays yet. Add makes the first.");
        page.AddHoliday("Fair", NewYear, "1");
        // The note is checked relative to the page, so the result does not depend on whether the
        // page itself is on screen.
        QVERIFY(!note->isVisibleTo(page.get()));
        Search(page.HolidayPlan(), "Gala");
        QCOMPARE(note->text(), "No holiday matches \"Gala\".");
        QVERIFY(note->isVisibleTo(page.get()));
    }

    void namesAreUniqueInTheWholeStore()
    {
        HostFixture host;
        for (const char* name : {"Holiday 1", "Holiday 2", "Holiday 3"})
            StoreHoliday(host, name);
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        page.StartAdding();
        host.ExpectPrompt(DeleteQuestion);
        page.DeleteHoliday("Holiday 2");
        Search(page.HolidayPlan(), "3");

        page.WithNewHoliday([&](Panel* panel) {
            // The suggestion takes the lowest free number: 1 is taken although the search hides
            // it, and 2 is free because its deletion is pending, although the store still has it.
            QCOMPARE(Child<QLineEdit>(panel, "lineHolidayName")->text(), "Holiday 2");
            host.ExpectPrompt("HolidayName name can't be null");
            page.ConfirmHoliday(panel, " ", NewYear, "1");
            host.ExpectPrompt("HolidayName can not be repeat");
            page.ConfirmHoliday(panel, "Holiday 1", NewYear, "1");
            // The days field drops the minus sign and takes three digits at most, so -12345 ends
            // up as 123.
            page.ConfirmHoliday(panel, "Holiday 2", NewYear, "-12345");
            QCOMPARE(Child<QLineEdit>(panel, "lineEditDay")->text(), "123");
        });
        page.Save();
        // Holiday 2 now comes last, which shows that it is the new entry and not the old one left
        // in place.
        QCOMPARE(StoredHolidays(host), (QStringList{"Holiday 1", "Holiday 3", "Holiday 2"}));
    }

    void editedHolidayChangesInEveryTemplateAndAtItsControllers()
    {
        HostFixture host;
        const auto holiday = StoreHoliday(host, "Fair");
        const uint32_t first = StoreTemplate(host, "First", {holiday}).id;
        const uint32_t second = StoreTemplate(host, "Second", {holiday}).id;
        constexpr int Place = 7;
        QCOMPARE(host->Data().AddTemplateToDevice(second, TestSite::MainGate, Place), 0);
        QCOMPARE(host->Data().AddTemplateToDevice(first, TestSite::Warehouse, Place), 0);
        host->ControllerOf(TestSite::Warehouse).SetOnline(false);
        ShownPage page;
        page.ShowTab(page.HolidayTab);

        page.StartEditing("First");
        // The first pass confirms the old name, which must not count as a repeat of itself; the
        // second renames the holiday. Both have to report the controller that is offline.
        for (const char* name : {"Fair", "Market"}) {
            host.ExpectPrompt(NotReachedNotice(
                "The holiday was saved, but not every controller of its templates has received it.", "Warehouse"));
            page.WithHoliday("Fair", Cell::Edit, [&](Panel* panel) {
                QCOMPARE(Child<QLineEdit>(panel, "lineEditDay")->text(), "3");
                page.ConfirmHoliday(panel, name, NewYear, "3");
            });
        }
        QCOMPARE(page.ChosenHolidays(), QStringList{"Market"});
        // Cancel gives up the changes to the template, but the holiday was stored when its panel
        // was confirmed, so the new name stays.
        page.Cancel();
        page.View("Second");
        QCOMPARE(page.ChosenHolidays(), QStringList{"Market"});
        // The controller that can be reached gets the change even though the other one cannot.
        QCOMPARE(host->ControllerOf(TestSite::MainGate).State().templates[Place], StoredTemplate("Second"));
        QCOMPARE(host->ControllerOf(TestSite::Warehouse).State().templates.count(Place), 0U);
    }

    void panelThatIsNotConfirmedStoresNothing()
    {
        HostFixture host;
        StoreHoliday(host, "Fair");
        ShownPage page;
        page.ShowTab(page.HolidayTab);

        page.WithHoliday("Fair", Cell::Detail, [&](Panel* panel) {
            QVERIFY(Child<QLineEdit>(panel, "lineHolidayName")->isReadOnly() && Child(panel, "m_pBtnOK")->isHidden());
            // Shown only, it still asks before it closes, by Escape as by its close button.
            host.ExpectPrompt(CancelQuestion, HostFixture::Decline);
            QTest::keyClick(panel, Qt::Key_Escape);
            QVERIFY(panel->isVisible());
            host.ExpectPrompt(CancelQuestion);
            QTest::keyClick(panel, Qt::Key_Escape);
        });
        page.StartAdding();
        page.WithNewHoliday([&](Panel* panel) {
            // As high as its three fields and its buttons need, not as the page.
            const QWidget* cancel = Child(panel, "m_pBtnCancel");
            QVERIFY(cancel->mapTo(panel, QPoint(0, cancel->height())).y() <= panel->height());
            QVERIFY(panel->height() < panel->parentWidget()->height() * 3 / 4);
            host.ExpectPrompt(CancelQuestion, HostFixture::Decline);
            Click(panel, "m_pBtnCancel");
            host.ExpectPrompt(CancelQuestion);
            Click(panel, "m_pBtnCancel");
        });
        // The work leaves the panel open and hides the page instead. That must end the panel's
        // run, since WithPanel reports a failure if the panel has not closed within 30 seconds.
        page.WithNewHoliday([&](Panel*) { page.get()->hide(); });
        QCOMPARE(StoredHolidays(host), QStringList{"Fair"});
    }

    void holidayDayIsTypedAndLimited()
    {
        HostFixture host;
        ShownPage page;
        page.ShowTab(page.HolidayTab);
        page.StartAdding();
        const TimeScheme full{Hours(1, 2), Hours(3, 4), Hours(5, 6), Hours(8, 18)};
        page.SetPeriods("m_pBtnSet", full);
        // The drag starts inside the section from 8 to 18 and so erases. Splitting it into 8 to 12
        // and 13 to 18 would make five sections, so the day must stay as typed.
        DragHours(Child<CDayEdit>(page.HolidayPlan()), 12, 13);
        QCOMPARE(host.TakeToasts(), QStringList{"Time section greater than 4."});

        page.Save();
        // No name was typed, so the template is stored under the one the page suggested.
        QCOMPARE(TimeSections::SchemeOf(StoredTemplate("TimeTemplate 1").holidayPlan.holidayDay), full);
    }
};

QTEST_MAIN(HolidayPlanTest)
#include "HolidayPlanTest.moc"
