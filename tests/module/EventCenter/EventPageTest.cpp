/*
 * Works the event center page through searches, paging, filters and the details panel, and
 * EventSearch and EventSelection beneath it on their own. Most tests store swipes, search, and
 * compare the column of person ids with ids computed from the swipe numbers, newest first.
 * Searches and page turns run on workers, so a test either waits for their end or holds the
 * workers with HeldWorkers to look at the state in between. Where layout or painting counts, the
 * tests read widths, geometry and pixels, and retry while the event loop settles them.
 */
#include "EventCenter/EventRows.h"
#include "EventCenter/EventSearch.h"
#include "EventCenter/EventSelection.h"
#include "EventFixture.h"
#include "common/ComboPlaceholder.h"
#include "common/EmptyListNote.h"
#include "common/Styling.h"
#include "kit/DateTimeEdits.h"
#include "util/CFerrow.h"
#include "util/QSystem.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolTip>

#include <tuple>

using Plumwick::CFloatDialog;
using namespace TestSite;

namespace {

// Both ends are included: PersonIds(101, 130) has 30 ids, the third page of 130 rows at 50 a page.
QStringList PersonIds(int first, int last)
{
    QStringList ids;
    for (int n = first; n <= last; ++n)
        ids << PersonId(n);
    return ids;
}

// Gives a null image if the label shows no picture, which the callers have to tell apart from a
// picture of another colour.
QImage PictureOn(const QWidget* panel, const char* label)
{
    return Child<QLabel>(panel, label)->property("pixmap").value<QPixmap>().toImage();
}

// The corner and the centre stand for the whole, which is enough for pictures that SavePicture
// filled with one colour. A null picture counts as not red.
bool IsAllRed(const QImage& picture)
{
    return picture.pixelColor(0, 0) == Qt::red && picture.pixelColor(picture.rect().center()) == Qt::red;
}

/// A picture of one bit a pixel, which takes a few kilobytes on the disk and four bytes a pixel once it is decoded.
void SaveBlank(const QString& path, int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    // Index 0 of the default table of two colours is black, the colour that the labels must not
    // show at their centre later.
    picture.fill(0);
    QFileInfo(path).dir().mkpath(".");
    if (!picture.save(path, "PNG"))
        QFAIL(qPrintable("Cannot write " + path));
}

} // namespace

class EventPageTest : public QObject
{
    Q_OBJECT

private slots:
    // 130 swipes at 50 a page make pages of 50, 50 and 30 rows. Turning pages must stay within the
    // last search, whatever the filters have been set to since.
    void pagesFollowTheLastSearch()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        QVERIFY(f.host->AddEvents(Swipes(130)));
        page.SetPageSize(50);
        // There is a page size and there are stored events, but no rows before the first search.
        QCOMPARE(page.Column(EventColumn::PersonId), {});

        page.Search();
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(1, 50));
        QCOMPARE(page.Pager()->GetTotalPage(), 3);

        // The store's page is read on a worker, while the page waits as for a search.
        Click(page.Pager(), "btnNext");
        // Looked at right after the click, before the event loop can deliver the end of the
        // reading.
        QVERIFY(!Child(f.widget.get(), "m_btnQuery")->isEnabled());
        page.AwaitSearch();
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(51, 100));

        // A page of the last Search, and the filters show what that asked for.
        auto* name = Child<QLineEdit>(f.widget.get(), "lineEditPersonName");
        // Four filters are changed without a search. Turning the page puts them back to those of
        // the last search, here to no filter at all, as the checks below show one by one.
        page.TypeName("Person 12");
        page.ChooseDepartment(Sales);
        page.ChooseCategory("Alarm");
        page.ClickSource("Lobby");
        page.LastPage();
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(101, 130));
        QCOMPARE(page.Pager()->GetCount(), 130);
        QCOMPARE(name->text(), "");
        QCOMPARE(Child<DeptComboBox>(f.widget.get())->GetDepartmentID(), 0U);
        QCOMPARE(Child<QComboBox>(f.widget.get(), "cmbAlarm")->currentIndex(), 0);
        QVERIFY(Child<VornComponent::GroupTreeCtrl>(f.widget.get())->GetAllCheckedItem().empty());
        // Another page size begins again at the first page: rows 1 to 100, not those around the
        // page shown before.
        page.SetPageSize(100);
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(1, 100));
        // Leaves page 1, so that the current page checked after the next search shows that a
        // search goes back to it.
        page.NextPage();

        page.TypeName("Person 12");
        page.Search();
        // The name matches as a part: person 12 and persons 120 to 129, which makes 11 rows.
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(12, 12) + PersonIds(120, 129));
        QCOMPARE(page.Pager()->GetCurPage(), 1);
        // The rows' buttons may come after the rows themselves, hence the retry. There must be 11,
        // with none left from the longer page before.
        QTRY_COMPARE(f.widget->findChildren<ACSTableOperateItemWidget*>().size(), 11);
    }

    // One event for each of six persons, and each event is altered so that one filter picks it
    // out. The filters stay set from step to step, so the order of the steps matters.
    void eachFilterNarrowsTheSearch()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        std::vector<EventLogInfo_t> events = Swipes(6);
        events[1].nDoorNo = 2;
        events[1].strDoorName = "Lobby";
        events[2].nDeviceID = Warehouse;
        events[2].strDeviceName = "Warehouse";
        events[2].strDoorName = "Dock A";
        events[3].nEventCode = 101;
        events[4].nEventCode = 103;
        // Forty days back lies outside the range that the page starts with, so person 6 is found
        // by none of these searches.
        events[5] = Swipe(40 * 24 * 3600, 6);
        QVERIFY(f.host->AddEvents(events));
        // Searches and joins the person ids in the order of the table, newest first.
        const auto found = [&] {
            page.Search();
            return page.Column(EventColumn::PersonId).join(' ');
        };

        QCOMPARE(found(), "1001 1002 1003 1004 1005");
        page.ChooseCategory("Alarm");
        QCOMPARE(found(), "1004 1005");
        // Codes 101 and 103 are both alarms, and Duress is 103, so person 4 drops out.
        page.ChooseEvent("Duress");
        QCOMPARE(found(), "1005");
        // Back to All drops the chosen event too, or the next search could not find person 4,
        // whose code is 101.
        page.ChooseCategory("All");

        // The space and the dash in the typed number must not keep the event from being found.
        page.TypeCard("10 0-4");
        QCOMPARE(found(), "1004");
        page.TypeCard(CardOf(2));
        QCOMPARE(found(), "1002");
        page.TypeCard("");

        page.ClickSource("Lobby");
        QCOMPARE(found(), "1002");
        // Ticked sources add up: the door Lobby gives person 2, and the whole controller Warehouse
        // adds person 3, whose event came from its door Dock A.
        page.ClickSource("Warehouse");
        QCOMPARE(found(), "1002 1003");
    }

    // Without a category the event box is empty and disabled, and its tooltip and a painted text
    // give the reason.
    void theEventBoxSaysWhyItIsEmpty()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        auto* events = Child<QComboBox>(f.widget.get(), "cmbEvent");
        const auto* placeholder = Child<ComboPlaceholder>(events);
        QCOMPARE(placeholder->PlaceholderText(), "Choose a category first");
        // All comes twice, so the box must also empty itself again after Alarm had filled it.
        for (const QString category : {"All", "Alarm", "All"}) {
            page.ChooseCategory(category);
            const bool all = category == "All";
            QCOMPARE(events->count() == 0, all);
            QCOMPARE(events->isEnabled(), !all);
            QCOMPARE(events->toolTip().isEmpty(), !all);
        }
        // Painted, but not an item of the box.
        const QImage box = events->grab().toImage();
        // Sampled two pixels below the upper edge, above the text, to have a colour to compare the
        // middle line with.
        const QColor background = box.pixelColor(box.width() / 2, 2);
        int marked = 0;
        // Counts the pixels on the middle line of the left half that differ from the background.
        // More than ten mean that a text is painted there.
        for (int x = 0; x < box.width() / 2; ++x)
            marked += box.pixelColor(x, box.height() / 2) != background;
        QVERIFY(marked > 10);
    }

    // The count tells a refused range from a search that ran: 3 are the rows kept from before, and
    // 0 is the result for years in which no swipe lies.
    void aRangeThatIsRefusedKeepsTheRows()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        QVERIFY(f.host->AddEvents(Swipes(3)));
        page.Search();
        const auto searchUntil = [&](const QDateTime& end) {
            Child<KvGUI::KvDateTimeCalendar>(f.widget.get())->SetSelDate(QDate(2000, 1, 2).startOfDay(), end);
            page.Search();
            return page.Pager()->GetCount();
        };

        // A prompt has to be announced before the search that raises it.
        f.host.ExpectPrompt("Query Over time is larger than startting time.");
        QCOMPARE(searchUntil(QDate(2000, 1, 1).endOfDay()), 3);
        f.host.ExpectPrompt("Query time is max ten years");
        // Ten years to the moment are refused already. The end of the day before, a millisecond
        // earlier, is the longest range from this start that is searched.
        QCOMPARE(searchUntil(QDate(2010, 1, 2).startOfDay()), 3);
        QCOMPARE(searchUntil(QDate(2010, 1, 1).endOfDay()), 0);
    }

    // The note over the empty table has one text before any search and another for a search
    // without a match, and it hides while there are rows. Events are in the store from the start,
    // so the first text is about the missing search and not about an empty store.
    void anEmptyTableSaysWhy()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        const auto* note = Child<EmptyListNote>(page.Table());
        QVERIFY(f.host->AddEvents(Swipes(3)));
        QCOMPARE(note->text(), "Choose the filters, then press Search.");
        QVERIFY(note->isVisible());

        page.Search();
        QVERIFY(!note->isVisible());
        page.TypeName("Nobody");
        page.Search();
        QCOMPARE(note->text(), "No event matches these filters.");
        QVERIFY(note->isVisible());
        QCOMPARE(page.Pager()->GetCount(), 0);
    }

    void aSearchSaysThatItRunsAndLeavesTheWindowFree()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        QVERIFY(f.host->AddEvents(Swipes(130)));
        page.Search();
        page.SetPageSize(50);
        // Swipes 0 to 129 belong to persons 1 to 130, all in Engineering, so this filter keeps the
        // count at 130.
        page.ChooseDepartment(Engineering);
        const auto* note = Child<EmptyListNote>(page.Table());
        const auto* search = Child<QPushButton>(f.widget.get(), "m_btnQuery");
        {
            // While this lives the search cannot end, so the checks in the block see the waiting
            // state each time. The end of the block lets the workers go on, and AwaitSearch has to
            // come after it.
            const HeldWorkers held;
            page.StartSearch();
            QCOMPARE(page.Pager()->GetCount(), 0);
            QVERIFY(!search->isEnabled());
            QVERIFY(!page.Pager()->isEnabled());
            QVERIFY(!Child<QPushButton>(f.widget.get(), "btnExport")->isEnabled());
            QCOMPARE(note->text(), "Searching the stored events, please wait.");
            QCOMPARE(page.Column(EventColumn::PersonId), {});
            // The window answers meanwhile.
            page.TypeName("Person 1");
            QCOMPARE(Child<QLineEdit>(f.widget.get(), "lineEditPersonName")->text(), "Person 1");
        }
        page.AwaitSearch();
        QVERIFY(!note->isVisible());
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(1, 50));
        QCOMPARE(page.Pager()->GetCount(), 130);
        QVERIFY(page.Pager()->isEnabled());
    }

    // The first 100 rows are announced while the search still runs and the total is still 0. The
    // total follows with the end: 41 rounds of the 200 persons in Engineering are 8200.
    void theFirstPageComesBeforeTheCount()
    {
        HostFixture host;
        QVERIFY(host->AddEvents(Swipes(41 * PersonCount))); // More than the search reads from the store at a time.
        EventSearch search;
        QStringList heard;
        // Notes what a listener can see at the moment of each signal, so the list checks the order
        // of the signals and the state together.
        connect(&search, &EventSearch::SignalPageFound, this, [&] {
            heard << QString("page of %1, running %2, total %3")
                         .arg(search.Page().size())
                         .arg(search.IsRunning())
                         .arg(search.Total());
        });
        connect(&search, &EventSearch::SignalEnded, this, [&](bool wasRead) {
            heard << QString("ended %1, running %2, total %3").arg(wasRead).arg(search.IsRunning()).arg(search.Total());
        });
        search.Run({{}, Engineering}, 100);
        QVERIFY(search.IsRunning());
        QVERIFY(WaitUntil([&] { return !search.IsRunning(); }, "the end of the search"));
        QCOMPARE(heard, QStringList({"page of 100, running 1, total 0", "ended 1, running 0, total 8200"}));
        QCOMPARE(search.Page().size(), 100U);
    }

    // Requests that are overtaken while they wait are dropped without a signal, both for searches
    // and for pages. In the two lists -1 would stand for a reading that failed.
    void aSearchAskedWhileAnotherReadsWaitsForItOnNoThreadOfTheWindow()
    {
        HostFixture host;
        QVERIFY(host->AddEvents(Swipes(130)));
        EventSearch search;
        QList<int> ends;
        connect(&search, &EventSearch::SignalEnded, this,
                [&](bool wasRead) { ends << (wasRead ? search.Total() : -1); });
        {
            // The first search cannot begin to read, so the second is asked while it is under way.
            const HeldWorkers held;
            search.Run({{}, Engineering}, 50);
            search.Run({{}, 0}, 50);
            QVERIFY(search.IsRunning());
        }
        QVERIFY(WaitUntil([&] { return !search.IsRunning(); }, "the end of the search"));
        // One end for two calls of Run: the first search must not report itself.
        QCOMPARE(ends, QList<int>{130});
        QCOMPARE(search.Page().size(), 50U);

        // A page is read after the search that asked for it has ended.
        QList<int> pages;
        connect(&search, &EventSearch::SignalPageTurned, this,
                [&](int page, bool wasRead) { pages << (wasRead ? page : -1); });
        {
            // Both pages are asked for while none can be read. Page 2 is overtaken, and page 3 has
            // the 30 rows left of 130 at 50 a page.
            const HeldWorkers held;
            search.TurnTo(2, 50);
            search.TurnTo(3, 50);
        }
        QVERIFY(WaitUntil([&] { return !search.IsRunning(); }, "the last page"));
        QCOMPARE(pages, QList<int>{3});
        QCOMPARE(search.Page().size(), 30U);
    }

    // A page in a stack gets its real size when it is first shown, so the note has to be placed
    // again then.
    void theNoteOfAPageShownLaterLiesAmongTheRows()
    {
        HostFixture host;
        QStackedWidget stack;
        // The empty widget is the current one at first, which keeps the page hidden when the stack
        // is shown.
        stack.addWidget(new QWidget);
        auto* page = new EventCenterWidget(&stack); // Built inside the stack, as the main page builds it.
        stack.addWidget(page);
        Show(&stack);

        stack.setCurrentWidget(page);
        const QWidget* rows = EventPageDriver(page).Table()->viewport();
        QTRY_VERIFY(rows->geometry().contains(Child<EmptyListNote>(EventPageDriver(page).Table())->geometry()));
    }

    // Engineering also takes in the departments under it, persons 1 to 200 in all. Events without
    // a person, or with one that is not known, belong to no department.
    void aDepartmentTakesThoseBelowItAlong()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        // Each person swipes once, and then persons 1 to 10 once more.
        std::vector<EventLogInfo_t> events = Swipes(PersonCount + 10);
        events[0].strPersonID.clear();
        events[1].strPersonID = "nobody";
        QVERIFY(f.host->AddEvents(events));

        page.ChooseDepartment(Engineering);
        page.Search();
        // 200 swipes of the first round, less the two that lost their person, and 10 of the second
        // round.
        QCOMPARE(page.Pager()->GetCount(), 208);
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(3, 22));
        page.LastPage();
        // At 20 a page the 208 rows leave 8 for the last one. They are persons 3 to 10 of the
        // second round, as persons 1 and 2 still fill the page before.
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(3, 10));

        // Coming back, the box no longer shows the department, and so the table has no rows of it either.
        f.widget->ResetDepartmentFilter();
        QCOMPARE(page.Column(EventColumn::PersonId), QStringList());
        QCOMPARE(page.Pager()->GetCount(), 0);
        QVERIFY(Child<EmptyListNote>(page.Table())->Reason().contains("Choose the department again"));
    }

    // The store is read in several portions here, and a match lost or repeated where two of them
    // meet would change the count or shift the last page.
    void aDepartmentSearchKeepsEachMatchOnceAcrossTheStoresPages()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        // More than the search reads from the store at a time.
        const std::vector<EventLogInfo_t> events = Swipes(41 * PersonCount);
        QVERIFY(f.host->AddEvents(events));
        QStringList matches;
        for (const EventLogInfo_t& event : events) {
            // The distance from the first element is the swipe number n, which gives the person.
            // Those up to 200 are in Engineering.
            if (PersonOfSwipe(&event - events.data()) <= 200)
                matches << QString::fromStdString(event.strPersonID);
        }

        page.SetPageSize(100);
        page.ChooseDepartment(Engineering);
        page.Search();
        QCOMPARE(page.Pager()->GetCount(), matches.size());
        page.LastPage();
        QCOMPARE(page.Column(EventColumn::PersonId), matches.mid(matches.size() - 100));
    }

    // Reads 30 events in portions of 10 while a newer one is stored. Paging by position alone
    // would then deliver the last event of each portion again as the first of the next.
    void anEventStoredWhileTheSearchReadsMovesNoneIntoItTwice()
    {
        HostFixture host;
        QVERIFY(host->AddEvents(Swipes(30)));
        EventSelection selection({}, Engineering);
        std::vector<int32_t> taken;
        // Kept for a check after the reading, since QVERIFY returns without a value and cannot
        // stand in a lambda that returns bool.
        bool added = true;
        const bool wasRead = selection.ReadSifted(10, [&](const EventLogInfo_t& event) {
            // Stored once, at the first event, when further portions are still to be read.
            if (taken.empty())
                added = host->AddEvents({Swipe(-60, 1)}); // The newest: every later page of the store moves by one.
            taken.push_back(event.nRecordID);
            return true;
        });
        QVERIFY(wasRead && added);
        // The count shows that none is missing, the set of record ids that none came twice.
        QCOMPARE(taken.size(), 30);
        QCOMPARE(std::set<int32_t>(taken.begin(), taken.end()).size(), 30);
    }

    void decimalCardsAreFoundOnEveryPage()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        f.host->SetCardShowType(VornModel::CardShowType::Decimal);
        QVERIFY(f.host->AddEvents(Swipes(PersonCount)));
        page.Search();
        QCOMPARE(page.Pager()->GetCount(), PersonCount);
        // Card numbers run on with the persons: person 1 has 2684354561.
        QCOMPARE(page.Column(EventColumn::Card).first(), "2684354561");

        // Matches the decimal numbers 2684354600 to 2684354699, which are those of persons 40 to
        // 139. That makes 100 rows, and the last page of 20 begins at person 120.
        page.TypeCard("26843546");
        page.Search();
        QCOMPARE(page.Pager()->GetCount(), 100);
        page.LastPage();
        QCOMPARE(page.Column(EventColumn::PersonId), PersonIds(120, 139));
    }

    // Three event codes give three text colours. Selecting a row may change its background but not
    // the colour of its text.
    void aSelectedRowKeepsTheColourOfItsCategory()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        std::vector<EventLogInfo_t> events = Swipes(3);
        events[0].nEventCode = 22;
        events[2].nEventCode = 10001;
        QVERIFY(f.host->AddEvents(events));
        page.Search();

        QTreeView* table = page.Table();
        const auto colourOf = [&](int row) {
            return table->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
        };
        QCOMPARE(colourOf(0), QColor(255, 110, 110));
        QCOMPARE(colourOf(1), QColor(255, 255, 255));
        QCOMPARE(colourOf(2), QColor(202, 152, 2));

        const QModelIndex alarm = table->model()->index(0, EventColumn::Time);
        table->setCurrentIndex(alarm);
        const QImage cell = table->viewport()->grab(table->visualRect(alarm)).toImage();
        // Near the upper edge, clear of the text, the cell shows the background of the selected
        // row.
        QCOMPARE(cell.pixelColor(cell.width() / 2, 2), QColor(35, 38, 42));
        bool hasRed = false;
        // Looks along the middle line for a pixel of the alarm colour (255, 110, 110). The bounds
        // leave room for smoothed edges, and the white of a normal row fails the one on green.
        for (int x = 0; x < cell.width(); ++x)
            hasRed |= cell.pixelColor(x, cell.height() / 2).red() > 200
                      && cell.pixelColor(x, cell.height() / 2).green() < 130;
        QVERIFY(hasRed);
    }

    // A wide window gives each column its usual width or more. In a small one the columns shrink
    // until no sideways scrolling is left, and a text that gets cut can still be read in its
    // tooltip.
    void aSmallScreenHidesNoColumnAndNoText()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        std::vector<EventLogInfo_t> events = Swipes(50);
        events[0].strRemark = "A remark that is far too long for its cell, even where the others give it their room";
        QVERIFY(f.host->AddEvents(events));
        page.SetPageSize(50);
        QTreeView* table = page.Table();

        // Of a wide table each column has at least its usual width, and the one icon of the controls no more.
        page.TypeName("Person 2");
        page.Search();
        f.widget->resize(1860, 1000);
        const int usual[] = {150, 110, 110, 110, 130, 90, 200, 160, 140, 110};
        // The ten usual widths belong to the columns before Operation, which has a fixed 80. A new
        // column before it needs an entry here.
        for (int column = 0; column < EventColumn::Operation; ++column)
            QTRY_VERIFY(table->columnWidth(column) >= usual[column]);
        QCOMPARE(table->columnWidth(EventColumn::Operation), 80);

        // A text that needs more room than the others can spare is cut, and the titles are not; a time and a card
        // number are never cut. The narrowest is the page in the smallest window.
        page.TypeName("");
        page.Search();
        for (const QSize size : {QSize(1124, 682), QSize(1306, 740)}) {
            f.widget->resize(size);
            // Below its usual 200 the event column has given up room, so the new size has taken
            // effect before the rest is measured.
            QTRY_VERIFY(table->columnWidth(EventColumn::Event) < 200);
            QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
            for (int column = 0; column < EventColumn::Count; ++column)
                QVERIFY(table->columnWidth(column) >= table->header()->sectionSizeHint(column));
            // Asked through the base class, where sizeHintForColumn is public; QTreeView makes it
            // protected.
            for (const int whole : {EventColumn::Time, EventColumn::Card})
                QVERIFY(table->columnWidth(whole) >= static_cast<QAbstractItemView*>(table)->sizeHintForColumn(whole));
        }

        // Sends the event that a resting mouse would cause at the middle of the cell in the first
        // row. An empty text means that no tip is shown.
        const auto tipOf = [&](int column) {
            const QPoint point = table->visualRect(table->model()->index(0, column)).center();
            QHelpEvent help(QEvent::ToolTip, point, table->viewport()->mapToGlobal(point));
            QCoreApplication::sendEvent(table->viewport(), &help);
            return QToolTip::text();
        };
        // The name fits its cell and needs no tip. It is asked for first, before the remark puts
        // one up.
        QCOMPARE(tipOf(EventColumn::Name), "");
        QCOMPARE(tipOf(EventColumn::Remarks), QString::fromStdString(events[0].strRemark));
    }

    // The first event fills each field of the panel, and the second has no person and a picture
    // that cannot be decoded. What the first one left behind would show up in the second panel.
    void detailsNeverKeepAnythingOfThePreviousEvent()
    {
        EventFixture f(EventFixture::Usual, PHOTO_SITE);
        const EventPageDriver page = f.Page();
        std::vector<EventLogInfo_t> events = Swipes(2);
        events[0].strPicName = "good.jpg";
        events[0].strRemark = std::string(200, 'r');
        events[1].strPicName = "broken.jpg";
        events[1].strPersonID.clear();
        QVERIFY(f.host->AddEvents(events));

        const QString folder = QGetPictureDirPath() + "ACSEventPic/";
        SavePicture(folder + "good.jpg", Qt::red);
        SavePicture(folder + "broken.jpg", Qt::red);
        // Five bytes are less than the signature of a PNG: the file is there but cannot be
        // decoded.
        QVERIFY(QFile::resize(folder + "broken.jpg", 5));
        VornModel::_PERSON person;
        f.host->Users().GetPersonByID(PersonId(1), person);
        // The names of a person's photos are separated by bars, and the first one is the file that
        // gets the red picture.
        SavePicture(QGetPictureDirPath() + "PersonPic/" + person.photos.section('|', 0, 0), Qt::red);

        page.Search();
        QVERIFY(Ferrow::CFerrow::FindResource((folder + "good.jpg").toStdString()));
        page.WithDetails(0, [&](CFloatDialog* panel) {
            const auto label = [&](const char* name) { return Child<QLabel>(panel, name); };
            QCOMPARE(label("lblTimeText")->text(), TimeOf(0));
            QCOMPARE(label("lblSourceText")->toolTip(), "Main Gate_Front Door");
            QCOMPARE(label("lblTypeText")->text(), "Card Open");
            // 200 letters do not fit the label, so the text ends in an ellipsis.
            QVERIFY(label("lblRemarkText")->text().endsWith("r…"));
            QCOMPARE(label("lblNameText")->text(), "Person 1");
            QVERIFY(label("lblDepartmentText")->toolTip().endsWith("Engineering"));
            QVERIFY(page.Table()->selectionModel()->isRowSelected(0, {}));
            QCOMPARE(label("lblCardNumText")->text(), CardOf(1));
            QVERIFY(IsAllRed(PictureOn(panel, "picCaptureIcon")));
            QVERIFY(IsAllRed(PictureOn(panel, "picDeviceEventIcon")));
        });
        page.WithDetails(1, [&](CFloatDialog* panel) {
            QVERIFY(page.Table()->selectionModel()->isRowSelected(1, {}));
            QVERIFY(!page.Table()->selectionModel()->isRowSelected(0, {}));
            // Text and tooltip are joined, so one comparison shows that both are empty.
            for (const char* name : {"lblNameText", "lblDepartmentText", "lblCardNumText"})
                QCOMPARE(Child<QLabel>(panel, name)->text() + Child<QLabel>(panel, name)->toolTip(), "");
            // A default picture takes the place of the missing one: the label is neither blank nor
            // still red.
            for (const char* name : {"picCaptureIcon", "picDeviceEventIcon"})
                QVERIFY(!PictureOn(panel, name).isNull() && !IsAllRed(PictureOn(panel, name)));
        });
    }

    // Each file breaks one of the two bounds, the capture the one on its side and the portrait the
    // one on its decoded size. The panel must show the default pictures instead, and the log must
    // name each file with its size.
    void aPictureThatWouldDecodeBeyondItsBoundIsNotShown()
    {
        EventFixture f(EventFixture::Usual, PHOTO_SITE);
        const EventPageDriver page = f.Page();
        std::vector<EventLogInfo_t> events = Swipes(1);
        events[0].strPicName = "huge.png";
        QVERIFY(f.host->AddEvents(events));
        // More than 8192 pixels a side, and within that but more than 64 MB decoded.
        const QString capture = QGetPictureDirPath() + "ACSEventPic/huge.png";
        SaveBlank(capture, 9000, 9000);
        VornModel::_PERSON person;
        f.host->Users().GetPersonByID(PersonId(1), person);
        const QString portrait = QGetPictureDirPath() + "PersonPic/" + person.photos.section('|', 0, 0);
        // The sides are within 8192, but 25 million pixels at four bytes each take 100 MB once
        // decoded.
        SaveBlank(portrait, 5000, 5000);

        page.Search();
        page.WithDetails(0, [&](CFloatDialog* panel) {
            // The two labels scale differently: the capture keeps its proportions, the portrait
            // fills its label.
            for (const auto& [label, skinDefault, fit] :
                 {std::tuple{"picCaptureIcon", "default_device320.png", Qt::KeepAspectRatio},
                  {"picDeviceEventIcon", "photo_acs.png", Qt::IgnoreAspectRatio}}) {
                const QSize size = Child<QLabel>(panel, label)->size();
                const QImage shown = PictureOn(panel, label);
                const QPixmap noPicture = Plumwick::CommonFun::GetSkinPixmap(SkinFolder::EventCenter, skinDefault);
                // Same size as the default picture scaled for this label, and not black at the
                // centre as the blank files are.
                QCOMPARE(shown.size(), noPicture.scaled(size, fit).size());
                QVERIFY2(shown.pixelColor(shown.rect().center()) != Qt::black, label);
            }
        });
        // Read after the panel has closed, when both pictures have been tried.
        const QString log = f.host.Log();
        for (const auto& [path, size] : {std::pair{capture, "9000 x 9000"}, {portrait, "5000 x 5000"}}) {
            const QString line =
                QString("The picture %1 is not shown: it has %2 pixels, more than 8192 a side or 64 MB "
                        "decoded")
                    .arg(path, size);
            QVERIFY2(log.contains(line), qPrintable(log));
        }
    }

    // Person 151 is in Firmware, two levels below the company. A path too long for its label may
    // lose its beginning but not the department's own name, and the tooltip has it in full.
    void theDepartmentOfAnEventEndsWithItsOwnName()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        QVERIFY(f.host->AddEvents({Swipe(0, 151)}));
        page.Search();
        page.WithDetails(0, [&](CFloatDialog* panel) {
            const auto* department = Child<QLabel>(panel, "lblDepartmentText");
            QCOMPARE(department->toolTip(), "Company/Engineering/Firmware");
            QVERIFY2(department->text().endsWith("/Firmware"), qPrintable(department->text()));
            QVERIFY(department->fontMetrics().horizontalAdvance(department->text()) <= department->width());
        });
    }

    void thePanelGoesWithThePage()
    {
        EventFixture f;
        const EventPageDriver page = f.Page();
        QVERIFY(f.host->AddEvents(Swipes(1)));
        page.Search();
        // The two clicks hit different cells of one row and still have to open its panel. The
        // events are processed here so that it can come up before the helper returns.
        const auto doubleClickRow = [&] {
            Click(page.Table(), page.Table()->model()->index(0, EventColumn::Name));
            Click(page.Table(), page.Table()->model()->index(0, EventColumn::Card));
            QCoreApplication::processEvents();
        };

        // Hiding the page has to take the open panel along.
        WithDialog<CFloatDialog>(doubleClickRow, [&](CFloatDialog* panel) {
            f.widget->hide();
            QTRY_VERIFY(panel->isHidden());
        });
        Show(f.widget.get());
        // Destroys the page while its panel is open. From here on f.widget is null and the driver
        // points to a page that is gone, so neither may be used again.
        WithDialog<CFloatDialog>(doubleClickRow, [&](CFloatDialog*) { f.widget.reset(); });
        // A modal panel left behind would block the other windows of the program.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(EventPageTest)
#include "EventPageTest.moc"
