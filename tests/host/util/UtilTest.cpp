#include "support/DiskFault.h"
#include "util/DPrintLog.h"
#include "util/NaturalOrder.h"
#include "util/QCommon.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(DiskWrites::Step)

namespace {

/// What Qt holds before it writes.
constexpr int QtBufferSize = 16384;

int ModeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : 0;
}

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
    void namesSortAsTheyAreRead()
    {
        QStringList names{"North 10", "north 3", "North 2", "North", "North 1", "South", "North 02", "North 1a", "10"};
        std::sort(names.begin(), names.end(), NaturallyBefore);
        QCOMPARE(names, QStringList({"10", "North", "North 1", "North 1a", "North 02", "North 2", "north 3", "North 10",
                                     "South"}));
        QCOMPARE(CompareNaturally("Gate 7", "Gate 7"), 0);
        QVERIFY(CompareNaturally("Gate 99999999999999999999", "Gate 100000000000000000000") < 0);
    }

    void aByteBudgetNeverSplitsACharacter()
    {
        const QString text = "aü北😀"; // 1, 2, 3 and 4 bytes.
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

        QFile file(folder.filePath("log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QCOMPARE(lines.count('\n'), 1);
        QVERIFY(lines.contains("door 7 stuck"));
        QCOMPARE(ModeOf(file.fileName()), 0600);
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
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        const QByteArray before = ContentOf(path);
        const QByteArray bytes(size, 'n');
        {
            const DiskFault fault(folder.path(), 1, step);
            QVERIFY(!DiskWrites::Replace(path, bytes));
            QVERIFY(fault.Fired());
        }
        QCOMPARE(ContentOf(path), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 existed ? QStringList("state") : QStringList());

        QVERIFY(DiskWrites::Replace(path, bytes));
        QCOMPARE(ContentOf(path), bytes);
        QCOMPARE(ModeOf(path), existed ? 0640 : 0600);
    }

    void aNewFolderIsItsOwnersAlone()
    {
        const QTemporaryDir folder;
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(DiskWrites::MakeFolder(folder.filePath("a/b")));
        QVERIFY(DiskWrites::MakeFolder(folder.filePath("a/b")));
        QCOMPARE(ModeOf(folder.path()), 0705);
        QCOMPARE(ModeOf(folder.filePath("a")), 0700);
        QCOMPARE(ModeOf(folder.filePath("a/b")), 0700);
        QVERIFY(DiskWrites::Replace(folder.filePath("a/file"), "bytes"));
        QVERIFY(!DiskWrites::MakeFolder(folder.filePath("a/file/c")));
    }
};

QTEST_GUILESS_MAIN(UtilTest)
#include "UtilTest.moc"
