/*
 * Times the event page's searches, exports and extractions on the large site against the same work
 * done with bare SQLite, a plain Qt table or libxlsxwriter. Each measurement opens a second
 * connection to the site's store and lets Compare alternate the two sides. For searches and
 * exports the floor takes its time range from the page, so that both sides cover the same events.
 * Counts are checked along the way, and a run that did too little work ends in Fail instead of
 * giving a good time.
 */
#include "Areas.h"
#include "BareQt.h"
#include "BareStore.h"
#include "EventCenter/EventPageDriver.h"
#include "Measure.h"
#include "Session.h"
#include "changes/Timeouts.h"
#include "kit/DateTimeEdits.h"

#include <xlsxwriter.h>

namespace {

// Odd, like the other round counts here, so that Median picks the true middle: of 21 sorted
// samples, the one at index 10.
constexpr int SearchRounds = 21;
constexpr int DepartmentSearchRounds = 5;
constexpr int ExportRounds = 3;
constexpr int ExtractionRounds = 5;

constexpr int PageRows = 100;
constexpr int SmallExport = 120'000;
constexpr int LargeExport = 1'000'000;
constexpr int PulledRecords = 100'000;
constexpr int BatchSize = 1000;
constexpr int DoorsPerController = 4;

// Fixed width, from the year down to the second, so that comparing these texts in BETWEEN, min and
// ORDER BY also compares the times.
constexpr auto TimeFormat = "yyyy-MM-dd hh:mm:ss";
/// Of the large site: with its two sub-departments it holds three tenths of the persons.
constexpr uint Engineering = 2;
// The ids are Engineering and its two sub-departments. The page is told only Engineering, so a
// change to that constant needs one here too.
constexpr auto OfEngineering =
    "time BETWEEN ? AND ? AND person_id IN (SELECT id FROM person WHERE department_id IN (2, 3, 4))";
// Must equal the number of columns that NewestEvents and the query of BareDepartmentSearch select,
// as the loops read columns 0 to 9.
constexpr int TextColumns = 10;
// The id orders events of the same second. SQLite takes a negative limit as none, which is how
// BareExport reads the whole range.
constexpr auto NewestEvents =
    "SELECT time, person_id, person_name, card_number, device_name, door_name, code, verify_style, in_out, remark "
    "FROM event WHERE time BETWEEN ? AND ? ORDER BY time DESC, id DESC LIMIT ?";

struct ShownEvents : EventCenterWidget
{
    ShownEvents()
    {
        ResetDepartmentFilter();
        Show(this);
    }

    /// The first and the last time, as the store spells them.
    QStringList Range() const
    {
        QDateTime start;
        QDateTime end;
        Child<KvGUI::KvDateTimeCalendar>(this)->DateTimeRange(start, end);
        return {start.toString(TimeFormat), end.toString(TimeFormat)};
    }

    /// Answers how many it found: those of the oldest one's second come along.
    int SearchNewest(int count, BareStore& store) const
    {
        // The inner query takes the newest times and min gives the oldest of them. With a count of
        // 3 and events at seconds 10, 9, 8 and 8, the range starts at 8 and the search finds 4.
        const QString oldest = store.Value("SELECT min(time) FROM (SELECT time FROM event ORDER BY time DESC LIMIT ?)",
                                           {QString::number(count)});
        Child<KvGUI::KvDateTimeCalendar>(this)->SetSelDate(QDateTime::fromString(oldest, TimeFormat),
                                                           QDate::currentDate().endOfDay());
        driver.Search();
        if (driver.Pager()->GetCount() < count)
            Fail("The search found too few events");
        return driver.Pager()->GetCount();
    }

    /// From the first of the month a year ago to today, as a new user would choose it at the end of December.
    void ChooseYearAndAMonth() const
    {
        // On 31 December, the year step gives 31 December a year earlier and adding 1 - 31 = -30
        // days gives the 1st, so the range spans 13 months.
        const QDate today = QDate::currentDate();
        Child<KvGUI::KvDateTimeCalendar>(this)->SetSelDate(today.addYears(-1).addDays(1 - today.day()).startOfDay(),
                                                           today.endOfDay());
    }

    const EventPageDriver driver{this};
};

double SearchLastMonth()
{
    // A new page each round, gone before the floor takes the skin off. The first search is not
    // timed, so the timed one replaces rows that are already shown.
    ShownEvents page;
    page.driver.SetPageSize(PageRows);
    page.driver.Search();
    const double time = MillisecondsUntilPainted(page.driver.Table(), [&] { page.driver.Search(); });
    if (page.driver.Column(0).size() != PageRows)
        Fail("The page is not full");
    return time;
}

double BareSearch(BareStore& store, const QStringList& range, QSize size)
{
    // The extra column has no text: it holds the button that AddCellWidgets puts into the last
    // cell.
    BareTable table(TextColumns + 1, size);
    const auto search = [&] {
        // The result is dropped. The query is here for its cost, since the page's pager knows the
        // total as well.
        store.Value("SELECT count(*) FROM event WHERE time BETWEEN ? AND ?", range);
        table.Clear();
        for (auto events = store.Prepare(NewestEvents, QStringList(range) << QString::number(PageRows));
             events.Step();) {
            QList<QStandardItem*> row;
            for (int column = 0; column < TextColumns; ++column)
                row << new QStandardItem(events.Text(column));
            table.Append(row);
        }
        table.AddCellWidgets(1);
    };
    // Once untimed, as in SearchLastMonth, so that the timed run also has old rows to clear.
    search();
    return MillisecondsUntilPainted(table.View(), search);
}

/// What a page holds of the department's events: each record, and each of its texts that is too long to fit inside it.
double KeptBytes(BareStore& store, const QStringList& range, int count)
{
    QStringList outside;
    // The cast makes length count bytes instead of characters. A text of 15 bytes adds nothing,
    // one of 16 adds 17: its bytes and a terminator. A NULL adds 0, because iif takes its last
    // value when the condition is NULL.
    for (const char* text : {"picture", "time", "time_ex", "person_id", "person_name", "card_number", "device_name",
                             "door_name", "remark"})
        outside << QString("iif(length(CAST(%1 AS BLOB)) > 15, length(CAST(%1 AS BLOB)) + 1, 0)").arg(text);
    // Unlike sum, total gives 0 and not NULL when no event matches.
    const std::string query =
        "SELECT total(" + outside.join(" + ").toStdString() + ") FROM event WHERE " + OfEngineering;
    return count * double(sizeof(EventLogInfo_t)) + store.Value(query.c_str(), range).toDouble();
}

/// The same events found by one query over events and persons, and the first hundred of them in Qt's table alone.
double BareDepartmentSearch(BareStore& store, const QStringList& range, QSize size)
{
    BareTable table(TextColumns + 1, size);
    const std::string query = std::string("SELECT time, person_id, person_name, card_number, device_name, door_name, "
                                          "code, verify_style, in_out, remark FROM event WHERE ")
                              + OfEngineering + " ORDER BY time DESC, id DESC";
    const auto search = [&] {
        table.Clear();
        int found = 0;
        for (auto events = store.Prepare(query.c_str(), range); events.Step(); ++found) {
            // Rows after the first page are still stepped through and counted, so the floor pays
            // for reading all of the department's events and not just 100.
            if (found >= PageRows)
                continue;
            QList<QStandardItem*> row;
            for (int column = 0; column < TextColumns; ++column)
                row << new QStandardItem(events.Text(column));
            table.Append(row);
        }
        table.AddCellWidgets(1);
        if (found <= PageRows)
            Fail("The department has too few events");
    };
    search();
    return MillisecondsUntilPainted(table.View(), search);
}

double Export(HostFixture& host, const ShownEvents& page)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("events.xlsx");
    const double time = Milliseconds([&] { page.driver.Export(path); });
    // The toast that names the file is the proof of success. The folder is new for each export, so
    // an earlier toast cannot match the path.
    if (host.TakeToasts().filter(path).isEmpty())
        Fail("The export failed");
    return time;
}

double BareExport(BareStore& store, const QStringList& range)
{
    const QTemporaryDir folder;
    return Milliseconds([&] {
        lxw_workbook_options options{};
        // In this mode libxlsxwriter writes a row out once the next begins, so rows must come in
        // ascending order, as the loop below gives them.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(qUtf8Printable(folder.filePath("events.xlsx")), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        BareStatement events = store.Prepare(NewestEvents, QStringList(range) << "-1");
        for (int row = 0; events.Step(); ++row) {
            for (int column = 0; column < TextColumns; ++column)
                worksheet_write_string(sheet, row, column, events.Text(column), nullptr);
        }
        // Closing assembles the file and frees the workbook, so it belongs inside the timed work.
        if (workbook_close(book) != LXW_NO_ERROR)
            Fail("The bare export failed");
    });
}

/// One card shown at a door, as a controller keeps it and as the store does.
struct Swipe
{
    DevCardRecItem_t record;
    std::string time;
    std::string personId;
    std::string personName;
};

std::vector<Swipe> SwipesOfTheLastDays(HostFixture& host)
{
    constexpr int OpenedByCard = 3;
    constexpr int Stride = 7; // Neighbours in time are no neighbours in the table of persons.

    std::vector<VornModel::_PERSON> persons;
    host->Users().QueryPersonInfoFromDB({}, {}, {}, {}, 0, 0, 0, VornModel::PersonFilter::None, persons);
    const QDateTime first = QDate::currentDate().addDays(-2).startOfDay();

    std::vector<Swipe> swipes;
    for (int n = 0; n < PulledRecords; ++n) {
        // With 10,000 persons, swipes 0, 1 and 2 go to persons 0, 7 and 14. As 7 shares no factor
        // with 10,000, all get a swipe before the first gets a second.
        const VornModel::_PERSON& person = persons.at(n * Stride % persons.size());
        // One swipe a second: 100,000 of them last 27 h 46 min 40 s, so they start two days ago at
        // midnight and end early yesterday, none in the future.
        const QDateTime time = first.addSecs(n);
        DevCardRecItem_t record;
        record.cardNumber = person.cardNumber.toStdString();
        record.doorNumber = n % DoorsPerController;
        record.timeMs = time.toMSecsSinceEpoch();
        record.success = true;
        record.openMethod = OpenedByCard;
        swipes.push_back(
            {record, time.toString(TimeFormat).toStdString(), person.id.toStdString(), person.name.toStdString()});
    }
    return swipes;
}

double Extract(HostFixture& host, BareStore& store, const DeviceInfo& device, const std::vector<Swipe>& swipes)
{
    StandIn::StoredRecords records;
    for (const Swipe& swipe : swipes)
        records.cards.push_back(swipe.record);
    // The controller is filled and the page is built before the clock starts, so only the
    // extraction is timed.
    host->ControllerOf(device.id).AddRecords(records);
    host->ControllerOf(device.id).SetBatchSize(BatchSize);

    // Ids grow with each insert, so the growth of the largest one tells how many events came in.
    // An empty table gives an empty text, which toInt turns into 0.
    const auto lastId = [&] { return store.Value("SELECT max(id) FROM event").toInt(); };
    const int idBefore = lastId();
    const ShownEvents page;
    const double time = Milliseconds([&] { page.driver.Draw({QString::fromStdString(device.name)}); });
    if (lastId() - idBefore < PulledRecords)
        Fail("Not all records were stored");
    return time;
}

double BareInserts(BareStore& store, int64_t deviceId, const std::vector<Swipe>& swipes)
{
    return Milliseconds([&] {
        // Prepared once and run for each swipe. The time is bound once but fills two columns, as
        // ?1 stands twice. Bind does not copy texts, so the swipes must outlive the statement, as
        // the caller's vector does.
        BareStatement insert =
            store.Prepare("INSERT OR IGNORE INTO event VALUES "
                          "(NULL, ?1, ?2, ?3, 108, ?4, ?5, ?6, 'North 1', 'Exit', 3, 1, ?1, '', '')");
        // One transaction per 1000 swipes, the same size as the controller's batches, makes 100
        // commits. The number of swipes must be a multiple of BatchSize, or for_each_n would run
        // past the end and the loop would miss its end.
        for (auto batch = swipes.begin(); batch != swipes.end(); batch += BatchSize) {
            store.Run("BEGIN");
            std::for_each_n(batch, BatchSize, [&](const Swipe& swipe) {
                insert.Bind(1, swipe.time);
                insert.Bind(2, deviceId);
                insert.Bind(3, swipe.record.doorNumber);
                insert.Bind(4, swipe.personId);
                insert.Bind(5, swipe.record.cardNumber);
                insert.Bind(6, swipe.personName);
                insert.Step();
            });
            store.Run("COMMIT");
        }
    });
}

} // namespace

void MeasureSearch(Session& session)
{
    BareStore store(session.Site("large").Path("data"));
    const QStringList range = ShownEvents().Range();
    const QSize size = ShownEvents().driver.Table()->size();
    // The floor's window gets the size of the page's table, so that both paint about as many
    // cells.
    const Reading time = Compare(SearchRounds, SearchLastMonth, [&] { return BareSearch(store, range, size); });
    session.Add({"search of the last month, 100 rows", "ms", time, {Target::TimesFloor, 2}});
}

void MeasureDepartmentSearch(Session& session)
{
    BareStore store(session.Site("large").Path("data"));
    ShownEvents page;
    page.driver.SetPageSize(PageRows);
    page.ChooseYearAndAMonth();
    page.driver.ChooseDepartment(Engineering);
    const QStringList range = page.Range();
    const QSize size = page.driver.Table()->size();

    // Until the first page is painted: the count follows.
    std::vector<double> pauses;
    const auto search = [&] {
        double time = 0;
        // The pause covers the whole search with its count, while the time stops at the first
        // painted page. AwaitSearch also lets the count end before the next round starts.
        pauses.push_back(LongestPause([&] {
            time = MillisecondsUntilPainted(page.driver.Table(), [&] {
                page.driver.StartSearch();
                WaitUntil([&] { return page.driver.Table()->model()->rowCount() >= PageRows; }, "the first page");
            });
            page.driver.AwaitSearch();
        }));
        if (page.driver.Column(0).size() != PageRows)
            Fail("The page is not full");
        return time;
    };
    int found = 0;
    // The first search asked of this page, ahead of the timed rounds, so that the growth is not
    // measured from a page still holding an earlier result.
    const Reading memory = ResidentDuring([&] {
        page.driver.Search();
        found = page.driver.Pager()->GetCount();
    });
    const std::string count = std::string("SELECT count(*) FROM event WHERE ") + OfEngineering;
    if (found != store.Value(count.c_str(), range).toInt())
        Fail("The search and its floor found different events");
    const Reading time =
        Compare(DepartmentSearchRounds, search, [&] { return BareDepartmentSearch(store, range, size); });
    session.Add({"search of a department over a year and a month, 100 rows", "ms", time, {Target::TimesFloor, 1.5}});
    // Beside the longest pause of a window that has nothing to do.
    const double idle = LongestPause([&] { FinishEvents(); });
    session.Add({"  longest pause of the window meanwhile", "ms", {Median(pauses), idle}, {Target::Absolute, 100}});
    const double kept = KeptBytes(store, range, found) / 1024 / 1024;
    session.Add({"  memory growth (floor: the rows that it keeps)",
                 "MB",
                 {memory.ours - memory.floor, kept},
                 {Target::TimesFloor, 2}});
}

void MeasureExport(Session& session)
{
    HostFixture& host = session.Site("large");
    BareStore store(host.Path("data"));
    const ShownEvents page;

    page.SearchNewest(SmallExport, store);
    const Reading memory = ResidentDuring([&] { Export(host, page); });
    const Reading time = Compare(
        ExportRounds, [&] { return Export(host, page); }, [&] { return BareExport(store, page.Range()); });
    session.Add({"export of 120,000 events", "ms", time, {Target::TimesFloor, 1.5}});
    session.Add({"  peak memory (floor: before it)", "MB", memory, {Target::AboveFloor, 30}});

    const auto microsecondsPerRow = [&](int count) {
        // Searching comes first and is not timed; it has to be repeated because the rounds
        // alternate between both sizes. Dividing by what was found, not by the count asked for,
        // allows for the extra events of the oldest second: 2400 ms for 120,000 rows are 20 us
        // each.
        const int found = page.SearchNewest(count, store);
        return Export(host, page) * 1000 / found;
    };
    const Reading perRow = Compare(
        ExportRounds, [&] { return microsecondsPerRow(LargeExport); }, [&] { return microsecondsPerRow(SmallExport); });
    session.Add({"  per row of 1,000,000 (floor: of 120,000)", "us", perRow, {Target::TimesFloor, 1.2}});
}

void MeasureExtraction(Session& session)
{
    HostFixture& host = session.Site("large");
    BareStore store(host.Path("data"));
    // A pause would be timed as part of the extraction. The setting is global, so it also holds
    // for whatever runs later in the process.
    g_timeouts.extractionPause = {};
    const std::vector<Swipe> swipes = SwipesOfTheLastDays(host);

    // Each round takes a controller of its own, so that every record is new.
    std::vector<DeviceInfo> devices;
    host->Devices().GetAllDeviceInfo(devices);
    // Both sides advance the same iterator, from the last device backwards: the first round
    // extracts from the last and inserts for the one before it. Five rounds use ten devices, so
    // the site needs at least that many.
    auto device = devices.crbegin();
    const Reading time = Compare(
        ExtractionRounds, [&] { return Extract(host, store, *device++, swipes); },
        [&] { return BareInserts(store, (device++)->id, swipes); });
    session.Add({"extraction of 100,000 records", "ms", time, {Target::TimesFloor, 3}});
}
