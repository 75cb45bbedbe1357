/*
 * Runs a host over a data folder, changes the store, the lock or the controllers' files there, and
 * checks whether the program refuses, recovers or reports the trouble. A refusal is shown to touch
 * nothing by comparing snapshots of the folder from before and after ErrorOfStart, which turns the
 * exception of a failed start into text. Tests of the store and the lock stop their host before
 * they change the folder, while those of the controllers' files change them under a running host.
 * The executable also plays the program that gets killed: main runs the endless writer instead of
 * the tests when its first argument asks for it.
 */
#include "TestHost.h"
#include "store/Store.h"
#include "support/DamagedFiles.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <iostream>

namespace {

constexpr auto WriterOption = "--write-until-killed";

QString StorePath(const TestHost& host)
{
    return host.options.dataDir + '/' + StandIn::Store::FileName;
}

// Uses lstat, so a link is judged by itself and not by its target. The mask drops the bits of the
// file's type: 0100600 becomes 0600. A path that cannot be examined gives 0, which equals none of
// the modes that the tests expect.
int ModeOf(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : 0;
}

/// Without SQLite's shared-memory file, which every reader writes to.
QMap<QString, QByteArray> FilesIn(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // Neither hidden files nor links to nothing are listed with these filters, so a test that
    // cares about such an entry has to check it separately.
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        // A file that cannot be opened is left out of the map without an error.
        if (!file.fileName().endsWith("-shm") && file.open(QIODevice::ReadOnly))
            contents[file.fileName()] = file.readAll();
    }
    return contents;
}

/// Lets the permissions of files hold for this thread while it lives, as they do for every user but root.
class AsAnyUser
{
public:
    // A user other than root needs no change, since permissions already hold for it. With the
    // header's process id at 0, both system calls act on the calling thread, so what is tested
    // must open its files on this thread or on one started from it meanwhile.
    AsAnyUser()
    {
        if (::geteuid() != 0 || syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Version 3 of the header takes two structures of 32 capabilities each, and both of those
        // dropped here belong to the first. Only the effective set is lowered: the permitted set
        // keeps them, without which the destructor could not raise them again.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~AsAnyUser()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    // A copy would restore the saved capabilities a second time, perhaps while another object
    // still needs them lowered.
    AsAnyUser(const AsAnyUser&) = delete;
    AsAnyUser& operator=(const AsAnyUser&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
};

// A log that cannot be opened reads as empty, so a check that it contains something fails instead
// of passing unnoticed.
QString LogOf(const TestHost& host)
{
    QFile log(host.options.dataDir + "/ostrel.log");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString LockPath(const TestHost& host)
{
    return host.options.dataDir + "/ostrel.lock";
}

/// Puts at the path what the kind names: text for a file, "fifo", "folder", or "->" and the target of a link.
bool Make(const QString& path, const QByteArray& kind)
{
    // The words compared here are reserved: text equal to one of them, or starting with "->",
    // cannot be written as a file's content. Anything else, such as "junk", becomes a file of that
    // text.
    if (kind == "fifo")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "sparse") {
        QFile file(path);
        // Resizing sets the length without writing the data, so this takes hardly any disk. The
        // shift is done in 64 bits because 3 << 30 is 3,221,225,472, more than a 32-bit int holds.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(qint64{3} << 30);
    }
    // The target need not exist, and it is stored as given: "->nowhere" makes a link to "nowhere",
    // relative to the folder of the link.
    if (kind.startsWith("->"))
        return QFile::link(QString::fromUtf8(kind.mid(2)), path);
    QFile file(path);
    // Empty text makes an empty file, as writing 0 bytes equals its size of 0.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(kind) == kind.size();
}

// Answers an empty string when the host starts. That host is destroyed before the function
// returns, so the folder is free again for the caller. Exceptions other than std::runtime_error
// pass through and fail the test.
QString ErrorOfStart(const StandIn::Host::Options& options)
{
    try {
        const StandIn::Host host(options);
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// Stores groups of three, and prints the id of each once the store has acknowledged it.
int WriteUntilKilled(const QString& dataDir)
{
    StandIn::Host host({dataDir, dataDir, {}});
    for (;;) {
        const uint32_t id = host.Rules().GetTableKeyValue(Tolvane::MultiCardUserGroupTable);
        if (host.Rules().AddMultiCardUserGroup(MakeGroup(id, "Group", {1, 2, 3})) != Tolvane::ResultOk)
            return 1;
        // The id goes out only after ResultOk, so an id that the parent reads stands for an
        // acknowledged write. The flush matters: output to a pipe is otherwise held back in
        // blocks, and the parent would wait for lines already printed.
        std::cout << id << '\n' << std::flush;
    }
}

/// Answers the last id that the writer acknowledged.
uint32_t KillWriter(const QString& dataDir)
{
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {WriterOption, dataDir});
    QByteArray output;
    while (output.count('\n') < 25 && writer.waitForReadyRead())
        output += writer.readAll();
    writer.kill();
    writer.waitForFinished();
    // Ids printed between the last read and the kill are still in the pipe, so they are read after
    // the process has ended. Output ending in "29\n30\n" gives 30; without trimming, the last
    // piece after the split would be empty.
    return QByteArray(output + writer.readAll()).trimmed().split('\n').last().toUInt();
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. A slot with the
// suffix _data is no test: it runs before its namesake and fills the table whose rows QFETCH
// reads, one run for each row. The class is declared in a source file, which is why the generated
// .moc file is included at the end.
class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void AnUnusableStoreIsRefusedUntouched_data();
    void AnUnusableStoreIsRefusedUntouched();
    void AStoreThatLacksWhatIsReadIsRefusedUntouched_data();
    void AStoreThatLacksWhatIsReadIsRefusedUntouched();
    void AFolderInUseIsRefusedUntouched();
    void ALockThatNamesNoLivingCopyIsTakenOver_data();
    void ALockThatNamesNoLivingCopyIsTakenOver();
    void ALockThatIsNotTakenOverNamesWhy_data();
    void ALockThatIsNotTakenOverNamesWhy();
    void AStoreThatItsUserMayNotUseIsRefusedSayingWhy_data();
    void AStoreThatItsUserMayNotUseIsRefusedSayingWhy();
    void AFullDiskIsNamedAsTheCause();
    void AKilledProgramLosesNoAcknowledgedWrite();
    void ADamagedControllerFailsAndIsNotOverwritten_data();
    void ADamagedControllerFailsAndIsNotOverwritten();
    void AControllerFileThatIsNoFileOrPassesItsCapIsRefusedUnread_data();
    void AControllerFileThatIsNoFileOrPassesItsCapIsRefusedUnread();
    void ALostStoreIsRefusedUntouched_data();
    void ALostStoreIsRefusedUntouched();
    void ASetUpThatWasCutOffIsDoneAgain();
    void ANewFolderIsItsOwnersAlone();
    void AnOldFolderKeepsItsPermissions();
};

void DataFolderTest::AnUnusableStoreIsRefusedUntouched_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes"); // Without any, the file is cut off at the offset.
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a database") << 0 << QByteArray(100, 'x') << "not a database";
    QTest::newRow("empty") << 0 << QByteArray() << "damaged";
    // 16384 is 4 * 4096, so this cut falls at the same byte where the next row starts to
    // overwrite. In both, the file's header stays intact and does not give the damage away.
    QTest::newRow("cut off") << 16384 << QByteArray() << "malformed";
    QTest::newRow("a table overwritten") << 4 * 4096 << QByteArray(4096, 'x') << "damaged";
    // SQLite keeps the user version in bytes 60 to 63 of the file, highest byte first. Writing 99
    // to byte 63 makes the version 99 as long as the three bytes before it are zero.
    QTest::newRow("newer schema") << 63 << QByteArray(1, 99) << "newer version";
}

void DataFolderTest::AnUnusableStoreIsRefusedUntouched()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestHost host;
    host.Stop();
    QFile file(StorePath(host));
    // Unbuffered, because the file stays open while the snapshot and the start read it: buffered
    // bytes might not have reached it by then. Opening for reading and writing keeps the rest of
    // the content.
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QVERIFY(bytes.isEmpty() ? file.resize(offset) : file.seek(offset) && file.write(bytes) > 0);

    const auto before = FilesIn(host.options.dataDir);
    const QString error = ErrorOfStart(host.options);
    // The reason has to fit on one line and name the store's full path.
    QVERIFY2(error.contains(StorePath(host)) && error.contains(reason) && !error.contains('\n'), qPrintable(error));
    // The folder also holds the lock and the log, so a refused start may not leave a lock behind
    // or add a line to the log.
    QVERIFY(FilesIn(host.options.dataDir) == before);
}

void DataFolderTest::AStoreThatLacksWhatIsReadIsRefusedUntouched_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named");
    // These changes go through SQL and leave a sound database, so an integrity check alone would
    // not find them. The start has to compare the tables, columns and rows with what it reads.
    QTest::newRow("a table") << "DROP TABLE first_card_person"
                             << "lacks the table first_card_person";
    QTest::newRow("the table of changes") << "DROP TABLE change_under_way"
                                          << "lacks the table change_under_way";
    QTest::newRow("the table of the rules saved last") << "DROP TABLE anti_passback_saved_last"
                                                       << "lacks the table anti_passback_saved_last";
    QTest::newRow("a column") << "ALTER TABLE person DROP COLUMN telephone"
                              << "lacks the column telephone of the table person";
    // The message calls a missing view a table too.
    QTest::newRow("a view") << "DROP VIEW template_use"
                            << "lacks the table template_use";
    // The schema is complete in this row and the next, and only a value is wrong. Both rely on the
    // test site having a device 1, as an UPDATE that matches no row would change nothing and the
    // start would succeed.
    QTest::newRow("a device of no kind") << "UPDATE device SET kind = 99 WHERE id = 1"
                                         << "the device 1 has the kind 99, which this program does not know";
    QTest::newRow("a device of a kind in words") << "UPDATE device SET kind = 'qrv' WHERE id = 1"
                                                 << "the device 1 has the kind 'qrv'";
}

void DataFolderTest::AStoreThatLacksWhatIsReadIsRefusedUntouched()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    TestHost host;
    host.Stop();
    // The connection is a temporary that closes at the end of this statement, so the change is
    // complete before the snapshot is taken.
    SQLite::Database(StorePath(host).toStdString(), SQLite::OPEN_READWRITE).exec(change.toStdString());

    const auto before = FilesIn(host.options.dataDir);
    const QString error = ErrorOfStart(host.options);
    QVERIFY2(error.contains(StorePath(host)) && error.contains(named) && !error.contains('\n'), qPrintable(error));
    QVERIFY(FilesIn(host.options.dataDir) == before);
}

void DataFolderTest::AStoreThatItsUserMayNotUseIsRefusedSayingWhy_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("problem");
    QTest::newRow("read alone") << int(QFileDevice::ReadOwner)
                                << "its user may read it but not write it, so no change could be stored";
    QTest::newRow("not read") << int(QFileDevice::WriteOwner) << "its user may not read it";
}

void DataFolderTest::AStoreThatItsUserMayNotUseIsRefusedSayingWhy()
{
    QFETCH(int, permissions);
    QFETCH(QString, problem);
    TestHost host;
    host.Stop();
    QVERIFY(QFile::setPermissions(StorePath(host), QFileDevice::Permissions(permissions)));

    QString error;
    {
        // Root could open the store whatever its permissions are, and no refusal would come. The
        // block ends right after the start, so the rest of the test has its rights back.
        const AsAnyUser asAnyUser;
        error = ErrorOfStart(host.options);
    }
    QCOMPARE(error, "Cannot use the store " + StorePath(host) + ": " + problem);
}

void DataFolderTest::AFullDiskIsNamedAsTheCause()
{
    TestHost host;
    // Atomic, so that the counts hold even if the trouble is reported from another thread.
    std::atomic<int> full = 0;
    std::atomic<int> other = 0;
    host.options.onStoreTrouble = [&](StandIn::Host::StoreTrouble trouble) {
        ++(trouble == StandIn::Host::StoreTrouble::DiskFull ? full : other);
    };
    // The running host was started before the callback was set, so it takes a restart to hand it
    // over.
    host.Restart();
    host->FillStoreDisk();

    // Until a write needs a page that the file can no longer take.
    bool refused = false;
    // The limit ends the loop if the store never refuses. Names of 200 letters fill pages quickly,
    // so a new page is soon needed.
    for (int round = 0; round < 10'000 && !refused; ++round) {
        const uint32_t id = host->Rules().GetTableKeyValue(Tolvane::MultiCardUserGroupTable);
        refused = host->Rules().AddMultiCardUserGroup(MakeGroup(id, QString(200, 'G'), {1, 2, 3})) != Tolvane::ResultOk;
    }
    QVERIFY(refused);
    // One refused write gives exactly one notice, and it names the full disk and no other trouble.
    QCOMPARE(full.load(), 1);
    QCOMPARE(other.load(), 0);
}

void DataFolderTest::AFolderInUseIsRefusedUntouched()
{
    TestHost host;
    const auto before = FilesIn(host.options.dataDir);
    QVERIFY(ErrorOfStart(host.options).contains("in use"));
    QVERIFY(FilesIn(host.options.dataDir) == before);
    // The failed start must not replace or clear the instance that the running host provides to
    // the whole process.
    QCOMPARE(Tolvane::RightManagerAnalyse::GetInstance(), &host->Rules());

    // The store itself serves as a path that is a file. Given as the data folder it is named
    // directly, and given as the parent of one it is named as the reason why the folder below
    // cannot be made.
    QVERIFY(
        ErrorOfStart({StorePath(host), {}, OSTREL_TEST_SITE}).endsWith(StorePath(host) + " is a file, not a folder"));
    QVERIFY(ErrorOfStart({StorePath(host) + "/below", {}, OSTREL_TEST_SITE})
                .endsWith("cannot be made, since " + StorePath(host) + " is a file"));
}

void DataFolderTest::ALockThatNamesNoLivingCopyIsTakenOver_data()
{
    QProcess ended;
    ended.start("true", QStringList());
    ended.waitForStarted();
    // Must be read before the wait below, since QProcess answers 0 once the process has finished.
    // The wait also reaps the process, so its id no longer stands for anything that runs.
    const qint64 endedId = ended.processId();
    ended.waitForFinished();
    const QByteArray machine = QSysInfo::machineHostName().toUtf8();

    // What a power cut between the lock's creation and its first write leaves, and what else may be found there.
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "which could not be read: it is empty";
    // 1 << 20 is 1,048,576 bytes, far beyond the limit of 4,096 that the message names.
    QTest::newRow("junk") << QByteArray(1 << 20, 'j') << "which could not be read: it has more than 4,096 bytes";
    QTest::newRow("no process") << QByteArray("none\nDataFolderTest\n") << "which could not be read: it names no";
    QTest::newRow("a link to nothing") << QByteArray("->nowhere") << "which could not be read: it leads nowhere";
    QTest::newRow("a link to a device") << QByteArray("->/dev/zero") << "it is not a regular file";
    QTest::newRow("a folder") << QByteArray("folder") << "it is not a regular file";
    QTest::newRow("a FIFO") << QByteArray("fifo") << "it is not a regular file";
    // The lock's lines hold the process id, the program's name and the machine. The machine has to
    // be this one, as an id from another machine cannot be looked up here.
    QTest::newRow("a process that has ended")
        << QByteArray::number(endedId) + "\nDataFolderTest\n" + machine + '\n'
        << "of process " + QString::number(endedId) + ", which no longer runs this program";
}

void DataFolderTest::ALockThatNamesNoLivingCopyIsTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(QString, reason);
    TestHost host;
    host.Stop();
    // Accepts both a lock that stopping the host left behind and one that is already gone. The
    // path must be free, or making a FIFO, folder or link there would fail.
    QVERIFY(QFile::remove(LockPath(host)) || !QFileInfo::exists(LockPath(host)));
    QVERIFY(Make(LockPath(host), lock));

    host.Restart();
    const QString log = LogOf(host);
    QVERIFY2(log.contains("Took over the lock " + LockPath(host)), qPrintable(log));
    QVERIFY2(log.contains(reason), qPrintable(log));
    QFile taken(LockPath(host));
    QVERIFY(taken.open(QIODevice::ReadOnly));
    // The first line now holds this process's id, so the old entry was really replaced and not
    // just ignored.
    QCOMPARE(taken.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

void DataFolderTest::ALockThatIsNotTakenOverNamesWhy_data()
{
    const QByteArray machine = QSysInfo::machineHostName().toUtf8();

    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QString>("refusal"); // Empty when the lock is taken over.
    // The test's own process runs this very program, so its id stands for a living copy.
    QTest::newRow("a living copy") << QByteArray::number(QCoreApplication::applicationPid()) + "\nDataFolderTest\n"
                                          + machine + '\n'
                                   << "is in use by another running copy of this program, process "
                                          + QString::number(QCoreApplication::applicationPid());
    // Another program's process that runs is not a copy of this one.
    QTest::newRow("a process of another program") << "%other\nDataFolderTest\n" + machine + '\n' << "";
    QTest::newRow("another machine") << QByteArray("4242\nDataFolderTest\nelsewhere.example\n")
                                     << "is in use by process 4242 on the machine elsewhere.example. Once no copy of "
                                        "this program uses the folder, delete ";
    // "full folder" and "unreadable", like "%other" above, are words that the test itself resolves
    // before it calls Make. An empty folder, in contrast, is taken over.
    QTest::newRow("a folder that is not empty") << QByteArray("full folder") << "is a folder that is not empty";
    QTest::newRow("another user's") << QByteArray("unreadable") << "cannot be read: its user may not read it";
}

void DataFolderTest::ALockThatIsNotTakenOverNamesWhy()
{
    QFETCH(QByteArray, lock);
    QFETCH(QString, refusal);
    TestHost host;
    host.Stop();
    QProcess other;
    // The process is started here and not with the table, so that it surely lives while this row
    // runs. Its id then takes the place of "%other" in the lock's first line.
    if (lock.startsWith("%other")) {
        other.start("sleep", {"60"});
        QVERIFY(other.waitForStarted());
        lock.replace("%other", QByteArray::number(other.processId()));
    }
    // Runs even when a failed check returns early, so no sleeping process outlives the test. In
    // rows that started none, both calls do nothing.
    const auto stopOther = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });
    if (lock == "full folder")
        QVERIFY(Make(LockPath(host), "folder") && Make(LockPath(host) + "/inside", "text"));
    else if (lock == "unreadable")
        QVERIFY(Make(LockPath(host), "junk") && QFile::setPermissions(LockPath(host), {}));
    else
        QVERIFY(Make(LockPath(host), lock));

    QString error;
    {
        const AsAnyUser asAnyUser;
        error = ErrorOfStart(host.options);
    }
    // Every text contains the empty string, so the first condition proves nothing for the row that
    // expects a takeover. The last one does: the error must be empty exactly when no refusal is
    // expected.
    QVERIFY2(error.contains(refusal) && !error.contains('\n') && error.isEmpty() == refusal.isEmpty(),
             qPrintable(error));
    if (refusal.isEmpty())
        QVERIFY(LogOf(host).contains("which no longer runs this program"));
    else
        QVERIFY(QFileInfo(LockPath(host)).exists());
}

void DataFolderTest::AKilledProgramLosesNoAcknowledgedWrite()
{
    TestHost host;
    // Each round goes on with the folder that the last one left, so the groups add up. Each
    // restart also has to cope with whatever a killed process leaves behind, as the writer never
    // gets to shut down.
    for (int round = 0; round < 3; ++round) {
        host.Stop();
        const uint32_t acknowledged = KillWriter(host.options.dataDir);
        QVERIFY(acknowledged > 0);
        host.Restart();

        std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
        host->Rules().GetMultiCardUserGroup(groups);
        // Not an equality: the writer may die after a group is stored but before its id is
        // printed. With 30 as the last id read, 31 groups are fine and 29 mean a lost write. This
        // counts on ids that start at 1 and leave no gaps.
        QVERIFY(groups.size() >= acknowledged);
        // A group with fewer members would mean that a write was stored only in part.
        for (const auto& group : groups)
            QCOMPARE(group.memberCount, 3);
        SQLite::Database bare(StorePath(host).toStdString());
        QCOMPARE(bare.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
}

void DataFolderTest::ADamagedControllerFailsAndIsNotOverwritten_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("cutShort"); // Else it claims more than it holds.
    QTest::newRow("settings cut short") << "state" << true;
    QTest::newRow("settings that claim more than they hold") << "state" << false;
    QTest::newRow("records that claim more than they hold") << "records" << false;
}

void DataFolderTest::ADamagedControllerFailsAndIsNotOverwritten()
{
    QFETCH(QString, suffix);
    QFETCH(bool, cutShort);
    TestHost host;
    StandIn::Controller& gate = host->ControllerOf(TestSite::MainGate);
    gate.Alter([](auto& state) { state.passCounterClears = 1; });
    gate.AddRecords({});
    QFile file(host.options.dataDir + "/controllers/1." + suffix);
    // One missing byte has to be enough for the file to count as damaged.
    QVERIFY(cutShort ? file.resize(file.size() - 1) : WriteOverclaimingControllerFile(file.fileName()));
    const auto before = FilesIn(host.options.dataDir + "/controllers");

    Recorder recorder(host);
    if (suffix == "state") {
        host->Data().SetOpenDoorRoute(TestSite::MainGate, 0, {});
        QCOMPARE(recorder.TakeLines(), QStringList("1162 1 failed"));
        // The failed command must not show up in the controller's state in memory either.
        QVERIFY(gate.State().doors.empty());
    } else {
        QVERIFY(host->Data().StartDrawCardRec(TestSite::MainGate, 0, 1000));
        QCOMPARE(recorder.TakeLines(), QStringList("1176 1 failed"));
        // Adding records to a file that could not be loaded has to throw, since saving them would
        // replace what may still be rescued from it.
        QVERIFY_EXCEPTION_THROWN(gate.AddRecords({}), std::runtime_error);
    }
    QVERIFY(FilesIn(host.options.dataDir + "/controllers") == before);
}

void DataFolderTest::AControllerFileThatIsNoFileOrPassesItsCapIsRefusedUnread_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("problem");
    // Before, a FIFO held the controller's thread in open() for ever, and a device or a sparse file filled the memory.
    QTest::newRow("settings, a FIFO") << "state" << QByteArray("fifo") << "it is not a regular file";
    QTest::newRow("records, a FIFO") << "records" << QByteArray("fifo") << "it is not a regular file";
    QTest::newRow("settings, a link to a device") << "state" << QByteArray("->/dev/zero") << "it is not a regular file";
    QTest::newRow("records, a link to a device")
        << "records" << QByteArray("->/dev/zero") << "it is not a regular file";
    // The sparse file has 3,221,225,472 bytes, which passes both caps, so the same kind serves for
    // the settings and for the records.
    QTest::newRow("settings, sparse") << "state" << QByteArray("sparse")
                                      << "it has more than 67,108,864 bytes, the most that it may have";
    QTest::newRow("records, sparse") << "records" << QByteArray("sparse")
                                     << "it has more than 268,435,456 bytes, the most that it may have";
}

void DataFolderTest::AControllerFileThatIsNoFileOrPassesItsCapIsRefusedUnread()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, kind);
    QFETCH(QString, problem);
    TestHost host;
    StandIn::Controller& gate = host->ControllerOf(TestSite::MainGate);
    gate.Alter([](auto& state) { state.passCounterClears = 1; });
    gate.AddRecords({});
    const QString path = host.options.dataDir + "/controllers/1." + suffix;
    QVERIFY(QFile::remove(path) || !QFileInfo::exists(path));
    QVERIFY(Make(path, kind));

    Recorder recorder(host);
    if (suffix == "state") {
        host->Data().SetOpenDoorRoute(TestSite::MainGate, 0, {});
        QCOMPARE(recorder.TakeLines(), QStringList("1162 1 failed"));
    } else {
        QVERIFY(host->Data().StartDrawCardRec(TestSite::MainGate, 0, 1000));
        QCOMPARE(recorder.TakeLines(), QStringList("1176 1 failed"));
    }
    const QString line = "Cannot load the controller's file " + path + ": " + problem;
    // The recorded line only says that the command failed; the cause stands in the log alone.
    QVERIFY2(LogOf(host).contains(line), qPrintable(LogOf(host)));
}

void DataFolderTest::ALostStoreIsRefusedUntouched_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("moved away") << false;
    QTest::newRow("a link to nowhere") << true;
}

void DataFolderTest::ALostStoreIsRefusedUntouched()
{
    QFETCH(bool, linked);
    TestHost host;
    // Leaves a controller's file in the folder, so that it differs from a new one in which a
    // missing store would be normal. The value also shows at the end whether the old data came
    // back.
    host->ControllerOf(TestSite::MainGate).Alter([](auto& state) { state.passCounterClears = 1; });
    host.Stop();
    const QString elsewhere = host.folder.filePath("moved.db");
    QVERIFY(QFile::rename(StorePath(host), elsewhere));
    if (linked)
        QVERIFY(QFile::link(host.folder.filePath("unplugged/store.db"), StorePath(host)));

    const auto before = FilesIn(host.options.dataDir);
    const QString error = ErrorOfStart(host.options);
    QVERIFY2(error.contains(StorePath(host)) && error.contains("missing") && !error.contains('\n'), qPrintable(error));
    QVERIFY(FilesIn(host.options.dataDir) == before);
    // The snapshots skip a link that leads nowhere, so this checks that it was neither removed nor
    // replaced by a new store.
    QCOMPARE(QFileInfo(StorePath(host)).isSymLink(), linked);

    // Without a link there is nothing to remove and the failure is fine. With one, it must go
    // before the store can take its place again.
    QVERIFY(QFile::remove(StorePath(host)) || !linked);
    QVERIFY(QFile::rename(elsewhere, StorePath(host)));
    host.Restart();
    QCOMPARE(host->ControllerOf(TestSite::MainGate).State().passCounterClears, 1);
}

void DataFolderTest::ASetUpThatWasCutOffIsDoneAgain()
{
    TestHost host;
    host->ControllerOf(TestSite::MainGate).Alter([](auto& state) { state.passCounterClears = 1; });
    host.Stop();
    // As if the program had died while moving the new site in, before the store.
    QVERIFY(QDir(host.options.dataDir).mkdir(".unfinished-site"));
    QVERIFY(QFile::rename(StorePath(host), host.options.dataDir + "/.unfinished-site/" + StandIn::Store::FileName));

    host.Restart();
    // Back to 0 although the controller's file was still in place: what a cut-off set-up has
    // already moved in is discarded, not kept beside a new store.
    QCOMPARE(host->ControllerOf(TestSite::MainGate).State().passCounterClears, 0);
    QVERIFY(!QFileInfo::exists(host.options.dataDir + "/.unfinished-site"));
}

void DataFolderTest::ANewFolderIsItsOwnersAlone()
{
    TestHost host;
    host->ControllerOf(TestSite::MainGate).Alter([](auto& state) { state.passCounterClears = 1; });
    // Together with the change above, this makes the host write both a controller's file and the
    // store. The host is left running, because SQLite normally deletes the -wal file when the last
    // connection closes.
    QCOMPARE(host->Data().SetDoorTimeTemplates(TestSite::Door(TestSite::MainGate, 0), 1, 0, 0, 0, 0), 0);

    QStringList files;
    for (QDirIterator entries(host.options.dataDir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QFileInfo entry(entries.next());
        const int wanted = entry.isDir() ? 0700 : 0600;
        QVERIFY2(ModeOf(entry.filePath()) == wanted, qPrintable(entry.filePath()));
        files << entry.fileName();
    }
    QCOMPARE(ModeOf(host.options.dataDir), 0700);
    // The loop above would also pass over an empty folder, so this makes sure that the files that
    // matter were among those checked.
    for (const char* name : {"store.db-wal", "ostrel.lock", "ostrel.log", "1.state"})
        QVERIFY2(files.contains(name), name);
}

void DataFolderTest::AnOldFolderKeepsItsPermissions()
{
    TestHost host;
    host->ControllerOf(TestSite::MainGate).Alter([](auto& held) { held.passCounterClears = 1; });
    host.Stop();
    const QString state = host.options.dataDir + "/controllers/1.state";
    // Both modes are wider than the 0700 and 0600 that a new folder gets, so tightening them at
    // the start or at the next save would show.
    for (const auto& [path, mode] : {std::pair{host.options.dataDir, 0755}, {state, 0644}})
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);

    host.Restart();
    // A value other than the first, so that the settings really change and have to be saved again
    // under the old mode.
    host->ControllerOf(TestSite::MainGate).Alter([](auto& held) { held.passCounterClears = 2; });
    QCOMPARE(ModeOf(host.options.dataDir), 0755);
    QCOMPARE(ModeOf(state), 0644);
}

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Has to come before qExec, which would reject the option as unknown. Without arguments
    // value(1) is an empty string, so a plain run goes on to the tests.
    if (QCoreApplication::arguments().value(1) == WriterOption)
        return WriteUntilKilled(QCoreApplication::arguments().value(2));

    DataFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DataFolderTest.moc"
