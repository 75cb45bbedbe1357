/*
 * Checks the utilities for ordering names, cutting text to a number of bytes, logging, replacing
 * files and reading them within a bound. The file tests work in a temporary folder of their own
 * and compare content, permissions and leftovers after each success or failure. `DiskFault` makes
 * a chosen step of a write fail. Links, FIFOs, devices and sparse files stand for paths that a
 * plain open and read would handle badly.
 */
#include "support/DiskFault.h"
#include "util/DPrintLog.h"
#include "util/FileReads.h"
#include "util/NaturalOrder.h"
#include "util/QCommon.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(DiskWrites::Step)
Q_DECLARE_METATYPE(FileReads::Outcome)

namespace {

/// What Qt holds before it writes.
constexpr int QtBufferSize = 16384;

// Gives the permission bits without the file type, and 0 when there is no such file. A link is
// followed, so the mode is that of its target.
int ModeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : 0;
}

// The text for an unreadable file differs from the empty content of an empty one, so a comparison
// also notices a file that appears or vanishes.
QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class UtilTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs of digits count by value, so 2 comes before 10, and case does not separate "North 2"
    // from "north 3". "North 02" and "North 2" have equal numbers but still need a fixed order,
    // because `std::sort` may swap elements that compare as equal.
    void namesSortAsTheyAreRead()
    {
        QStringList names{"North 10", "north 3", "North 2", "North", "North 1", "South", "North 02", "North 1a", "10"};
        std::sort(names.begin(), names.end(), NaturallyBefore);
        QCOMPARE(names, QStringList({"10", "North", "North 1", "North 1a", "North 02", "North 2", "north 3", "North 10",
                                     "South"}));
        QCOMPARE(CompareNaturally("Gate 7", "Gate 7"), 0);
        // Both numbers are beyond 64 bits, so a comparison that converts them to integers would go
        // wrong here.
        QVERIFY(CompareNaturally("Gate 99999999999999999999", "Gate 100000000000000000000") < 0);
    }

    void aByteBudgetNeverSplitsACharacter()
    {
        const QString text = "aü北😀"; // 1, 2, 3 and 4 bytes.
        // The index is the budget in bytes. The characters end at bytes 1, 3, 6 and 10, so a
        // budget of 5 still gives "aü", and 11 gives no more than 10.
        const QStringList kept{"", "a", "a", "aü", "aü", "aü", "aü北", "aü北", "aü北", "aü北", text, text};
        for (int budget = 0; budget < kept.size(); ++budget)
            QCOMPARE(QCommon::GetValidByteLenStringEx(text, budget), kept[budget]);
    }

    void theLogKeepsWhatIsNotable()
    {
        const QTemporaryDir folder;
        kvl::DPrintLog log;
        log.Open(folder.filePath("log"));
        log.Log("Door.cpp", 12, "Open", "", kvl::DPrintLog::Notable, "door %d stuck", 7);
        log.Log("Door.cpp", 13, "Open", "", kvl::DPrintLog::Trace, "a trace");

        // The log is still open here, so a line must have reached the file by the time `Log`
        // returns.
        QFile file(folder.filePath("log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QCOMPARE(lines.count('\n'), 1);
        QVERIFY(lines.contains("door 7 stuck"));
        QCOMPARE(ModeOf(file.fileName()), 0600);
    }

    // Opening a FIFO for writing normally blocks until someone reads from it. Nobody does here, so
    // a log that waited would hang the test.
    void aLogThatIsAFifoIsNotWaitedFor()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("log");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        kvl::DPrintLog log;
        // Must come before `Open`, which gives the warning. The test also fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("Cannot write the log " + path + ": it is not a regular file"));
        log.Open(path);
        // Logging after a refused opening must return as well.
        log.Log("Door.cpp", 12, "Open", "", kvl::DPrintLog::Notable, "door %d stuck", 7);
    }

    void aReplacedFileIsWholeOrAsItWas_data()
    {
        QTest::addColumn<DiskWrites::Step>("step");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("existed");
        struct Fault
        {
            const char* name;
            DiskWrites::Step step;
            int size;
        };
        // A file within Qt's buffer reaches the disk only at the flush, a larger one at the write.
        for (const Fault& fault :
             {Fault{"write", DiskWrites::Step::Write, 4 * QtBufferSize}, Fault{"flush", DiskWrites::Step::Flush, 100},
              Fault{"sync", DiskWrites::Step::Sync, 100}}) {
            // Three faults, each with and without an earlier file, give six rows.
            for (const bool existed : {true, false})
                QTest::addRow("%s, %s", fault.name, existed ? "over a file" : "new")
                    << fault.step << fault.size << existed;
        }
    }

    void aReplacedFileIsWholeOrAsItWas()
    {
        QFETCH(DiskWrites::Step, step);
        QFETCH(int, size);
        QFETCH(bool, existed);
        const QTemporaryDir folder;
        const QString path = folder.filePath("state");
        if (existed) {
            QVERIFY(DiskWrites::Replace(path, "old"));
            // Mode 0640 differs from the 0600 of a new file, so the last check can tell whether
            // the old mode was kept.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        const QByteArray before = ContentOf(path);
        const QByteArray bytes(size, 'n');
        {
            // The inner scope ends the fault, so that the same replacement can succeed afterwards.
            const DiskFault fault(folder.path(), 1, step);
            QVERIFY(!DiskWrites::Replace(path, bytes));
            QVERIFY(fault.Fired());
        }
        QCOMPARE(ContentOf(path), before);
        // A failed replacement leaves no temporary file, and no target either where there was
        // none.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 existed ? QStringList("state") : QStringList());

        QVERIFY(DiskWrites::Replace(path, bytes));
        QCOMPARE(ContentOf(path), bytes);
        QCOMPARE(ModeOf(path), existed ? 0640 : 0600);
    }

    void aNewFolderIsItsOwnersAlone()
    {
        const QTemporaryDir folder;
        // Gives the mode 0705, which is unusual enough that any change to the existing folder
        // would show.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(DiskWrites::MakeFolder(folder.filePath("a/b")));
        // A folder that is already there counts as success.
        QVERIFY(DiskWrites::MakeFolder(folder.filePath("a/b")));
        QCOMPARE(ModeOf(folder.path()), 0705);
        QCOMPARE(ModeOf(folder.filePath("a")), 0700);
        QCOMPARE(ModeOf(folder.filePath("a/b")), 0700);
        QVERIFY(DiskWrites::Replace(folder.filePath("a/file"), "bytes"));
        // A file in the middle of the path cannot become a folder, so this must fail.
        QVERIFY(!DiskWrites::MakeFolder(folder.filePath("a/file/c")));
    }

    // `make` says what to create: "file:" is followed by the content, and an empty value creates
    // nothing. The problem is only the beginning of the expected message. A missing file has its
    // own outcome and no message.
    void aFileIsReadOnlyWhenItIsRegularAndWithinItsBound_data()
    {
        QTest::addColumn<QString>("target"); // What the path is a link to; without one, the path is made by `make`.
        QTest::addColumn<QByteArray>("make");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<FileReads::Outcome>("outcome");
        QTest::addColumn<QString>("problem");
        using FileReads::Outcome;
        QTest::newRow("within the bound") << "" << QByteArray("file:12345") << 5 << Outcome::Read << "";
        QTest::newRow("one byte beyond") << "" << QByteArray("file:123456") << 5 << Outcome::TooLarge
                                         << "it has more than 5 bytes, the most that it may have";
        QTest::newRow("sparse, far beyond")
            << "" << QByteArray("sparse") << 1'000'000 << Outcome::TooLarge << "it has more than 1,000,000 bytes";
        // The system gives such a file the size 0, and makes it up as it is read.
        QTest::newRow("claims no size") << "/proc/self/maps" << QByteArray() << 10 << Outcome::TooLarge
                                        << "it has more than 10 bytes";
        QTest::newRow("a link to a file") << "linked" << QByteArray("file:12345") << 5 << Outcome::Read << "";
        QTest::newRow("a link to a device")
            << "/dev/zero" << QByteArray() << 5 << Outcome::NotAFile << "it is not a regular file";
        QTest::newRow("a FIFO") << "" << QByteArray("fifo") << 5 << Outcome::NotAFile << "it is not a regular file";
        QTest::newRow("a folder") << "" << QByteArray("folder") << 5 << Outcome::NotAFile << "it is not a regular file";
        QTest::newRow("missing") << "" << QByteArray() << 5 << Outcome::Missing << "";
        QTest::newRow("a link to nothing") << "nowhere" << QByteArray() << 5 << Outcome::Missing << "";
    }

    void aFileIsReadOnlyWhenItIsRegularAndWithinItsBound()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, make);
        QFETCH(int, maxBytes);
        QFETCH(FileReads::Outcome, outcome);
        QFETCH(QString, problem);
        const QTemporaryDir folder;
        const QString path = folder.filePath("read");
        // A relative target is created in the folder under its own name and then linked to. An
        // absolute one belongs to the system, so only the link is made.
        const QString made = target.isEmpty() || target.startsWith('/') ? path : folder.filePath(target);
        if (make.startsWith("file:")) {
            QFile file(made);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(make.mid(5)) > 0);
        } else if (make == "sparse") {
            QFile file(made);
            // 3 GiB is more than a 32-bit signed integer can hold, hence the `qint64`. The file
            // takes up almost no disk space, as nothing is written to it.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64{3} << 30));
        } else if (make == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(made).constData(), 0600) == 0);
        } else if (make == "folder") {
            QVERIFY(QDir(folder.path()).mkdir("read"));
        }
        // With the target "nowhere" nothing was created before, so the link leads to nothing.
        if (!target.isEmpty())
            QVERIFY(QFile::link(target.startsWith('/') ? target : made, path));

        const FileReads::Content content = FileReads::ReadWhole(path, maxBytes);
        QCOMPARE(content.outcome, outcome);
        // Every text starts with the empty one, so an expected empty message needs its own check.
        QVERIFY2(problem.isEmpty() ? content.problem.isEmpty() : content.problem.startsWith(problem),
                 qPrintable(content.problem));
        // A file that is too large must give no bytes at all, not its first part.
        QCOMPARE(content.bytes, outcome == FileReads::Outcome::Read ? make.mid(5) : QByteArray());
    }
};

// Runs the tests with a core application, so no display is needed.
QTEST_GUILESS_MAIN(UtilTest)
#include "UtilTest.moc"
