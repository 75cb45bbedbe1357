/*
 * Writes small spreadsheets through `CXlntExcelAPI`, reads them back, and makes the writing fail
 * in several ways. The checks are that any text comes back as readable text, that a failure is
 * reported, and that a failed save leaves the earlier file byte for byte as it was. Disk trouble
 * comes from two sources: a size limit on the whole process, and a `DiskFault` at a chosen step.
 * Both last only as long as their object's scope.
 */
#include "support/DiskFault.h"
#include "support/Spreadsheets.h"
#include "util/CXlntExcelAPI.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

// Lets the step be the type of a test data column.
Q_DECLARE_METATYPE(DiskWrites::Step)

namespace {

/// While it lives no file of this process can grow beyond the size, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The default action of this signal ends the process. Ignored, it leaves the write to fail
        // with an error that the writer can report. It stays ignored after the limit is lifted.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit changes. A process without privileges could not raise a lowered hard
        // limit again.
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

// Fills column 1 from row 1 downwards. False means that either the opening or the saving failed.
bool WriteColumn(const QString& path, const std::vector<std::string>& texts)
{
    CXlntExcelAPI writer;
    if (!writer.OpenExcel(path.toStdString(), true))
        return false;
    int row = 0;
    for (const std::string& text : texts)
        writer.SetCellValue(++row, 1, text);
    return writer.Save();
}

QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SpreadsheetWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void anyTextGivesAReadableTextCell()
    {
        // Formulas, leading zeros and markup must stay plain text. A byte that is not UTF-8, the
        // code point U+FFFF and a NUL each become U+FFFD, and the bell comes back in its escaped
        // form. The NUL needs the explicit length 3, or the string would end after "a". 40,000
        // characters are cut to 32,767, the most that a cell may hold.
        const std::vector<std::pair<std::string, QString>> cells = {
            {"=1+1", "=1+1"},
            {"00123", "00123"},
            {" <r>&\"</r> ", " <r>&\"</r> "},
            {"<r>open <b</r>", "<r>open <b</r>"},
            {"Büro 北门 😀", "Büro 北门 😀"},
            {"bad \xFF byte", "bad \uFFFD byte"},
            {"no \xEF\xBF\xBF character", "no \uFFFD character"},
            {std::string("a\0b", 3), "a\uFFFDb"},
            {"bell\a", "bell_x0007_"},
            {std::string(40000, 'x'), QString(32767, 'x')},
        };
        std::vector<std::string> written;
        Sheet expected;
        for (const auto& [text, shown] : cells) {
            written.push_back(text);
            expected << QStringList(shown);
        }

        const QTemporaryDir folder;
        QVERIFY(WriteColumn(folder.filePath("Türen.xlsx"), written));
        QCOMPARE(ReadSheet(folder.filePath("Türen.xlsx")), expected);
    }

    void anUnusablePathFailsAtOpen()
    {
        const QTemporaryDir folder;
        QVERIFY(WriteColumn(folder.filePath("there.xlsx"), {"a"}));

        CXlntExcelAPI writer;
        QVERIFY(!writer.OpenExcel(folder.filePath("missing/out.xlsx").toStdString(), true));
        QVERIFY(!writer.OpenExcel(folder.path().toStdString(), true));
        // With false even a file that exists is refused.
        QVERIFY(!writer.OpenExcel(folder.filePath("there.xlsx").toStdString(), false));
        // After a failed opening there is nothing to save, and this too must be reported.
        QVERIFY(!writer.Save());
    }

    // The limit rises through every file that the library writes: the rows, each part, and the archive.
    void aFullDiskFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("a part of the library's own is the largest") << 1;
        QTest::newRow("the worksheet is the largest") << 200;
    }

    void aFullDiskFailsAndKeepsTheOldFile()
    {
        QFETCH(int, rows);
        const QTemporaryDir folder;
        const QString path = folder.filePath("out.xlsx");
        QVERIFY(WriteColumn(path, {"old"}));
        const QByteArray before = ContentOf(path);

        const auto writeWithin = [&](rlim_t bytes) {
            // Ends with the lambda, so the checks in the loop run without the limit.
            const FileSizeLimit limit(bytes);
            return WriteColumn(path, std::vector<std::string>(rows, "new"));
        };
        rlim_t bytes = 0;
        // Tries 0, 250, 500 bytes and so on until a save succeeds, so the failure moves through
        // the stages of writing.
        for (; !writeWithin(bytes); bytes += 250) {
            QCOMPARE(ContentOf(path), before);
            // Hidden files are listed too, so a temporary file left behind would show.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), {"out.xlsx"});
            QVERIFY(bytes < 100'000);
        }
        // Shows that at least one attempt failed, and so that the checks in the loop ran.
        QVERIFY(bytes > 0);
        QCOMPARE(ReadSheet(path), QVector<QStringList>(rows, {"new"}).toList());
    }

    // A small file reaches the disk only when it is flushed, which Qt's own commit leaves unchecked.
    void aFailedFlushOrSyncKeepsTheOldFile_data()
    {
        QTest::addColumn<DiskWrites::Step>("step");
        QTest::newRow("flush") << DiskWrites::Step::Flush;
        QTest::newRow("sync") << DiskWrites::Step::Sync;
    }

    void aFailedFlushOrSyncKeepsTheOldFile()
    {
        QFETCH(DiskWrites::Step, step);
        const QTemporaryDir folder;
        const QString path = folder.filePath("out.xlsx");
        QVERIFY(WriteColumn(path, {"old"}));
        const QByteArray before = ContentOf(path);

        const DiskFault fault(folder.path(), 1, step);
        QVERIFY(!WriteColumn(path, {"new"}));
        // Without this, a failure for some other reason would pass as the one intended.
        QVERIFY(fault.Fired());
        QCOMPARE(ContentOf(path), before);
    }
};

QTEST_GUILESS_MAIN(SpreadsheetWriterTest)
#include "SpreadsheetWriterTest.moc"
