#include "TestHost.h"
#include "store/Store.h"
#include "support/DamagedFiles.h"

#include <QDirIterator>
#include <QProcess>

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

int ModeOf(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : 0;
}

/// Without SQLite's shared-memory file, which every reader writes to.
QMap<QString, QByteArray> FilesIn(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (!file.fileName().endsWith("-shm") && file.open(QIODevice::ReadOnly))
            contents[file.fileName()] = file.readAll();
    }
    return contents;
}

/// Lets the permissions of files hold for this thread while it lives, as they do for every user but root.
class AsAnyUser
{
public:
    AsAnyUser()
    {
        if (::geteuid() != 0 || syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_lowered = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~AsAnyUser()
    {
        if (m_lowered)
            syscall(SYS_capset, &m_header, m_saved);
    }
    AsAnyUser(const AsAnyUser&) = delete;
    AsAnyUser& operator=(const AsAnyUser&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
};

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
    return QByteArray(output + writer.readAll()).trimmed().split('\n').last().toUInt();
}

} // namespace

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void AnUnusableStoreIsRefusedUntouched_data();
    void AnUnusableStoreIsRefusedUntouched();
    void AStoreThatLacksWhatIsReadIsRefusedUntouched_data();
    void AStoreThatLacksWhatIsReadIsRefusedUntouched();
    void AFolderInUseIsRefusedUntouched();
    void AStoreThatMayOnlyBeReadIsRefused();
    void AFullDiskIsNamedAsTheCause();
    void AKilledProgramLosesNoAcknowledgedWrite();
    void ADamagedControllerFailsAndIsNotOverwritten_data();
    void ADamagedControllerFailsAndIsNotOverwritten();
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
    QTest::newRow("cut off") << 16384 << QByteArray() << "malformed";
    QTest::newRow("a table overwritten") << 4 * 4096 << QByteArray(4096, 'x') << "damaged";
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
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QVERIFY(bytes.isEmpty() ? file.resize(offset) : file.seek(offset) && file.write(bytes) > 0);

    const auto before = FilesIn(host.options.dataDir);
    const QString error = ErrorOfStart(host.options);
    QVERIFY2(error.contains(StorePath(host)) && error.contains(reason) && !error.contains('\n'), qPrintable(error));
    QVERIFY(FilesIn(host.options.dataDir) == before);
}

void DataFolderTest::AStoreThatLacksWhatIsReadIsRefusedUntouched_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named");
    QTest::newRow("a table") << "DROP TABLE first_card_person"
                             << "lacks the table first_card_person";
    QTest::newRow("the table of changes") << "DROP TABLE change_under_way"
                                          << "lacks the table change_under_way";
    QTest::newRow("the table of the rules saved last") << "DROP TABLE anti_passback_saved_last"
                                                       << "lacks the table anti_passback_saved_last";
    QTest::newRow("a column") << "ALTER TABLE person DROP COLUMN telephone"
                              << "lacks the column telephone of the table person";
    QTest::newRow("a view") << "DROP VIEW template_use"
                            << "lacks the table template_use";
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
    SQLite::Database(StorePath(host).toStdString(), SQLite::OPEN_READWRITE).exec(change.toStdString());

    const auto before = FilesIn(host.options.dataDir);
    const QString error = ErrorOfStart(host.options);
    QVERIFY2(error.contains(StorePath(host)) && error.contains(named) && !error.contains('\n'), qPrintable(error));
    QVERIFY(FilesIn(host.options.dataDir) == before);
}

void DataFolderTest::AStoreThatMayOnlyBeReadIsRefused()
{
    TestHost host;
    host.Stop();
    QVERIFY(QFile::setPermissions(StorePath(host), QFileDevice::ReadOwner));

    QString error;
    {
        const AsAnyUser asAnyUser;
        error = ErrorOfStart(host.options);
    }
    QVERIFY2(error.contains(StorePath(host)) && error.contains("may read it but not write it") && !error.contains('\n'),
             qPrintable(error));
}

void DataFolderTest::AFullDiskIsNamedAsTheCause()
{
    TestHost host;
    std::atomic<int> full = 0;
    std::atomic<int> other = 0;
    host.options.onStoreTrouble = [&](StandIn::Host::StoreTrouble trouble) {
        ++(trouble == StandIn::Host::StoreTrouble::DiskFull ? full : other);
    };
    host.Restart();
    host->FillStoreDisk();

    // Until a write needs a page that the file can no longer take.
    bool refused = false;
    for (int round = 0; round < 10'000 && !refused; ++round) {
        const uint32_t id = host->Rules().GetTableKeyValue(Tolvane::MultiCardUserGroupTable);
        refused = host->Rules().AddMultiCardUserGroup(MakeGroup(id, QString(200, 'G'), {1, 2, 3})) != Tolvane::ResultOk;
    }
    QVERIFY(refused);
    QCOMPARE(full.load(), 1);
    QCOMPARE(other.load(), 0);
}

void DataFolderTest::AFolderInUseIsRefusedUntouched()
{
    TestHost host;
    const auto before = FilesIn(host.options.dataDir);
    QVERIFY(ErrorOfStart(host.options).contains("in use"));
    QVERIFY(FilesIn(host.options.dataDir) == before);
    QCOMPARE(Tolvane::RightManagerAnalyse::GetInstance(), &host->Rules());

    QVERIFY(
        ErrorOfStart({StorePath(host), {}, OSTREL_TEST_SITE}).endsWith(StorePath(host) + " is a file, not a folder"));
    QVERIFY(ErrorOfStart({StorePath(host) + "/below", {}, OSTREL_TEST_SITE})
                .endsWith("cannot be made, since " + StorePath(host) + " is a file"));
}

void DataFolderTest::AKilledProgramLosesNoAcknowledgedWrite()
{
    TestHost host;
    for (int round = 0; round < 3; ++round) {
        host.Stop();
        const uint32_t acknowledged = KillWriter(host.options.dataDir);
        QVERIFY(acknowledged > 0);
        host.Restart();

        std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
        host->Rules().GetMultiCardUserGroup(groups);
        QVERIFY(groups.size() >= acknowledged);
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
    QVERIFY(cutShort ? file.resize(file.size() - 1) : WriteOverclaimingControllerFile(file.fileName()));
    const auto before = FilesIn(host.options.dataDir + "/controllers");

    Recorder recorder(host);
    if (suffix == "state") {
        host->Data().SetOpenDoorRoute(TestSite::MainGate, 0, {});
        QCOMPARE(recorder.TakeLines(), QStringList("1162 1 failed"));
        QVERIFY(gate.State().doors.empty());
    } else {
        QVERIFY(host->Data().StartDrawCardRec(TestSite::MainGate, 0, 1000));
        QCOMPARE(recorder.TakeLines(), QStringList("1176 1 failed"));
        QVERIFY_EXCEPTION_THROWN(gate.AddRecords({}), std::runtime_error);
    }
    QVERIFY(FilesIn(host.options.dataDir + "/controllers") == before);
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
    QCOMPARE(QFileInfo(StorePath(host)).isSymLink(), linked);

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
    QCOMPARE(host->ControllerOf(TestSite::MainGate).State().passCounterClears, 0);
    QVERIFY(!QFileInfo::exists(host.options.dataDir + "/.unfinished-site"));
}

void DataFolderTest::ANewFolderIsItsOwnersAlone()
{
    TestHost host;
    host->ControllerOf(TestSite::MainGate).Alter([](auto& state) { state.passCounterClears = 1; });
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
    for (const char* name : {"store.db-wal", "ostrel.lock", "ostrel.log", "1.state"})
        QVERIFY2(files.contains(name), name);
}

void DataFolderTest::AnOldFolderKeepsItsPermissions()
{
    TestHost host;
    host->ControllerOf(TestSite::MainGate).Alter([](auto& held) { held.passCounterClears = 1; });
    host.Stop();
    const QString state = host.options.dataDir + "/controllers/1.state";
    for (const auto& [path, mode] : {std::pair{host.options.dataDir, 0755}, {state, 0644}})
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);

    host.Restart();
    host->ControllerOf(TestSite::MainGate).Alter([](auto& held) { held.passCounterClears = 2; });
    QCOMPARE(ModeOf(host.options.dataDir), 0755);
    QCOMPARE(ModeOf(state), 0644);
}

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (QCoreApplication::arguments().value(1) == WriterOption)
        return WriteUntilKilled(QCoreApplication::arguments().value(2));

    DataFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DataFolderTest.moc"
