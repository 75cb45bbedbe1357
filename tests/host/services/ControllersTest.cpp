/*
 * Runs a simulated host with its controllers through configuration, settings, rule downloads,
 * failures and restarts, and compares the answers with what the controllers stored. Requests enter
 * through the bus, Data() or Rules(). Bus replies and setting notifications arrive later, so tests
 * call Settle or Recorder::TakeLines before they look, while a download returns its result
 * directly. Faults such as silence, delay, refusal or a lost answer are set on a controller before
 * the request they are to hit. A restart in the middle of a test shows what was kept.
 */
#include "TestHost.h"
#include "controllers/ControllerFiles.h"
#include "support/DamagedFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSemaphore>
#include <QtEndian>

using namespace TestSite;
using namespace Tolvane;
using namespace std::chrono_literals;
using StandIn::ControllerState;

namespace {

/// Keeps the last reply on the bus. Read it only once the host is idle.
struct BusListener
{
    // Registers its own address as user data, so it must stay in place until the destructor
    // unsubscribes the same pair. The bus is fetched once, which is why the test that restarts its
    // host creates the listener afterwards.
    explicit BusListener(TestHost& host)
        : bus(host->Bus())
    {
        bus.Subscribe(OnMessage, this);
    }

    ~BusListener() { bus.Unsubscribe(OnMessage, this); }

    static int OnMessage(void* /*source*/, const HostBusMessage* message, void* userData)
    {
        auto* self = static_cast<BusListener*>(userData);
        self->reply = *message;
        // Clone gives the listener a record of its own that outlives the call. The cast needs a
        // door record in the message, even when the message reports a failure.
        self->door.reset(static_cast<AcsDoorCfgData*>(message->config->Clone()));
        return 0;
    }

    IHostMessageBus& bus;
    HostBusMessage reply;
    std::unique_ptr<AcsDoorCfgData> door;
};

template<class Rule>
bool Download(TestHost& host, const Rule& rule, AcsRightDownType_e type)
{
    // Nonzero means success here, whereas AddTemplateToDevice in these tests reports success as 0.
    return host->Rules().RightDataDownData(nullptr, AddressOf(rule), type, RightManagerAnalyse::AllPersons) != 0;
}

/// Hands a notification to this thread as the event page does, and says when the delivering thread is waiting.
struct BlockingHandOff
{
    void operator()(const LogicNotifyInfo& /*info*/)
    {
        // Released before the blocking call: afterwards would be too late, as the test waits for
        // this before it lets the call finish.
        waiting.release();
        // The calling thread sleeps until the receiver's thread has run the lambda. Called on the
        // receiver's own thread this would deadlock.
        QMetaObject::invokeMethod(
            &receiver, [this] { ++handled; }, Qt::BlockingQueuedConnection);
    }

    // Created on the test's thread, so the count is changed there and needs no lock.
    QObject receiver;
    QSemaphore waiting;
    int handled = 0;
};

} // namespace

class ControllersTest : public QObject
{
    Q_OBJECT

private slots:
    void ADoorIsWrittenAndReadOverTheBus();
    void BusFailuresCarryARecord();
    void EachSettingIsAnsweredOnceAndInOrder();
    void DownloadsLookUpWhatTheRuleNamesAndAreKept();
    void AChangedTemplateReachesEveryHolder();
    void DownloadsFail();
    void ADownloadThatTimedOutIsNotCarriedOutLater();
    void AnAnswerCanBeLostOrComeLateAfterTheWriteWasCarriedOut();
    void AControllerFallsSilentAtAChosenWrite();
    void DeviceChangesAreAnnounced();
    void AControllerAddedMeanwhileOutlastsARestart();
    void CapabilitiesComeFromTheController();
    void RemovingAnObserverFinishesItsBlockedDelivery();
    void ABlockedDeliveryHoldsUpNoDownload();
    // Qt Test calls the slot with the _data suffix first, then runs the test once for each row it
    // added.
    void ACountBeyondTheFileIsRefused_data();
    void ACountBeyondTheFileIsRefused();
    void ASettingWithAValueOutOfItsRangeIsLeftOut();
};

void ControllersTest::ADoorIsWrittenAndReadOverTheBus()
{
    TestHost host;
    // Starts from the stored record, so that fields not set here keep their values and the byte
    // comparison at the end covers the whole record.
    AcsDoorCfgData written = host->ControllerOf(Turnstile).State().doors.at(1);
    written.holdTimeMs = 4500;
    written.reserved1052[3] = 7;
    written.clearPassCount = 1;
    host->Bus().SetDeviceConfig(Turnstile, 1, &written);

    RbSdk::DevSetACSHolidayPlan plan;
    plan.planIndex = 4;
    plan.templateName = "Shift";
    host->Bus().SendDeviceConfigDirect(Turnstile, &plan);
    QVERIFY(host.Settle());
    // What is read from here on has to come from what was kept over the restart.
    host.Restart();

    const BusListener listener(host);
    host->Bus().RequestDeviceConfig(Turnstile, 1, RbSdk::DoorConfigKind);
    QVERIFY(host.Settle());
    QCOMPARE(listener.reply.type, HostBusMessage::ConfigReply);
    QCOMPARE(listener.reply.result, 0);
    QVERIFY(listener.reply.deviceId == Turnstile && listener.reply.subject.channel == 1);
    // The flag acts as a command: the controller counts one clearing, and the record read back
    // holds 0 again.
    written.clearPassCount = 0;
    QCOMPARE(listener.door->ToBytes(), written.ToBytes());

    const ControllerState state = host->ControllerOf(Turnstile).State();
    QCOMPARE(state.passCounterClears, 1);
    // Door 0 keeps its 2000 ms, so the write reached door 1 alone.
    QCOMPARE(state.doors.at(0).holdTimeMs, 2000);
    QCOMPARE(state.holidayPlans.at(4).templateName, "Shift");
}

void ControllersTest::BusFailuresCarryARecord()
{
    TestHost host;
    BusListener listener(host);
    QVERIFY(host->DeleteDevice(Kiosk));
    const AcsDoorCfgData blank;
    // Four ways to fail: an offline device, a deleted one, an unknown id, and door 4 of a device
    // whose doors run from 0 to 3.
    for (const auto& [deviceId, doorIndex] : {std::pair(Depot, 0), {Kiosk, 0}, {99, 0}, {MainGate, 4}}) {
        for (const auto type : {HostBusMessage::ConfigReply, HostBusMessage::WriteReply}) {
            // Cleared in each round, so that a record left from the round before cannot satisfy
            // the check.
            listener.door.reset();
            if (type == HostBusMessage::ConfigReply)
                host->Bus().RequestDeviceConfig(deviceId, doorIndex, RbSdk::DoorConfigKind);
            else
                host->Bus().SetDeviceConfig(deviceId, doorIndex, &blank);
            QVERIFY(host.Settle());
            QVERIFY(listener.door && listener.reply.type == type && listener.reply.result != 0);
        }
    }
    QCOMPARE(host->ControllerOf(Depot).State().doors.at(0).holdTimeMs, 2000);
}

void ControllersTest::EachSettingIsAnsweredOnceAndInOrder()
{
    TestHost host;
    {
        // The inner block ends the recorder before the host it listens to is restarted.
        Recorder recorder(host);
        host->ControllerOf(MainGate).RefuseWrite(2);
        // Slows the first setting alone. The later ones are sent without delay and still must not
        // overtake it.
        host->ControllerOf(MainGate).SetDelay(50ms);
        host->Data().SetOpenDoorRoute(MainGate, 1, {{{{"1", "3"}, 5}, {{"2"}, 5}}, 4, 5});
        host->ControllerOf(MainGate).SetDelay(0ms);
        host->Data().SetDoorAntiPassBackEnable(MainGate, 0, true);
        host->Data().SetDeviceAntiPassBack(MainGate, {2, {{1, {"1"}}}, 0, true, "Route"});
        host->Data().SetInterDoorLock(MainGate, {1, {{2, {0, 1}}}, 0, true, "Lock"});
        // The second of the four writes is the refused one, and its failure keeps its place in the
        // order.
        QCOMPARE(recorder.TakeLines(), QStringList({"1162 1", "1160 1 failed", "1187 1", "1189 1"}));

        host->ControllerOf(MainGate).SetSilent(true);
        host->Data().SetDoorAntiPassBackEnable(MainGate, 1, true);
        host->Data().SetDoorAntiPassBackEnable(Depot, 0, true);
        // The silent controller gives no line at all, while the offline Depot is answered with a
        // failure.
        QCOMPARE(recorder.TakeLines(), QStringList("1160 7 failed"));
        // Four writes came before, and the unanswered one counts as well.
        QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 5);
    }
    host.Restart();

    const ControllerState state = host->ControllerOf(MainGate).State();
    // Door 0 was refused and door 1 met silence, so neither setting was stored.
    QVERIFY(state.doorAntiPassBack.empty());
    QCOMPARE(state.routes.at(1).groups.at(0).readers, (std::vector<std::string>{"1", "3"}));
    QCOMPARE(state.deviceAntiPassBack.at(2).name, "Route");
    QCOMPARE(state.abLocks.at(1).groups.at(0).doors, (std::vector{0, 1}));
}

void ControllersTest::DownloadsLookUpWhatTheRuleNamesAndAreKept()
{
    TestHost host;
    AcsFirstEnterCard_t firstCard = MakeFirstCard(1, MainGate, 2, WeekendTemplate);
    AcsMultiCard_t multiCard = MakeMultiCard(MainGate, 1, {1});
    AcsMultiDoorLock_t lock = MakeLock(4, MainGate);
    QCOMPARE(host->Data().AddTemplateToDevice(WeekendTemplate, MainGate, 6), 0);
    QCOMPARE(host->Rules().AddFirstEnter(firstCard), ResultOk);
    // The persons are given as 9 then 8, and the controller must keep that order instead of
    // sorting them.
    QCOMPARE(host->Rules().AddOrDeleteFirstEnterUser(1, Persons<AcsFirstEnterCardUser>({9, 8}), {}), ResultOk);
    QCOMPARE(host->Rules().AddMultiCardUserGroup(MakeGroup(1, "Guards", {3})), ResultOk);

    DownloadPersonProgress_t progress;
    connect(&host->Rules(), &RightManagerAnalyse::SignalDownloadProgress, [&](const auto& now) { progress = now; });
    QVERIFY(host->Rules().RightDataDownFirstEnterCard(nullptr, firstCard));
    // The rule has two persons, so the last progress report has to read 2 of 2.
    QVERIFY(progress.done == 2 && progress.total == 2);
    QVERIFY(Download(host, multiCard, MultiCardDown) && Download(host, lock, MultiDoorLockDown));
    host.Restart();

    ControllerState state = host->ControllerOf(MainGate).State();
    QCOMPARE(state.firstCardRules.at(2).personIds, QStringList({PersonId(9), PersonId(8)}));
    QCOMPARE(state.templates.at(6).id, WeekendTemplate);
    // The rule names group 1, the group names person 3, and the download has to look up that
    // person's card.
    QCOMPARE(state.multiCardRules.at(1).groups.at(0).members.at(0).cardText, CardOf(3));
    QCOMPARE(state.interDoorLocks.at(4).groups.at(0).numbers, (std::vector{0, 1}));
    // Downloading sends the rules to the controller without adding them to the host's own lists.
    QCOMPARE(host->Rules().GetMultiCardCount() + host->Rules().GetMultiDoorLockCount(), 0);

    // A deletion travels by the same download call; the operation inside the rule decides.
    firstCard.operation = multiCard.operation = lock.operation = RuleOperation::Delete;
    QVERIFY(Download(host, firstCard, FirstEnterDown) && Download(host, multiCard, MultiCardDown)
            && Download(host, lock, MultiDoorLockDown));
    state = host->ControllerOf(MainGate).State();
    QVERIFY(state.firstCardRules.empty() && state.multiCardRules.empty() && state.interDoorLocks.empty());
}

void ControllersTest::AChangedTemplateReachesEveryHolder()
{
    TestHost host;
    QCOMPARE(host->Data().AddTimeTemplate(MakeTemplate(5)), 0);
    // The text names template 5 with place 2, where the controller then holds it.
    QVERIFY(host->Rules().RightDataDownDeviceDoorSet(Annex, 0, "5,2;1,1;5,2;"));
    QCOMPARE(host->ControllerOf(Annex).State().templates.at(2).id, 5);
    // Records both devices as holders of template 5, which decides who receives the change below.
    for (const int64_t deviceId : {Depot, Annex})
        QCOMPARE(host->Data().AddTemplateToDevice(5, deviceId, 2), 0);

    const auto changed = MakeTemplate(5, "Changed");
    // Depot is offline, so the overall result is failure, yet Annex still has to receive the new
    // template.
    QVERIFY2(!host->Rules().RightDataDownDeviceUpdateTimeTemp(changed), "One holder is offline");
    QVERIFY(host->ControllerOf(Annex).State().templates.at(2) == changed);
    // MainGate does not hold the template and must not be written to.
    QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 0);
}

void ControllersTest::DownloadsFail()
{
    TestHost host;
    QVERIFY(!Download(host, MakeLock(1, Depot), MultiDoorLockDown));
    QVERIFY(!Download(host, MakeLock(1, 99), MultiDoorLockDown));
    // Door 4 is beyond the last door of MainGate.
    QVERIFY(!Download(host, MakeMultiCard(MainGate, 4, {}), MultiCardDown));
    QVERIFY2(!host->Rules().RightDataDownDeviceAntiPass(MainGate, AllDayTemplate), "It has no place there");

    // While a group download runs, a single one is turned down. The same lock goes through below
    // once the flag is off.
    host->SetGroupDownloadRunning(true);
    QVERIFY(!Download(host, MakeLock(1, MainGate), MultiDoorLockDown));
    host->SetGroupDownloadRunning(false);

    const std::array locks{MakeLock(1, MainGate), MakeLock(2, Tower), MakeLock(3, Annex)};
    host->ControllerOf(Tower).RefuseWrite(1);
    // The list carries the locks' addresses, so the array has to live until the call returns.
    QVERIFY(!host->Rules().RightDataDownData(nullptr, {AddressOf(locks[0]), AddressOf(locks[1]), AddressOf(locks[2])},
                                             MultiDoorLockDown, RightManagerAnalyse::AllPersons));
    // The batch runs in order and stops at the first failure: MainGate keeps its lock without
    // rollback, Tower refuses, and Annex is never written to.
    QCOMPARE(host->ControllerOf(MainGate).State().interDoorLocks.size(), 1);
    QVERIFY(host->ControllerOf(Tower).State().interDoorLocks.empty());
    QCOMPARE(host->ControllerOf(Annex).WriteCount(), 0);
}

void ControllersTest::ADownloadThatTimedOutIsNotCarriedOutLater()
{
    TestHost host;
    // Set before the restart so that the host starts with it. The controller is fetched
    // afterwards.
    host.options.downloadTimeout = 50ms;
    host.Restart();
    StandIn::Controller& controller = host->ControllerOf(MainGate);

    controller.SetSilent(true);
    QVERIFY(!Download(host, MakeLock(1, MainGate), MultiDoorLockDown));
    controller.SetSilent(false);
    // An hour is far beyond the 50 ms timeout, so the second download is still waiting in the
    // controller when the host gives up.
    controller.SetDelay(1h);
    QVERIFY(!Download(host, MakeLock(2, MainGate), MultiDoorLockDown));

    // The controller works in order, so this is answered only if nothing is left before it.
    Recorder recorder(host);
    controller.SetDelay(0ms);
    host->Data().SetDoorAntiPassBackEnable(MainGate, 0, true);
    QCOMPARE(recorder.TakeLines(), QStringList("1160 1"));
    // Neither the lock sent into silence nor the delayed one may turn up after its download was
    // reported as failed.
    QVERIFY(controller.State().interDoorLocks.empty());
}

void ControllersTest::AnAnswerCanBeLostOrComeLateAfterTheWriteWasCarriedOut()
{
    // Only downloads that cannot be answered in time wait for it.
    TestHost host;
    host.options.downloadTimeout = 50ms;
    host.Restart();
    StandIn::Controller& controller = host->ControllerOf(MainGate);
    Recorder recorder(host);
    const auto setDoor = [&](int door) { host->Data().SetDoorAntiPassBackEnable(MainGate, door, true); };

    // The second write is carried out but its answer is lost: three doors are stored and two lines
    // arrive.
    controller.LoseAnswer(2);
    for (int door = 0; door < 3; ++door)
        setDoor(door);
    QCOMPARE(recorder.TakeLines(), QStringList({"1160 1", "1160 1"}));
    QCOMPARE(controller.State().doorAntiPassBack.size(), 3);
    controller.LoseAnswer(1);
    // The host can't tell a lost answer from a lost write. It reports failure although the lock is
    // stored.
    QVERIFY(!Download(host, MakeLock(1, MainGate), MultiDoorLockDown));
    QCOMPARE(controller.State().interDoorLocks.size(), 1);

    // What comes behind a held write waits with it, and nothing of it is withdrawn.
    controller.HoldWrite(1);
    // True as soon as holding is requested, before the write to be held has arrived.
    QVERIFY(controller.IsHoldingWrite());
    setDoor(3);
    // Times out behind the held write but stays queued, so its lock is stored after the release.
    QVERIFY(!Download(host, MakeLock(2, MainGate), MultiDoorLockDown));
    host->Data().SetInterDoorLock(MainGate, {1, {{2, {0, 1}}}, 0, true, "Lock"});
    QCOMPARE(recorder.TakeLines(), QStringList());
    // Waiting behind a held write does not count as activity, so the host reads as idle although
    // three writes are still to be carried out.
    QVERIFY(host->IsIdle());
    QCOMPARE(controller.State().doorAntiPassBack.size(), 3);
    QCOMPARE(controller.State().interDoorLocks.size(), 1);
    controller.ReleaseHeldWrite();
    QVERIFY(!controller.IsHoldingWrite());
    // The two settings get their late answers. The download had already failed by timeout and adds
    // no line.
    QCOMPARE(recorder.TakeLines(), QStringList({"1160 1", "1189 1"}));
    QCOMPARE(controller.State().doorAntiPassBack.size(), 4);
    QCOMPARE(controller.State().interDoorLocks.size(), 2);
    QCOMPARE(controller.State().abLocks.size(), 1);
    // Three doors and a lock before the hold, then a door and two locks behind it: 3 + 1 + 3 = 7.
    QCOMPARE(controller.WriteCount(), 7);
}

void ControllersTest::AControllerFallsSilentAtAChosenWrite()
{
    TestHost host;
    StandIn::Controller& controller = host->ControllerOf(MainGate);
    Recorder recorder(host);
    int lockedAt = 0;
    // The call comes before the second write is counted: WriteCount is still 1, so the result is 1
    // + 1 = 2.
    controller.CallAtWrite(2, [&] { lockedAt = controller.WriteCount() + 1; });
    controller.FallSilentAt(2);
    for (int door = 0; door < 3; ++door)
        host->Data().SetDoorAntiPassBackEnable(MainGate, door, true);
    QCOMPARE(recorder.TakeLines(), QStringList("1160 1"));
    QCOMPARE(lockedAt, 2);

    controller.SetSilent(false);
    host->Data().SetDoorAntiPassBackEnable(MainGate, 3, true);
    QCOMPARE(recorder.TakeLines(), QStringList("1160 1"));
    const auto state = controller.State();
    // The writes for doors 1 and 2 fell into the silence and are not made up for later, which
    // leaves doors 0 and 3.
    QCOMPARE(state.doorAntiPassBack.size(), 2);
    QVERIFY(state.doorAntiPassBack.count(0) && state.doorAntiPassBack.count(3));
}

void ControllersTest::DeviceChangesAreAnnounced()
{
    TestHost host;
    Recorder recorder(host);
    QString announced;
    connect(&host->Rules(), &RightManagerAnalyse::SignalDeviceNameChange,
            [&](int64_t, const QString& name) { announced = name; });
    // The device is lent, so the deleter hands it back with Release instead of deleting it. It is
    // held on purpose across the deletion of Tower below.
    const std::shared_ptr<VornLogic::IDevice> lent(host->Devices().GetDevice(Tower), [](auto* it) { it->Release(); });

    QVERIFY(host->RenameDevice(MainGate, "Gate") && host->RenameDoor(Door(Tower, 0), "Ground"));
    host->SetOnline(Depot, true);
    // The second deletion finds nothing and has to fail.
    QVERIFY(host->DeleteDevice(Tower) && !host->DeleteDevice(Tower));
    QVERIFY(host->AddController(9, "Newcomer", {"East Door"}));
    QVERIFY(!host->AddController(9, "Twin", {"Door"}) && !host->AddController(MainGate, "Twin", {"Door"}));
    // Five changes succeeded and give five lines in the order they were made. The refused deletion
    // and the two additions under a taken id give none.
    QCOMPARE(recorder.TakeLines(), QStringList({"1021 1", "1031 301", "1021 7", "1020 3", "1040 9"}));
    QCOMPARE(announced, "Gate");
    // The lent device stays readable after its deletion, with its name kept and its state offline.
    QCOMPARE(lent->GetName(), "Tower");
    QVERIFY(!lent->IsOnline() && host->Devices().IsDeviceOnline(Depot));
}

void ControllersTest::AControllerAddedMeanwhileOutlastsARestart()
{
    constexpr int64_t Newcomer = 9;
    TestHost host;
    QVERIFY(host->AddController(Newcomer, "Newcomer", {"East Door", "West Door"}));
    AcsDoorCfgData written = host->ControllerOf(Newcomer).State().doors.at(1);
    written.holdTimeMs = 4500;
    host->Bus().SetDeviceConfig(Newcomer, 1, &written);
    QVERIFY(host.Settle());
    host.Restart();

    DeviceInfo device;
    QCOMPARE(host->Devices().GetDeviceInfo(Newcomer, device), 0);
    QCOMPARE(device.name, "Newcomer");
    QCOMPARE(device.channelIds, (std::set<int64_t>{Door(Newcomer, 0), Door(Newcomer, 1)}));
    QVERIFY(host->Devices().IsDeviceOnline(Newcomer));
    QCOMPARE(host->ControllerOf(Newcomer).State().doors.at(1).holdTimeMs, 4500U);

    QVERIFY(host->DeleteDevice(Newcomer) && !host->Devices().IsDeviceOnline(Newcomer));
    QVERIFY(host->AddController(Newcomer, "Returner", {"East Door", "West Door"}));
    QVERIFY(host->Devices().IsDeviceOnline(Newcomer));
    // Deleting the device leaves the controller's state in place, so a new device under the same
    // id finds the earlier hold time.
    QCOMPARE(host->ControllerOf(Newcomer).State().doors.at(1).holdTimeMs, 4500U);
}

void ControllersTest::CapabilitiesComeFromTheController()
{
    const TestHost host;
    NetSdk::UnlockCapabilities capabilities;
    // The device id is passed as the login handle. The host has to be alive for the query to reach
    // its controllers.
    const auto query = [&](int64_t loginHandle) {
        return NetSdk::QueryDevState(loginHandle, NetSdk::CapabilitiesQuery, &NetSdk::AccessControlCapabilities,
                                     sizeof(int32_t), &capabilities, sizeof capabilities, 5000);
    };
    QVERIFY(!query(Depot));
    // The queries share one result, so its fields are read only behind a query that succeeded.
    QVERIFY(query(MainGate) && capabilities.card && !capabilities.face);
    QVERIFY(query(Warehouse) && capabilities.face && capabilities.methodCount == 2);
}

void ControllersTest::RemovingAnObserverFinishesItsBlockedDelivery()
{
    TestHost host;
    // Declared before the recorder, so that it outlives the recorder calling it. It is passed by
    // reference because its count and semaphore are watched here.
    BlockingHandOff handOff;
    {
        const Recorder recorder(host, std::ref(handOff));
        host->Data().SetDoorAntiPassBackEnable(MainGate, 0, true);
        host->Data().SetDoorAntiPassBackEnable(MainGate, 1, true);
        // Returns once the delivering thread is about to block. The recorder is then destroyed at
        // the end of the block, and that has to let the pending call run on this thread, or both
        // threads would wait for each other.
        handOff.waiting.acquire();
    }
    QCOMPARE(handOff.handled, 1);
    QVERIFY(host.Settle());
    // The second notification was still to be delivered when the recorder went, and must not
    // arrive afterwards.
    QCOMPARE(handOff.handled, 1);
}

void ControllersTest::ABlockedDeliveryHoldsUpNoDownload()
{
    TestHost host;
    BlockingHandOff handOff;
    const Recorder recorder(host, std::ref(handOff));
    host->Data().SetDoorAntiPassBackEnable(MainGate, 0, true);
    handOff.waiting.acquire();

    // This thread runs no events for the blocked delivery, yet the download has to be answered.
    QVERIFY(Download(host, MakeLock(1, MainGate), MultiDoorLockDown));
    // The delivery is still blocked, which proves that the download did not simply wait for it to
    // finish.
    QVERIFY(!host->IsIdle() && !host->ControllerOf(MainGate).IsIdle());
}

namespace {

// Gives the four bytes of a count with the highest first: 8 becomes 00 00 00 08.
QByteArray BigEndian(quint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Utf16(const QString& text)
{
    QByteArray bytes;
    // Keeps the low two of four bytes: 'P', 0x50, becomes 00 50. The length in front is left to
    // the caller.
    for (const QChar c : text)
        bytes += BigEndian(c.unicode()).right(2);
    return bytes;
}

} // namespace

void ControllersTest::ACountBeyondTheFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("crafted");

    // Each field as the file holds it: its count or length, then the first of what it counts.
    const QByteArray personId = BigEndian(8) + Utf16("P-17");
    QTest::newRow("person ids") << BigEndian(1) + personId << BigEndian(0x10000000) + personId;
    // The length stays even, as it must for two-byte characters, so its size is the one thing
    // wrong with it.
    QTest::newRow("a person id") << personId << BigEndian(0x7ffffffe) + Utf16("P-17");
    // This name is stored with one byte per character, so its length is 9.
    QTest::newRow("a template's name") << BigEndian(9) + "Day shift" << BigEndian(0x7fffffff) + "Day shift";
}

void ControllersTest::ACountBeyondTheFileIsRefused()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, crafted);
    const QTemporaryDir folder;
    const QString path = folder.filePath("1.state");
    ControllerState state;
    state.firstCardRules[0].personIds = QStringList{"P-17"};
    state.templates[1].name = "Day shift";
    QVERIFY(StandIn::SaveFile(path, state));
    ControllerState loaded;
    // The untouched file must load, or the refusal below would prove nothing.
    QVERIFY(StandIn::LoadFile(path, loaded));
    QCOMPARE(loaded.firstCardRules[0].personIds, QStringList{"P-17"});

    // The checksum is made anew, so that only the count is wrong.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray header = "Ostrel controller 1\n";
    // Skips the header line and the 16 bytes of the MD5 checksum, which covers the body alone.
    QByteArray body = file.readAll().mid(header.size() + 16);
    // The field has to occur once, so that the replacement changes exactly the intended count.
    QCOMPARE(body.count(field), 1);
    body.replace(field, crafted);
    QVERIFY(file.resize(0));
    QVERIFY(file.write(header + QCryptographicHash::hash(body, QCryptographicHash::Md5) + body) > 0);
    file.close();

    ControllerState refused;
    // A mark to show that a refused load leaves the caller's state as it was.
    refused.passCounterClears = 5;
    QVERIFY(!StandIn::LoadFile(path, refused));
    QCOMPARE(refused.passCounterClears, 5);
}

void ControllersTest::ASettingWithAValueOutOfItsRangeIsLeftOut()
{
    TestHost host;
    // A value with eight different bytes, so that its place in the file can be found by searching.
    constexpr int64_t Unmistakable = 0x0123'4567'89ab'cdef;
    StandIn::Controller& gate = host->ControllerOf(MainGate);
    gate.Alter([](ControllerState& state) {
        for (uint32_t door : {0, 1, 2})
            state.firstCardRules[int(door)].rule.doorIndex = door;
        // The first bad record: its status is out of range in the state itself, whereas the other
        // two are spoilt in the file.
        state.firstCardRules[1].rule.status = 7;
        state.firstCardRules[2].rule.doorId = Unmistakable;              // Its template and then its switch follow.
        state.doorAntiPassBack = {{0x70'0001, true}, {0x70'0002, true}}; // Two keys, then the two switches.
    });
    const QString path = host.options.dataDir + "/controllers/" + QString::number(MainGate) + ".state";
    QVERIFY(RewriteControllerFile(path, [](QByteArray& body) {
        // These numbers are stored with the lowest byte first, so 0x0123456789abcdef is searched
        // for as ef cd ab and so on, and the key 0x700001 as 01 00 70 00.
        const int doorId = body.indexOf(QByteArray::fromHex("efcdab8967452301"));
        const int keys = body.indexOf(QByteArray::fromHex("01007000"));
        // Returning false makes the check around the rewrite fail, instead of the test going on
        // with an unaltered file.
        if (doorId < 0 || keys < 0)
            return false;
        // The switch lies behind the 8-byte id and the 4-byte template, 12 bytes on. As a switch
        // it may hold 0 or 1, so 2 is out of range.
        body[doorId + int(sizeof(int64_t) + sizeof(uint32_t))] = 2;
        // Two keys of 4 bytes come first, so 8 bytes on lies the switch of the first key,
        // 0x700001.
        body[keys + 2 * int(sizeof(int32_t))] = 2;
        return true;
    }));

    const ControllerState state = gate.State();
    // Rule 1 has the bad status and rule 2 the bad switch, so the rule for door 0 alone remains.
    QCOMPARE(state.firstCardRules.size(), size_t{1});
    QCOMPARE(state.firstCardRules.begin()->second.rule.doorIndex, 0u);
    // Just the entry with the bad switch is dropped; its neighbour in the same table stays.
    QCOMPARE(state.doorAntiPassBack, (std::map<int, bool>{{0x70'0002, true}}));
    QFile log(host.options.dataDir + "/ostrel.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Two rules and one switch entry make the three records that the log has to mention.
    QVERIFY(log.readAll().contains("Left out 3 records of the controller's file " + path.toUtf8()));
}

// No test here shows a window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(ControllersTest)
#include "ControllersTest.moc"
