/*
 * Runs in two roles, chosen by an environment variable: as the tests, or as the child that one of
 * the tests has started to make a single change and die in the middle. A Crash starts such a child
 * on a temporary folder of its own and tells whether it died or completed. The folder is then
 * opened again, the module is started on it as at the next start, and the store, the controller's
 * bytes and the page's rows are compared with those of an undisturbed run. The later tests die at
 * one chosen operation and alter the journal, the controller or the device list before that start.
 */
#include "Changes.h"
#include "Snapshots.h"
#include "changes/ControllerRollback.h"
#include "changes/RuleBytes.h"
#include "changes/WayBackRecord.h"
#include "shell/COstrelWidget.h"
#include "shell/PeerPluginRegistry.h"
#include "store/Database.h"
#include "util/DiskWrites.h"

#include <QApplication>
#include <QProcess>

#include <unistd.h>

#include <atomic>
#include <map>
#include <set>

// Each change is ended, in a child process that exits on the spot, just before its first file operation, then on a
// fresh folder just before its second, and so on until it completes. Whatever the store then holds, the next start
// must leave the controller holding the same, and say so.

namespace {

/// Tells the program that it is the child, which changes and ends: "<change> <n> <folder>".
constexpr auto ChildVariable = "OSTREL_CRASH_CHILD";
// The exit codes by which a child reports to Crash::Ended(). Any code other than Completed and
// Ended, ChildFailed among them, fails the test.
enum ChildExit { Completed = 0, Ended = 75, ChildFailed = 76 };
/// Children that run side by side.
constexpr int Batch = 4;

// Prompts are compared with this as whole strings, so the wording must match the module's notice
// to the letter.
QString BroughtBackNotice(const QString& controllers)
{
    return QString("Changes were left under way, by an end of the program or by a controller that did not answer. "
                   "These controllers have been given what the lists show again: %1.")
        .arg(controllers);
}

// What a test can see of one state: Judge() compares the state after a start with the one before
// the change and the one after it.
struct Outcome
{
    // Compared as a whole, so the order of the entries counts too.
    QStringList settings;
    QByteArray controller;
    QStringList rows; ///< Of a new page.
};

Outcome Look(HostFixture& host, const Change& change)
{
    // Work still pending from an earlier step would otherwise show in one part of the outcome and
    // not in another.
    host.Settle();
    const std::unique_ptr<QWidget> page = change.makePage();
    Show(page.get());
    host.Settle();
    return {StoredSettings(host), ControllerMemory(host, TestSite::MainGate), ShownRows(page.get())};
}

/// Ends the process just before the n-th file operation in the folder: a write to the store, or a controller's file.
void EndBefore(int n, const QString& folder)
{
    // One counter for both probes, so that store writes and file flushes are numbered in a single
    // sequence. With n = 3, two operations go through and the process ends before the third.
    static std::atomic<int> reached = 0;
    // _exit() runs no destructors and no exit handlers, so nothing is tidied up or written out on
    // the way, just as in a crash.
    const auto count = [n] {
        if (++reached == n)
            ::_exit(Ended);
    };
    StandIn::Database::SetCommitProbe(count);
    // Of a file's steps only the flush counts, so that one written file is not counted several
    // times. The added slash keeps out a sibling folder whose name merely begins the same, such as
    // "data2" beside "data".
    DiskWrites::SetProbe([=](DiskWrites::Step step, int /*descriptor*/, const QString& path) {
        if (step == DiskWrites::Step::Flush && path.startsWith(folder + '/'))
            count();
    });
}

// Opens the folder, brings about the starting point, and only then arms the probes and performs
// the change. Reached from main() alone.
int RunChild()
{
    // For example "3 7 /tmp/x" asks for the change at index 3, an end before operation 7, and the
    // folder /tmp/x.
    const QStringList arguments = qEnvironmentVariable(ChildVariable).split(' ');
    const Change& change = AllChanges().at(arguments.at(0).toInt());
    HostFixture host(OSTREL_TEST_SITE, arguments.at(2));
    host.AcceptAllPrompts();
    const std::unique_ptr<QWidget> page = change.makePage();
    Show(page.get());
    change.prepare(host, page.get());
    host.Settle();
    // A crash from a wrong starting point would prove nothing, so the parent is told by the exit
    // code.
    if (QTest::currentTestFailed())
        return ChildFailed;

    // Armed after the preparation has settled: otherwise its file operations would be counted, and
    // n would no longer refer to the change.
    EndBefore(arguments.at(1).toInt(), host.Path("data"));
    change.perform(host, page.get());
    // Operations that the change leaves for later count as well. The exit that follows skips the
    // destructors of the page and the host, so nothing they might write is counted or reaches the
    // folder.
    host.Settle();
    ::_exit(Completed);
}

// Called from an initializer of RunningModule, so that the registry is filled before the module's
// constructor receives it. The pointer is to the caller's own registry.
const PeerPluginRegistry* PeersOf(HostFixture& host, PeerPluginRegistry& peers)
{
    peers.Add(host->Locator());
    return &peers;
}

/// A start as the client makes it, through the module's entry, which puts back what the last run left under way. The
/// module runs, with its page shown, until this goes.
class RunningModule
{
public:
    explicit RunningModule(HostFixture& host)
        : m_module(PeersOf(host, m_peers))
        , m_page(m_module.GetMainWidget())
    {
        // Shown and settled within the constructor, so that callers can take the prompts of the
        // start at once.
        Show(m_page.get());
        host.Settle();
    }

private:
    // The order of these members matters: the module is given a pointer to the registry and makes
    // the page, so the registry is constructed first and destroyed last, and the page goes before
    // the module.
    PeerPluginRegistry m_peers;
    OstrelUI::COstrelWidget m_module;
    std::unique_ptr<QWidget> m_page;
};

// Returns the prompts raised while the module ran. The module is gone when this returns, so what a
// test then looks at is what the start left behind.
QStringList StartModule(HostFixture& host)
{
    const RunningModule module(host);
    return host.TakePrompts();
}

// Returns the element of AllChanges() itself and not a copy, which IndexOf() depends on.
const Change& ChangeNamed(const QByteArray& name)
{
    const auto found = std::find_if(AllChanges().begin(), AllChanges().end(),
                                    [&](const Change& change) { return change.name == name; });
    // A misspelt name ends the whole run here instead of passing as a test without work.
    if (found == AllChanges().end())
        qFatal("There is no change \"%s\"", name.constData());
    return *found;
}

// The argument must be an element of AllChanges(), since the index comes from its address. The
// child is the same executable and finds the same change there. A name would not do in its place:
// "add first-card" holds a space, at which RunChild() splits.
int IndexOf(const Change& change)
{
    return int(&change - AllChanges().data());
}

// One child process together with the folder it works on. The constructor only starts it and
// Ended() waits for it, so several can run at once. The folder is removed with this object, which
// must therefore outlive every HostFixture opened on it.
class Crash
{
public:
    enum Client { WithJournal, WithoutJournal };

    Crash(int index, int n, Client client = WithJournal)
        : n(n)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildVariable, QString("%1 %2 %3").arg(index).arg(n).arg(m_folder.path()));
        // Set for both kinds of client, so that a value inherited from the surroundings does not
        // decide for the child.
        environment.insert("OSTREL_NO_JOURNAL", client == WithJournal ? "0" : "1");
        m_child.setProcessEnvironment(environment);
        // The child's error output appears in that of the tests, where it explains a failed child.
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start(QCoreApplication::applicationFilePath(), QStringList());
    }

    /// False when the change completed before its n-th file operation.
    bool Ended()
    {
        // The state is asked first because waitForFinished() also returns false for a process that
        // has already finished. A child that hangs for two minutes or is killed by a signal fails
        // the test.
        if ((m_child.state() != QProcess::NotRunning && !m_child.waitForFinished(120'000))
            || m_child.exitStatus() != QProcess::NormalExit)
            Fail(QString("The child that was to end before operation %1 did not exit").arg(n));
        // Within this class, Ended alone names the method, so the exit code needs the leading
        // colons.
        if (m_child.exitCode() != ::Ended && m_child.exitCode() != Completed)
            Fail(QString("The child that was to end before operation %1 failed").arg(n));
        return m_child.exitCode() == ::Ended;
    }

    QString Folder() const { return m_folder.path(); }

    const int n;

private:
    // Declared before the process and so destroyed after it: the destructor of QProcess kills a
    // child that still runs and waits for it, and only then does its folder go.
    QTemporaryDir m_folder;
    QProcess m_child;
};

/// The record in another form, as another program would have written it.
using Reshape = std::function<QByteArray(const ChangeUnderWay&)>;

/// Writes the journal's records anew in the same order, each reshaped.
void Rewrite(HostFixture& host, const std::vector<ChangeUnderWay>& changes, const Reshape& reshape)
{
    // All records are ended before the first is begun again, so that the journal never holds old
    // and new ones side by side. The ids in the caller's list are out of date afterwards, and it
    // must read the journal again before it rewrites once more.
    for (const ChangeUnderWay& change : changes)
        QCOMPARE(host->Journal().EndChange(change.id), 0);
    for (const ChangeUnderWay& change : changes)
        QVERIFY(host->Journal().BeginChange(change.deviceId, change.kind, reshape(change)) != 0);
}

// The lengths are written as 32-bit numbers ahead of what they count. One group with the numbers 1
// and 2 becomes 1, key, ruleId, count, 2, 1, 2. The group's own count is a field of its own, apart
// from the length of its numbers.
QDataStream& operator<<(QDataStream& stream, const std::vector<AcsDoorGroup_t>& groups)
{
    stream << quint32(groups.size());
    for (const AcsDoorGroup_t& group : groups) {
        stream << group.key << group.ruleId << group.count << quint32(group.numbers.size());
        for (const int32_t number : group.numbers)
            stream << number;
    }
    return stream;
}

// Reads the rule from today's record and writes its fields again, bare and in the order of the
// unmarked format. That order is the format: the bytes carry no names, so two fields exchanged
// here would be read as each other.
QByteArray EarlierRule(const QByteArray& record)
{
    const std::optional<AcsAntiPassBack_t> rule = RuleFromBytes<AcsAntiPassBack_t>(record);
    if (!rule)
        qFatal("The record of the rule cannot be read");
    QByteArray earlier;
    QDataStream stream(&earlier, QIODevice::WriteOnly);
    // Pins how Qt encodes strings and byte arrays, whichever Qt version the test is built with.
    stream.setVersion(QDataStream::Qt_5_12);
    stream << rule->nID << rule->nDeviceID << rule->strDeviceName << rule->strName << rule->nCentralIndex
           << rule->vecDoorGroup << rule->bEnable << rule->strRemark << rule->nResetTime << rule->nTimeTemplateID
           << rule->strTimeTemplateName << rule->nTimeTemplateIndex << rule->nDeviceLevel;
    return earlier;
}

/// The record in its kind's unmarked format, from before version 1: without the marker and the version.
QByteArray EarlierShape(const ChangeUnderWay& change)
{
    // A rule is decoded and encoded anew; the other kinds are converted field by field below.
    if (change.kind == "anti-passback")
        return EarlierRule(change.record);

    QDataStream fields(change.record);
    fields.setVersion(QDataStream::Qt_5_12);
    fields.skipRawData(4 + 2); // The marker and the version.
    QByteArray earlier;
    quint32 templateId = 0;
    // Plain decimal text: template 7 becomes "7", and in the next branch template 7 at place 3
    // becomes "7 3".
    if (change.kind == "template") {
        fields >> templateId;
        earlier = QByteArray::number(templateId);
    } else if (change.kind == "template place") {
        qint32 place = 0;
        fields >> templateId >> place;
        earlier = QByteArray::number(templateId) + ' ' + QByteArray::number(place);
    } else if (change.kind == "door") {
        // Binary in both formats, with the same fields in the same order. They are copied one at a
        // time, not as a block, so that the check at the end notices a field that was added or
        // dropped.
        QDataStream stream(&earlier, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_12);
        qint64 doorId = 0;
        qint32 doorNumber = 0;
        QByteArray replaced;
        std::array<quint32, 5 + 5> savedAndReplaced{};
        fields >> doorId >> doorNumber >> replaced;
        stream << doorId << doorNumber << replaced;
        for (quint32& id : savedAndReplaced) {
            fields >> id;
            stream << id;
        }
    } else {
        // A further kind of record needs a branch of its own before a change that writes it can be
        // listed in RecordsOfTheUnmarkedFormat_data().
        qFatal("The shape of the earlier records of \"%s\" is not written here", change.kind.c_str());
    }
    // The status catches a record that is too short, atEnd() one that has bytes left over.
    if (fields.status() != QDataStream::Ok || !fields.atEnd())
        qFatal("The record of \"%s\" does not hold the fields that it had", change.kind.c_str());
    return earlier;
}

// Overwrites the two version bytes behind the four of the marker and leaves the rest as it is.
// QDataStream writes big-endian, so version 2 becomes 00 02 at offsets 4 and 5. The caller's
// record is untouched, being passed by value.
QByteArray WithVersion(QByteArray record, quint16 version)
{
    QDataStream stream(&record, QIODevice::ReadWrite);
    stream.device()->seek(4);
    stream << version;
    return record;
}

// Starts the module on the folder a child left and checks that everything ended on one side: all
// as before the change, or all as after it. A failed check returns from here only, so the caller
// must ask whether the test has failed.
void Judge(const Change& change, const QString& folder, const Outcome& before, const Outcome& wanted,
           const Reshape& reshape)
{
    HostFixture host(OSTREL_TEST_SITE, folder);
    host.AcceptAllPrompts();
    std::vector<ChangeUnderWay> left;
    host->Journal().GetChangesUnderWay(left);

    // A kind that no code knows would never be put back.
    for (const ChangeUnderWay& underWay : left)
        QVERIFY2(WayBackKind::Named(underWay.kind), underWay.kind.c_str());
    if (reshape)
        Rewrite(host, left, reshape);
    // A notice is due only if some record is of a kind that reaches the controller; what concerns
    // the store alone is put back silently. The lookup cannot give null here, since the loop above
    // has checked each kind.
    const bool wasSent = std::any_of(left.begin(), left.end(), [](const ChangeUnderWay& change) {
        return WayBackKind::Named(change.kind)->reachesController;
    });
    // Read before the start, which may itself change the store.
    const bool wasStoredWhole = StoredSettings(host) == wanted.settings;
    const QStringList prompts = StartModule(host);
    // One notice names the controller once, however many records were left.
    QCOMPARE(prompts, wasSent ? QStringList{BroughtBackNotice("Main Gate")} : QStringList());
    host->Journal().GetChangesUnderWay(left);
    QVERIFY(left.empty());

    const Outcome after = Look(host, change);
    // The store decides which side is right. If it holds the change, the controller and the rows
    // must show it too; if not, both must be as before. Settings that match neither side fail.
    const bool isDone = after.settings == wanted.settings;
    QVERIFY2(isDone || !wasStoredWhole, "The start took back a change that the store held whole");
    QVERIFY2(isDone || after.settings == before.settings,
             qPrintable("The store holds neither what it held before nor the change:\n" + after.settings.join('\n')));
    const Outcome& expected = isDone ? wanted : before;
    QVERIFY2(after.controller == expected.controller, "The controller holds what the store does not");
    QCOMPARE(after.rows, expected.rows);
}

// Performs the change once undisturbed to learn both outcomes, then crashes it at operation 1, 2,
// 3 and so on until a child completes. The change's name comes from the current data row.
void EndAtEachOperation(const Reshape& reshape = {})
{
    QFETCH(QByteArray, name);
    const Change& change = ChangeNamed(name);
    const auto [before, wanted] = [&] {
        HostFixture host;
        host.AcceptAllPrompts();
        const std::unique_ptr<QWidget> page = change.makePage();
        Show(page.get());
        change.prepare(host, page.get());
        const Outcome untouched = Look(host, change);
        change.perform(host, page.get());
        return std::pair(untouched, Look(host, change));
    }();
    // If both outcomes had the same settings, Judge() could not tell a change that was taken back
    // from one that stands.
    QVERIFY(before.settings != wanted.settings);

    int next = 1;
    for (bool completed = false; !completed;) {
        // The whole batch is started before the first child is waited for, so its members run side
        // by side. The numbers go on from batch to batch: 1 to 4, then 5 to 8.
        std::vector<std::unique_ptr<Crash>> crashes(Batch);
        for (std::unique_ptr<Crash>& crash : crashes)
            crash = std::make_unique<Crash>(IndexOf(change), next++);
        for (const std::unique_ptr<Crash>& crash : crashes) {
            // The first child that completes the change shows that a change which ends leaves nothing to put back.
            const bool ended = crash->Ended();
            // Only the first child that completes is judged. With five operations, children 1 to 5
            // end early, 6 completes and is judged, and 7 and 8 are passed over. The message below
            // then names 6 - 1 = 5 operations.
            if (!ended && std::exchange(completed, true))
                continue;
            Judge(change, crash->Folder(), before, wanted, reshape);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString(ended ? "That was when it ended before file operation %1"
                                               : "That was after the change had completed in %1 file operations")
                                     .arg(ended ? crash->n : crash->n - 1)));
        }
    }
}

// Makes the rows "add first-card", "edit first-card" and so on. Each must be the name of a change,
// or ChangeNamed() ends the run.
void ListLives(const QByteArray& kind)
{
    QTest::addColumn<QByteArray>("name");
    for (const char* step : {"add ", "edit ", "switch ", "delete "})
        QTest::newRow(step + kind) << step + kind;
}

} // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, and a skip here skips
        // that one.
        if (qEnvironmentVariableIntValue("OSTREL_NO_JOURNAL") != 0)
            QSKIP("A client without the record of changes under way finds nothing to put back after a crash");
    }

    void AntiPassBack_data() { ListLives("anti-passback"); }
    void AntiPassBack() { EndAtEachOperation(); }
    void InterDoorLock_data()
    {
        ListLives("inter-door lock");
        for (const char* name : {"edit AB lock", "switch AB lock", "delete AB lock"})
            QTest::newRow(name) << QByteArray(name);
    }
    void InterDoorLock() { EndAtEachOperation(); }
    void FirstCard_data() { ListLives("first-card"); }
    void FirstCard() { EndAtEachOperation(); }
    void MultiCard_data()
    {
        ListLives("multi-card");
        QTest::newRow("edit user group of a rule") << QByteArray("edit user group of a rule");
    }
    void MultiCard() { EndAtEachOperation(); }

    void Template_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("edit template") << QByteArray("edit template");
        QTest::newRow("edit holiday of a held template") << QByteArray("edit holiday of a held template");
    }
    void Template() { EndAtEachOperation(); }

    void Door_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("save door") << QByteArray("save door");
    }
    void Door() { EndAtEachOperation(); }

    /// Among them every kind of record: the rule kinds share theirs.
    void RecordsOfTheUnmarkedFormat_data()
    {
        QTest::addColumn<QByteArray>("name");
        // To be listed in alphabetical order, because they are compared with the sorted contents
        // of a set.
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("add anti-passback")
            << QByteArray("add anti-passback") << QStringList{"anti-passback", "template place"};
        QTest::newRow("edit template") << QByteArray("edit template") << QStringList{"template"};
        QTest::newRow("save door") << QByteArray("save door") << QStringList{"door", "template place"};
    }
    void RecordsOfTheUnmarkedFormat()
    {
        QFETCH(QStringList, kinds);
        std::set<QString> reshaped;
        EndAtEachOperation([&](const ChangeUnderWay& change) {
            reshaped.insert(QString::fromStdString(change.kind));
            return EarlierShape(change);
        });
        // Shows that the crashes did leave each of these kinds behind, and no other, so that no
        // row passes without having reshaped what it is for.
        QCOMPARE(QStringList(reshaped.begin(), reshaped.end()), kinds);
    }

    void ARecordOfANewerVersionIsLeftForTheProgramThatReadsIt()
    {
        // After it has begun at the controller, which holds the switch that the store does not.
        Crash crash(IndexOf(ChangeNamed("switch anti-passback")), 3);
        QVERIFY(crash.Ended());
        HostFixture host(OSTREL_TEST_SITE, crash.Folder());
        host.AcceptAllPrompts();
        std::vector<ChangeUnderWay> written;
        host->Journal().GetChangesUnderWay(written);
        QVERIFY(!written.empty());
        // One version above the newest that this program writes.
        Rewrite(host, written,
                [](const ChangeUnderWay& change) { return WithVersion(change.record, RecordVersion + 1); });
        const QByteArray held = ControllerMemory(host, TestSite::MainGate);

        // The start says nothing, leaves the controller's bytes alone and keeps every record.
        QCOMPARE(StartModule(host), QStringList());
        QCOMPARE(ControllerMemory(host, TestSite::MainGate), held);
        std::vector<ChangeUnderWay> left;
        host->Journal().GetChangesUnderWay(left);
        QCOMPARE(left.size(), written.size());

        // The same record in this program's version is taken.
        host.Restart();
        Rewrite(host, left, [](const ChangeUnderWay& change) { return WithVersion(change.record, RecordVersion); });
        QCOMPARE(StartModule(host), QStringList{BroughtBackNotice("Main Gate")});
        QVERIFY(ControllerMemory(host, TestSite::MainGate) != held);
        host->Journal().GetChangesUnderWay(left);
        QVERIFY(left.empty());
    }

    /// A store that refuses to end the record of a first-card change that it holds whole leaves the record behind a
    /// later change of the rule, which a start must not take back.
    void AFirstCardRecordLeftBehindTakesNothingBackOfALaterChange()
    {
        const Change& add = ChangeNamed("add first-card");
        // The last end of the program before which the record stays: by then the store holds the whole change.
        std::unique_ptr<Crash> last;
        ChangeUnderWay record;
        // Tries every operation until a child completes. Each crash that left a "first-card store"
        // record replaces the one before, so the last one remains.
        for (int n = 1;; ++n) {
            auto crash = std::make_unique<Crash>(IndexOf(add), n);
            if (!crash->Ended())
                break;
            HostFixture host(OSTREL_TEST_SITE, crash->Folder());
            std::vector<ChangeUnderWay> left;
            host->Journal().GetChangesUnderWay(left);
            const auto found = std::find_if(left.begin(), left.end(), [](const ChangeUnderWay& change) {
                return change.kind == "first-card store";
            });
            if (found != left.end()) {
                record = *found;
                // Keeping the crash keeps its folder, which is opened again below.
                last = std::move(crash);
            }
        }
        QVERIFY(last);
        HostFixture host(OSTREL_TEST_SITE, last->Folder());
        host.AcceptAllPrompts();
        // Puts back and ends what the crash left, so that the later change begins from a settled
        // state.
        StartModule(host);
        {
            const std::unique_ptr<QWidget> page = add.makePage();
            Show(page.get());
            // Performed without its preparation, as the rule that was just added is there to be
            // switched.
            ChangeNamed("switch first-card").perform(host, page.get());
            host.Settle();
        }
        const Outcome switched = Look(host, add);

        host.Restart();
        // Enters the old record again by hand, as if the store had never ended it.
        QVERIFY(host->Journal().BeginChange(record.deviceId, record.kind, record.record) != 0);
        StartModule(host);
        const Outcome after = Look(host, add);
        QCOMPARE(after.settings, switched.settings);
        QVERIFY(after.controller == switched.controller);
    }

    /// Two inter-door locks on two controllers, deleted together: whatever the store still lists of each, its
    /// controller must hold the same after the next start, which names exactly the controllers that it gave it.
    void SeveralInterDoorLocksDeletedTogether()
    {
        const Change& change = ChangeNamed("delete several inter-door lock");
        const auto memories = [&](HostFixture& host) {
            std::map<int64_t, QByteArray> held;
            for (const int64_t deviceId : change.controllers)
                held[deviceId] = ControllerMemory(host, deviceId);
            return held;
        };
        const auto [before, wanted] = [&] {
            HostFixture host;
            host.AcceptAllPrompts();
            const std::unique_ptr<QWidget> page = change.makePage();
            Show(page.get());
            change.prepare(host, page.get());
            host.Settle();
            const auto untouched = memories(host);
            change.perform(host, page.get());
            host.Settle();
            return std::pair(untouched, memories(host));
        }();

        for (int n = 1;; ++n) {
            Crash crash(IndexOf(change), n);
            if (!crash.Ended())
                break;
            HostFixture host(OSTREL_TEST_SITE, crash.Folder());
            host.AcceptAllPrompts();
            std::vector<ChangeUnderWay> left;
            host->Journal().GetChangesUnderWay(left);
            // The controllers that the records left behind would reach. A set, so that two records
            // for one controller name it once.
            std::set<QString> owed;
            for (const ChangeUnderWay& underWay : left) {
                if (WayBackKind::Named(underWay.kind)->reachesController)
                    owed.insert(DeviceName(host, underWay.deviceId));
            }
            const QStringList prompts = StartModule(host);
            const QString when = QString(" (ended before file operation %1)").arg(n);
            const QStringList names(owed.begin(), owed.end());
            // The order of the names in the notice is left open: for A and B, both "A, B" and "B,
            // A" pass. This way of writing it covers two controllers at most.
            QVERIFY2(owed.empty()
                         ? prompts.isEmpty()
                         : prompts == QStringList{BroughtBackNotice(names.join(", "))}
                               || prompts == QStringList{BroughtBackNotice(names.back() + ", " + names.front())},
                     qPrintable(prompts.join(" | ") + when));
            host->Journal().GetChangesUnderWay(left);
            QVERIFY2(left.empty(), qPrintable("Records stayed" + when));
            host.Settle();
            for (const int64_t deviceId : change.controllers) {
                std::vector<AcsMultiDoorLock_t> listed;
                host->Rules().GetMultiDoorLockByDeviceID(deviceId, listed);
                // Each controller is judged by itself, since a crash may fall between the two
                // deletions: one may already be as after the change while the other is still as
                // before.
                const QByteArray& expected = listed.empty() ? wanted.at(deviceId) : before.at(deviceId);
                QVERIFY2(ControllerMemory(host, deviceId) == expected,
                         qPrintable(DeviceName(host, deviceId) + " holds what the store does not" + when));
            }
        }
    }

    void AControllerOutOfReachIsNamedAndTriedAgain()
    {
        const Change& change = ChangeNamed("switch anti-passback");
        // After it has begun at the controller.
        Crash crash(IndexOf(change), 3);
        QVERIFY(crash.Ended());
        HostFixture host(OSTREL_TEST_SITE, crash.Folder());
        host.AcceptAllPrompts();
        host->SetOnline(TestSite::MainGate, false);
        QCOMPARE(StartModule(host), QStringList{DifferingNotice("Main Gate")});

        // Tried again at the next start, and given what the store holds as soon as it answers again.
        host.Restart();
        host->SetOnline(TestSite::MainGate, false);
        // Kept running, unlike in StartModule(), because the module has to be there when the
        // controller answers again.
        const RunningModule module(host);
        QCOMPARE(host.TakePrompts(), QStringList{DifferingNotice("Main Gate")});
        host->SetOnline(TestSite::MainGate, true);
        host.Settle();
        QCOMPARE(host.TakePrompts(), QStringList{BroughtBackNotice("Main Gate")});
        std::vector<ChangeUnderWay> left;
        host->Journal().GetChangesUnderWay(left);
        QVERIFY(left.empty());
    }

    /// A controller that the client has deleted since is given nothing and named as nothing, and what it was owed ends.
    void AControllerThatTheClientDeletedIsNotBroughtBack()
    {
        Crash crash(IndexOf(ChangeNamed("switch anti-passback")), 3);
        QVERIFY(crash.Ended());
        HostFixture host(OSTREL_TEST_SITE, crash.Folder());
        host.AcceptAllPrompts();
        std::vector<ChangeUnderWay> left;
        host->Journal().GetChangesUnderWay(left);
        QVERIFY(!left.empty());
        // Deleted before the module starts, so that the start meets a record whose controller is
        // no longer listed.
        QVERIFY(host->DeleteDevice(TestSite::MainGate));

        QCOMPARE(StartModule(host), QStringList());
        host->Journal().GetChangesUnderWay(left);
        QVERIFY(left.empty());
    }

    void AClientWithoutTheRecordIsToldNothing()
    {
        // Ended after it has begun at the controller, where with the record the next start brings Main Gate back.
        Crash crash(IndexOf(ChangeNamed("switch anti-passback")), 3, Crash::WithoutJournal);
        QVERIFY(crash.Ended());
        HostFixture host(OSTREL_TEST_SITE, crash.Folder());
        std::vector<ChangeUnderWay> left;
        host->Journal().GetChangesUnderWay(left);
        // The program that starts now does keep the journal, as init() has made sure; it is the
        // child that wrote nothing into it.
        QVERIFY(left.empty());
        QCOMPARE(StartModule(host), QStringList());
    }
};

int main(int argc, char** argv)
{
    // Both roles need it: each shows widgets, and Crash asks it for the path of the executable.
    QApplication application(argc, argv);
    // Decided before any test runs, so a child never starts children of its own.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return RunChild();
    CrashRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashRecoveryTest.moc"
