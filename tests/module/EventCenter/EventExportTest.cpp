/*
 * Exports stored swipes to xlsx files, reads these back and compares them cell by cell with sheets
 * computed from the same swipe numbers. Most tests work the page: fill the store, search, export.
 * The last one calls WriteEventFiles directly, with two rows to a file. RowOfSwipe has to stay in
 * step with Swipe, since it states what that stores.
 */
#include "EventCenter/EventExport.h"

#include "EventFixture.h"
#include "support/Spreadsheets.h"

#include <QStandardPaths>

using namespace TestSite;

namespace {

const QStringList Header = {"Time", "Num",   "Name",          "Card No.",  "Controller",
                            "Door", "Event", "Vertify Style", "Out State", "Remarks"};

// What Swipe(n, PersonOfSwipe(n)) must read like in the file: event code 108 is Card Open, verify
// style 3 By Card, direction 1 In. Swipe 0 is the newest, of person 1.
QStringList RowOfSwipe(int n)
{
    const int person = PersonOfSwipe(n);
    return {TimeOf(n),
            PersonId(person),
            QString("Person %1").arg(person),
            CardOf(person),
            "Main Gate",
            "Front Door",
            "Card Open",
            "By Card",
            "In",
            ""};
}

// The range is half open: SheetOfSwipes(2, 4) is the header and the swipes of persons 3 and 4. The
// filter gets the person, not the swipe number.
Sheet SheetOfSwipes(
    int first, int end, const std::function<bool(int person)>& admits = [](int) { return true; })
{
    Sheet sheet = {Header};
    for (int n = first; n < end; ++n) {
        if (admits(PersonOfSwipe(n)))
            sheet << RowOfSwipe(n);
    }
    return sheet;
}

} // namespace

class EventExportTest : public QObject
{
    Q_OBJECT

private slots:
    void aLongExportSpansTwoFiles()
    {
        EventFixture f;
        // Ten rows more than the 50,000 of one file, so the last event, with its two altered
        // texts, lands in the second.
        std::vector<EventLogInfo_t> events = Swipes(50'010);
        // A text that begins like a formula must come back as that same text.
        events.back().strPersonName = "=HYPERLINK(\"北门\")";
        events.back().strRemark = "36.5°C";
        QVERIFY(f.host->AddEvents(events));
        f.Page().Search();

        // Connected after the search, so the list holds what the export reports: fewer than 30
        // values for 50,010 rows.
        QList<int> progress;
        connect(f.widget.get(), &EventCenterWidget::SignalWaitRateValue, this, [&](int value) { progress << value; });
        f.Page().Export(f.host.Path("out.xlsx"));
        const QString folder = QDir::toNativeSeparators(QFileInfo(f.host.Path("out.xlsx")).absolutePath());
        QCOMPARE(f.host.TakeToasts(), {"Export successfully!\nThe events fill 2 files in " + folder
                                       + ": out.xlsx, 1_out.xlsx.\n" + f.host.Path("out.xlsx")});
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QVERIFY(progress.contains(50) && progress.endsWith(100) && progress.size() < 30);

        Sheet rest = SheetOfSwipes(50'000, 50'010);
        rest.last()[2] = "=HYPERLINK(\"北门\")";
        rest.last()[9] = "36.5°C";
        QCOMPARE(ReadSheet(f.host.Path("out.xlsx")), SheetOfSwipes(0, 50'000));
        QCOMPARE(ReadSheet(f.host.Path("1_out.xlsx")), rest);
    }

    void aDepartmentIsExportedWholeAsItWasSearched()
    {
        EventFixture f;
        QVERIFY(f.host->AddEvents(Swipes(6500)));
        f.Page().ChooseDepartment(Sales);
        f.Page().Search();
        // Filters changed after the search must not reach the export, which still writes Sales,
        // the persons above 200.
        f.Page().ChooseDepartment(Legal);
        f.Page().TypeName("nobody");

        f.Page().Export(f.host.Path("sales.xlsx"));
        QCOMPARE(ReadSheet(f.host.Path("sales.xlsx")), SheetOfSwipes(0, 6500, [](int person) { return person > 200; }));
    }

    void aNameGetsItsSuffixAndStillAsksBeforeOverwriting()
    {
        EventFixture f;
        QVERIFY(!Child<QPushButton>(f.widget.get(), "btnExport")->isEnabled());
        // The dialog offers the name in the operator's documents, not in the program's working folder.
        const QByteArray home = qgetenv("HOME");
        // The documents folder is derived from HOME. It is created below, as a dialog cannot start
        // in a folder that does not exist.
        qputenv("HOME", f.host.Path("home").toUtf8());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(f.host->AddEvents(Swipes(3)));
        f.Page().Search();
        WithDialog<QFileDialog>([&] { Click(f.widget.get(), "btnExport"); },
                                [&](QFileDialog* dialog) {
                                    QCOMPARE(dialog->directory().absolutePath(), QDir(documents).absolutePath());
                                    QCOMPARE(Child<QLineEdit>(dialog, "fileNameEdit")->text(), "ACS_Event");
                                    dialog->reject();
                                });
        qputenv("HOME", home);

        // The .12 must not pass for a suffix: the file becomes week.12.xlsx.
        const QString typed = f.host.Path("week.12");
        f.Page().Search();
        f.Page().Export(typed);

        // One row instead of three shows whether the file was replaced: three remain after
        // declining, one after accepting.
        f.Page().TypeCard(CardOf(1));
        f.Page().Search();
        const QString question = "week.12.xlsx already exists. Do you want to replace it?";
        f.host.ExpectPrompt(question, HostFixture::Decline);
        f.Page().Export(typed);
        QCOMPARE(ReadSheet(typed + ".xlsx"), SheetOfSwipes(0, 3));

        f.host.ExpectPrompt(question);
        f.Page().Export(typed);
        QCOMPARE(ReadSheet(typed + ".xlsx"), SheetOfSwipes(0, 1));
    }

    void aFileThatCannotBeOpenedIsReported()
    {
        EventFixture f;
        QVERIFY(f.host->AddEvents(Swipes(3)));
        f.Page().Search();
        // A folder takes the name that the file would get, so opening it for writing must fail.
        QVERIFY(QDir().mkdir(f.host.Path("taken.xlsx")));
        f.host.AcceptAllPrompts();
        f.Page().Export(f.host.Path("taken"));
        QCOMPARE(f.host.TakeToasts(), {"Failure to open,be sure to close file."});
    }

    void fullFilesRemainWhateverComesAfterThem()
    {
        HostFixture host;
        QVERIFY(host->AddEvents(Swipes(4)));
        const auto exportTo = [&](
                                  const QString& name, const std::function<void(int)>& meanwhile = [](int) {}) {
            return WriteEventFiles({host.Path(name), {}, 4, Header, 2}, meanwhile);
        };

        QStringList written;
        // Four events at two a file end exactly on a full file. The next is opened all the same
        // and holds the header alone.
        QCOMPARE(WriteEventFiles(
                     {host.Path("even.xlsx"), {}, 4, Header, 2}, [](int) {}, &written),
                 ExportResult::Done);
        QCOMPARE(written, QStringList({host.Path("even.xlsx"), host.Path("1_even.xlsx"), host.Path("2_even.xlsx")}));
        QCOMPARE(ReadSheet(host.Path("1_even.xlsx")), SheetOfSwipes(2, 4));
        QCOMPARE(ReadSheet(host.Path("2_even.xlsx")), {Header});

        // The second file cannot be opened where a folder has its name; the first must be complete
        // on the disk by then.
        QVERIFY(QDir().mkdir(host.Path("1_blocked.xlsx")));
        QCOMPARE(exportTo("blocked.xlsx"), ExportResult::OpenFailed);
        QCOMPARE(ReadSheet(host.Path("blocked.xlsx")), SheetOfSwipes(0, 2));

        QVERIFY(QDir().mkdir(host.Path("stick")));
        // The folder goes once progress is above 0, when the file is already open, so the saving
        // fails and not the opening.
        const auto pullTheStick = [&](int percent) {
            if (percent > 0)
                QDir(host.Path("stick")).removeRecursively();
        };
        QCOMPARE(exportTo("stick/out.xlsx", pullTheStick), ExportResult::SaveFailed);
    }
};

QTEST_MAIN(EventExportTest)
#include "EventExportTest.moc"
