#include "Changes.h"
#include "Snapshots.h"
#include "changes/ControllerLine.h"
#include "changes/ControllerRollback.h"
#include "changes/Timeouts.h"
#include "module/ACSConfig/DoorPageDriver.h"
#include "module/TimeTemplate/TemplatePageDriver.h"
#include "shell/PutBackOnReturn.h"

#include <future>
#include <thread>

// The cases in which a controller carried a write out and the client never heard of it, or heard of it too late,
// and the one in which another program held the store's lock. Whatever happened, each door must end up doing what
// the lists show, or a message must name its controller.

using namespace TestSite;

namespace {

const QString DoorFailed = "Set door failed!";
/// Shorter than a store's own wait, so that many refused writes cost little.
constexpr std::chrono::milliseconds LockPatience{200};

/// The five templates that the store gives a door, in the order of IAcsDataManager::GetDoorTimeTemplates().
std::vector<uint32_t> StoredDoorTemplates(HostFixture& host, int64_t doorId)
{
    std::vector<uint32_t> ids(5);
    host->Data().GetDoorTimeTemplates(doorId, ids[0], ids[1], ids[2], ids[3], ids[4]);
    return ids;
}

/// The template that the controller's door follows for a field, from the place that the field's index names; 0 for
/// none, or for a place that holds nothing.
uint32_t FollowedTemplate(HostFixture& host, int64_t deviceId, uint32_t index)
{
    if (index == NoTemplateIndex)
        return 0;
    const std::unique_ptr<VornLogic::IDevice, void (*)(VornLogic::IDevice*)> device(
        host->Devices().GetDevice(deviceId), [](VornLogic::IDevice* lent) { lent->Release(); });
    const int place = device->GetTimeZoneMode() == 1 ? int(index) / 2 + 1 : int(index) + 1;
    const StandIn::ControllerState state = host->ControllerOf(deviceId).State();
    const auto held = state.templates.find(place);
    return held == state.templates.end() ? 0 : held->second.id;
}

/// The controller's door as the store's lists describe it: normally open and memory mode.
std::vector<uint32_t> FollowedByDoor(HostFixture& host, int64_t deviceId, int doorIndex)
{
    const AcsDoorCfgData door = host->ControllerOf(deviceId).State().doors.at(doorIndex);
    return {FollowedTemplate(host, deviceId, door.normallyOpenIndex),
            FollowedTemplate(host, deviceId, door.memoryModeIndex)};
}

std::vector<uint32_t> ListedForDoor(HostFixture& host, int64_t deviceId, int doorIndex)
{
    const std::vector<uint32_t> stored = StoredDoorTemplates(host, Door(deviceId, doorIndex));
    return {stored[1], stored[3]};
}

bool Names(const QStringList& messages, const QString& controller)
{
    return messages.join('\n').contains(controller);
}

/// A message that names the controller as one whose doors may not do what the lists show.
bool NamesAsDiffering(const QStringList& messages, const QString& controller)
{
    return std::any_of(messages.begin(), messages.end(), [&](const QString& message) {
        return message.contains(controller) && message.contains("may not do what the list");
    });
}

const Change& ChangeNamed(const QByteArray& name)
{
    const auto change =
        std::find_if(AllChanges().begin(), AllChanges().end(), [&](const Change& each) { return each.name == name; });
    if (change == AllChanges().end())
        Fail("No change is called " + QString(name));
    return *change;
}

/// The AB lock of Main Gate, as the store lists it and as the controller holds it: whether it is switched on.
struct AbLockSite
{
    AbLockSite()
        : change(ChangeNamed("switch AB lock"))
    {
        host.ShortenTimeouts();
        host.Hurry(true);
        host.AcceptAllPrompts();
        page = change.makePage();
        new PutBackOnReturn(page.get());
        Show(page.get());
        change.prepare(host, page.get());
        host.Settle();
        Messages();
    }

    QStringList Messages()
    {
        host.Settle();
        return host.TakePrompts() + host.TakeToasts();
    }

    bool Listed()
    {
        std::vector<AcsMultiDoorLock_t> rules;
        host->Rules().GetMultiDoorLockByDeviceID(MainGate, rules);
        return !rules.empty() && rules.front().enabled;
    }

    bool Held() { return host->ControllerOf(MainGate).State().abLocks.at(0).enable; }

    void Switch() { change.perform(host, page.get()); }

    const Change& change;
    HostFixture host;
    std::unique_ptr<QWidget> page;
};

/// The door page on the test site, whose controllers take their time to answer only as long as the fixture allows.
struct DoorSite
{
    DoorSite()
    {
        host.ShortenTimeouts();
        host.Hurry(true);
        host.AcceptAllPrompts();
        page = std::make_unique<ACSConfigWidget>();
        // As in the client, a controller that comes back is given what it is owed.
        new PutBackOnReturn(page.get());
        ui = DoorPageDriver(page.get());
        Show(page.get());
    }

    QStringList Messages()
    {
        host.Settle();
        return host.TakePrompts() + host.TakeToasts();
    }

    /// Front Door normally open on All Day, as the store and the controller agree.
    void PrepareFrontDoor()
    {
        ui.Open("Front Door");
        ui.Choose("cmbOpenTimeGroup", "AllDayTimeTemplate");
        ui.Save();
        Messages();
    }

    void WaitForToast(const QString& text)
    {
        if (!QTest::qWaitFor([&] { return host.Toasts().contains(text); }, 30'000))
            Fail("No toast said " + text);
    }

    HostFixture host;
    std::unique_ptr<ACSConfigWidget> page;
    DoorPageDriver ui{nullptr};
};

} // namespace

class UnsureAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    /// The place that the lost save took must not be given to the next door while the first door follows it.
    void ADoorSaveWhoseAnswerIsLost()
    {
        DoorSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.PrepareFrontDoor();

        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        gate.LoseAnswer(1);
        site.ui.Save();
        QVERIFY(site.host.Toasts().contains(DoorFailed));
        site.ui.Open("Side Door");
        site.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        site.ui.Save();
        const QStringList messages = site.Messages();

        QVERIFY2(FollowedByDoor(site.host, MainGate, 0) == ListedForDoor(site.host, MainGate, 0)
                     || Names(messages, "Main Gate"),
                 qPrintable("Front Door follows what no list shows, and nothing said so: " + messages.join(" | ")));
        QCOMPARE(FollowedByDoor(site.host, MainGate, 1), ListedForDoor(site.host, MainGate, 1));
    }

    void ADoorSaveCarriedOutAfterTheWait_data()
    {
        QTest::addColumn<bool>("whileWaiting");
        QTest::newRow("while its putting back waits") << true;
        QTest::newRow("after the save has ended") << false;
    }

    /// The controller is slow to write its memory, and takes the save after the form has given up on it: while the
    /// save's putting back waits for the controller to be quiet, or once the save has ended and its putting back, held
    /// too, is owed, with the places that the controller may follow.
    void ADoorSaveCarriedOutAfterTheWait()
    {
        QFETCH(bool, whileWaiting);
        DoorSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.PrepareFrontDoor();
        const QStringList before = StoredSettings(site.host);

        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        gate.HoldWrite(1);
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [&] { gate.ReleaseHeldWrite(); });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (gate.WriteCount() >= 1) {
                poll.stop();
                release.start(int(g_timeouts.controllerReply.count() * 5 / 4));
            }
        });
        if (whileWaiting)
            poll.start(5);
        site.ui.Click("btnSave");
        site.WaitForToast(DoorFailed);
        site.ui.Wait();
        gate.ReleaseHeldWrite();
        const QStringList messages = site.Messages();

        const QStringList after = StoredSettings(site.host);
        QVERIFY2((whileWaiting ? after : WithoutPlaces(after)) == (whileWaiting ? before : WithoutPlaces(before)),
                 "The late answer changed what the store holds");
        QVERIFY2(FollowedByDoor(site.host, MainGate, 0) == ListedForDoor(site.host, MainGate, 0)
                     || Names(messages, "Main Gate"),
                 qPrintable("Front Door follows what no list shows, and nothing said so: " + messages.join(" | ")));
    }

    /// The command travels in a whole record: it must not send the one read before a save that came late.
    void AnOverdueDoorSaveThenClearPassCount()
    {
        DoorSite site;
        StandIn::Controller& turnstile = site.host->ControllerOf(Turnstile);
        site.ui.Open("Lane 1");
        site.ui.SetChecked("btnMemoryMode", true);
        site.ui.Choose("cmbMemoryTimeGroup", "WorkDayTimeTemplate");
        turnstile.HoldWrite(1);
        site.ui.Click("btnSave");
        site.WaitForToast(DoorFailed);
        site.ui.Wait();
        site.ui.Click("clearPassBtn");
        turnstile.ReleaseHeldWrite();
        site.ui.Wait();
        const QStringList messages = site.Messages();

        QVERIFY2(FollowedByDoor(site.host, Turnstile, 0) == ListedForDoor(site.host, Turnstile, 0)
                     || Names(messages, "Turnstile"),
                 qPrintable("Lane 1 follows what no list shows, and nothing said so: " + messages.join(" | ")));
    }

    void AnAbLockSwitchAnsweredLateWhoseWayBackIsRefused_data()
    {
        QTest::addColumn<bool>("atTheWayBack");
        QTest::newRow("answered while the way back waits") << false;
        // The late "ok" and the way back's own refusal come together, before the line takes stock.
        QTest::newRow("answered as the way back comes, which is refused at once") << true;
    }

    /// The switch's answer comes late, and the controller refuses the way back.
    void AnAbLockSwitchAnsweredLateWhoseWayBackIsRefused()
    {
        QFETCH(bool, atTheWayBack);
        AbLockSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        gate.HoldWrite(1);
        gate.RefuseWrite(2);
        QTimer release;
        release.setSingleShot(true);
        QObject::connect(&release, &QTimer::timeout, [&] { gate.ReleaseHeldWrite(); });
        QTimer poll;
        if (atTheWayBack) {
            gate.CallAtWrite(2, [&gate] { gate.ReleaseHeldWrite(); });
        } else {
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (gate.IsHoldingWrite() && gate.WriteCount() >= 1 && !release.isActive()) {
                    poll.stop();
                    release.start(1000);
                }
            });
            poll.start(5);
        }
        site.Switch();
        const QStringList messages = site.Messages();

        QVERIFY2(site.Held() == site.Listed() || NamesAsDiffering(messages, "Main Gate"),
                 qPrintable("Main Gate holds the AB lock otherwise than the list, and nothing said so: "
                            + messages.join(" | ")));
    }

    /// The first switch is answered only while the second waits, whose own write the controller refuses.
    void ASecondAbLockSwitchAfterOneAnsweredLate()
    {
        AbLockSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        // The first switch, its way back, then the second switch.
        gate.HoldWrite(1);
        gate.RefuseWrite(3);
        site.Switch();
        QVERIFY(NamesAsDiffering(site.Messages(), "Main Gate"));

        QTimer::singleShot(300, [&] { gate.ReleaseHeldWrite(); });
        site.Switch();
        const QStringList messages = site.Messages();

        QVERIFY2(!messages.isEmpty() || site.Held() == site.Listed(), "The refusal was not shown");
        QVERIFY2(site.Held() == site.Listed() || NamesAsDiffering(messages, "Main Gate"),
                 qPrintable("Main Gate holds the AB lock otherwise than the list, and nothing said so: "
                            + messages.join(" | ")));
    }

    /// A save held and given up, and its putting back too; the same form is saved again and refused, while the held
    /// save's answer, which echoes the same record, comes first.
    void ADoorSaveGivenUpThenTheSameSaveRefused()
    {
        DoorSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.PrepareFrontDoor();
        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        gate.HoldWrite(1);
        site.ui.Click("btnSave");
        site.WaitForToast(DoorFailed);
        site.ui.Wait();
        QStringList earlier;
        QVERIFY(QTest::qWaitFor(
            [&] {
                earlier += site.Messages();
                return NamesAsDiffering(earlier, "Main Gate");
            },
            30'000));

        gate.RefuseWrite(1);
        gate.CallAtWrite(1, [&gate] { gate.ReleaseHeldWrite(); });
        site.ui.Save();
        QVERIFY(QTest::qWaitFor([&] { return gate.IsIdle() && !gate.IsHoldingWrite(); }, 30'000));
        const QStringList messages = site.Messages();

        QVERIFY2(!messages.contains("Set door success!"),
                 qPrintable("A refused save was said to have succeeded: " + messages.join(" | ")));
        QVERIFY2(FollowedByDoor(site.host, MainGate, 0) == ListedForDoor(site.host, MainGate, 0)
                     || NamesAsDiffering(messages, "Main Gate"),
                 qPrintable("Front Door follows what no list shows, and nothing said so: " + messages.join(" | ")));
    }

    void AnAnswerThatNoWriteExplains_data()
    {
        QTest::addColumn<bool>("otherWriter");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<bool>("outOfReach");
        QTest::newRow("another writer switches the lock") << true << false << false;
        QTest::newRow("another writer, answered twice") << true << true << false;
        QTest::newRow("the switch answered twice") << false << true << false;
        QTest::newRow("another writer, then out of reach until a restart") << true << false << true;
    }

    /// An answer comes that no write of the module explains, after its job has ended or with none under way: the
    /// controller is named once, and then given what the store holds, also after a restart.
    void AnAnswerThatNoWriteExplains()
    {
        QFETCH(bool, otherWriter);
        QFETCH(bool, twice);
        QFETCH(bool, outOfReach);
        AbLockSite site;
        if (twice)
            site.host->RepeatAnswer(1);
        if (otherWriter) {
            AcsAbLockCfg_t config = site.host->ControllerOf(MainGate).State().abLocks.at(0);
            config.enable = !config.enable;
            std::async(std::launch::async, [&] { site.host->Data().SetInterDoorLock(MainGate, config); }).wait();
        } else {
            site.Switch();
        }
        if (outOfReach) {
            // Once the controller has carried the other writer's write out, and before it is put back.
            QVERIFY(QTest::qWaitFor([&] { return site.Held() != site.Listed(); }, 10'000));
            site.host->SetOnline(MainGate, false);
            QStringList messages = site.Messages();
            QVERIFY(QTest::qWaitFor(
                [&] {
                    messages += site.Messages();
                    return NamesAsDiffering(messages, "Main Gate");
                },
                10'000));
            QVERIFY(site.Held() != site.Listed());
            site.page.reset();
            site.host.Restart();
            std::async(std::launch::async, [] { ControllerLine::RunJob([] { PutBackUnfinishedChanges(); }); }).wait();
            QCOMPARE(site.Held(), site.Listed());
            return;
        }
        QStringList messages;
        const bool settled = QTest::qWaitFor(
            [&] {
                messages += site.Messages();
                return site.Held() == site.Listed() && !ControllerLine::MayDiffer(MainGate)
                       && !HasChangesUnderWay(MainGate);
            },
            20'000);
        const auto naming = std::count_if(messages.begin(), messages.end(), [](const QString& message) {
            return NamesAsDiffering({message}, "Main Gate");
        });

        QVERIFY2(settled, qPrintable("Main Gate was not given what the store holds: " + messages.join(" | ")));
        if (otherWriter) {
            QVERIFY2(naming == 1, qPrintable("Main Gate was not named once: " + messages.join(" | ")));
            QVERIFY2(messages.contains(DoubtedNotice("Main Gate")), qPrintable(messages.join(" | ")));
        } else {
            QVERIFY2(naming <= 1, qPrintable("Main Gate was named more than once: " + messages.join(" | ")));
        }

        site.page.reset();
        site.host.Restart();
        std::async(std::launch::async, [] { ControllerLine::RunJob([] { PutBackUnfinishedChanges(); }); }).wait();
        QCOMPARE(site.Held(), site.Listed());
    }

    /// Main Gate missed the way back of a switch; as it comes back and is given it, another writer of the client
    /// writes the AB lock behind it, and the line hears an answer that none of its writes explains.
    void APutBackOnReturnOverwrittenByAnotherWriter()
    {
        AbLockSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.host.Silence(gate, true);
        site.Switch();
        QVERIFY(NamesAsDiffering(site.Messages(), "Main Gate"));
        site.host.Silence(gate, false);

        AcsAbLockCfg_t other = gate.State().abLocks.at(0);
        other.enable = !site.Listed();
        std::promise<void> putBack;
        std::thread otherWriter([&site, other, sent = putBack.get_future()] {
            // Behind the put-back on the controller's queue.
            if (sent.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            site.host->Data().SetInterDoorLock(MainGate, other);
        });
        gate.CallAtWrite(1, [&putBack] { putBack.set_value(); });
        site.host->SetOnline(MainGate, false);
        site.host->SetOnline(MainGate, true);
        site.host.Settle();
        otherWriter.join();
        const QStringList messages = site.Messages();

        QVERIFY2(!messages.contains(BroughtBack("Main Gate")),
                 qPrintable("Main Gate was said to hold what the lists show: " + messages.join(" | ")));
        QVERIFY2(site.Held() == site.Listed() || NamesAsDiffering(messages, "Main Gate"),
                 qPrintable("Main Gate holds the AB lock otherwise than the list, and nothing said so: "
                            + messages.join(" | ")));
    }

    /// Another writer of the client switches a door's anti-passback on, where the store holds no rule of Main Gate.
    void AnAntiPassBackSwitchOfAnotherWriter()
    {
        HostFixture host;
        host.ShortenTimeouts();
        host.Hurry(true);
        host.AcceptAllPrompts();
        const std::unique_ptr<QWidget> page = ChangeNamed("switch anti-passback").makePage();
        new PutBackOnReturn(page.get());
        Show(page.get());
        host.Settle();
        host.TakePrompts();
        host.TakeToasts();
        const auto switchedOn = [&] { return host->ControllerOf(MainGate).State().doorAntiPassBack[1]; };
        QCOMPARE(host->Rules().GetAntiPassBackCount(), 0);
        QVERIFY(!switchedOn());

        std::async(std::launch::async, [&] { host->Data().SetDoorAntiPassBackEnable(MainGate, 1, true); }).wait();
        QVERIFY(QTest::qWaitFor(switchedOn, 10'000));
        QStringList messages;
        const bool putBack = QTest::qWaitFor(
            [&] {
                host.Settle();
                messages += host.TakePrompts() + host.TakeToasts();
                return !switchedOn() && !ControllerLine::MayDiffer(MainGate);
            },
            20'000);

        QVERIFY2(
            NamesAsDiffering(messages, "Main Gate"),
            qPrintable("Main Gate's door was switched behind the lists, and nothing said so: " + messages.join(" | ")));
        QVERIFY2(putBack, qPrintable("Main Gate was not given what the store holds: " + messages.join(" | ")));
    }

    void ADoorSaveWhileItsControllerIsRenamed_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("renamed") << true;
        QTest::newRow("offline and back") << false;
    }

    /// The client renames the controller, or it drops off and comes back, while a slow door save is under way.
    void ADoorSaveWhileItsControllerIsRenamed()
    {
        QFETCH(bool, rename);
        DoorSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.PrepareFrontDoor();
        site.host.Hurry(false);
        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        site.ui.Choose("cmbCloseTimeGroup", "WenkendTimeTemplate");
        gate.SetDelay(std::chrono::milliseconds(500));
        gate.CallAtWrite(1, [&] {
            QMetaObject::invokeMethod(qApp, [&] {
                if (rename) {
                    site.host->RenameDevice(MainGate, "Main Gate");
                } else {
                    site.host->SetOnline(MainGate, false);
                    site.host->SetOnline(MainGate, true);
                }
            });
        });
        site.ui.Click("btnSave");
        QVERIFY(QTest::qWaitFor([&] { return !site.host.Toasts().isEmpty(); }, 20'000));
        site.ui.Wait();
        gate.SetDelay(std::chrono::milliseconds(0));
        const QStringList messages = site.Messages();

        const std::vector<uint32_t> stored = StoredDoorTemplates(site.host, Door(MainGate, 0));
        const AcsDoorCfgData door = site.host->ControllerOf(MainGate).State().doors.at(0);
        const std::vector<uint32_t> followed{FollowedTemplate(site.host, MainGate, door.normallyOpenIndex),
                                             FollowedTemplate(site.host, MainGate, door.normallyClosedIndex)};
        QVERIFY2(followed == std::vector<uint32_t>({stored[1], stored[2]}) || NamesAsDiffering(messages, "Main Gate"),
                 qPrintable("Front Door follows what no list shows, and nothing said so: " + messages.join(" | ")));

        site.page.reset();
        site.host.Restart();
        std::async(std::launch::async, [] { ControllerLine::RunJob([] { PutBackUnfinishedChanges(); }); }).wait();
        QCOMPARE(FollowedByDoor(site.host, MainGate, 0), ListedForDoor(site.host, MainGate, 0));
    }

    /// A door's put-back that a missed save left owed is given on the controller's return, and a later save of
    /// another door must find the places of the doors that use them.
    void ADoorPutBackOnReturnThenSavedAgain()
    {
        DoorSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.ui.Open("Side Door");
        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        site.ui.Save();
        site.Messages();

        site.ui.Open("Front Door");
        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        site.host.Silence(gate, true);
        site.ui.Click("btnSave");
        site.WaitForToast(DoorFailed);
        site.ui.Wait();
        QVERIFY(NamesAsDiffering(site.Messages(), "Main Gate"));
        site.host.Silence(gate, false);
        site.host->SetOnline(MainGate, false);
        site.host->SetOnline(MainGate, true);
        site.Messages();
        site.ui.Wait();

        site.ui.Open("Front Door");
        site.ui.Choose("cmbOpenTimeGroup", "AllDayTimeTemplate");
        site.ui.Save();
        const QStringList messages = site.Messages();

        for (const int door : {0, 1}) {
            QVERIFY2(FollowedByDoor(site.host, MainGate, door) == ListedForDoor(site.host, MainGate, door)
                         || NamesAsDiffering(messages, "Main Gate"),
                     qPrintable(QString("Door %1 of Main Gate follows what no list shows, and nothing said so: %2")
                                    .arg(door)
                                    .arg(messages.join(" | "))));
        }
    }

    /// Front Door's save while Main Gate is silent leaves its putting back owed; a later save, which the store and Main
    /// Gate take, settles that debt, with the store locked from each of its writes on in turn. A debt whose record the
    /// store keeps stays owed, and the put-back when Main Gate comes back never sends its older record over the later
    /// save.
    void ADoorDebtWhoseRecordALockedStoreKeeps()
    {
        for (int n = 1;; ++n) {
            DoorSite site;
            StandIn::Controller& gate = site.host->ControllerOf(MainGate);
            site.PrepareFrontDoor();
            site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
            site.host.Silence(gate, true);
            site.ui.Save();
            site.host.Silence(gate, false);
            QVERIFY(NamesAsDiffering(site.Messages(), "Main Gate"));

            site.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
            site.host->LockStore(n, LockPatience);
            site.ui.Save();
            const bool locked = site.host->IsStoreLocked();
            site.host->LockStore(0);
            QStringList messages = site.Messages();
            const QString round = QString("Locked from store write %1: ").arg(n);
            QVERIFY2(FollowedByDoor(site.host, MainGate, 0) == ListedForDoor(site.host, MainGate, 0)
                         || NamesAsDiffering(messages, "Main Gate"),
                     qPrintable(round + "Front Door follows what no list shows, and nothing said so: "
                                + messages.join(" | ")));

            site.host->SetOnline(MainGate, false);
            site.host->SetOnline(MainGate, true);
            messages = site.Messages();
            site.ui.Wait();
            QVERIFY2(FollowedByDoor(site.host, MainGate, 0) == ListedForDoor(site.host, MainGate, 0),
                     qPrintable(round + "Front Door follows what no list shows once Main Gate is back: "
                                + messages.join(" | ")));
            if (!locked)
                break;
        }
    }

    void AFirstCardChangeThatALockedStoreKeeps_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char* name : {"add first-card", "edit first-card"})
            QTest::newRow(name) << QByteArray(name);
    }

    /// The store locks up as the rule reaches the controller, whose answer is lost: the store holds all of the change
    /// and will not take it back, and the controller may have taken it.
    void AFirstCardChangeThatALockedStoreKeeps()
    {
        QFETCH(QByteArray, name);
        const Change& change = ChangeNamed(name);
        QStringList wantedSettings;
        QByteArray wantedMemory;
        {
            HostFixture host;
            host.AcceptAllPrompts();
            const std::unique_ptr<QWidget> page = change.makePage();
            Show(page.get());
            change.prepare(host, page.get());
            change.perform(host, page.get());
            host.Settle();
            host.TakePrompts();
            host.TakeToasts();
            wantedSettings = StoredSettings(host);
            wantedMemory = ControllerMemory(host, MainGate);
        }

        HostFixture host;
        host.ShortenTimeouts();
        host.Hurry(true);
        host.AcceptAllPrompts();
        const std::unique_ptr<QWidget> page = change.makePage();
        Show(page.get());
        change.prepare(host, page.get());
        host.Settle();
        host.TakePrompts();
        host.TakeToasts();
        const QStringList before = StoredSettings(host);
        const QByteArray held = ControllerMemory(host, MainGate);

        host->LockStoreAtWrite(MainGate, 1, LockPatience);
        host->ControllerOf(MainGate).LoseAnswer(1);
        change.perform(host, page.get());
        host.Settle();
        host->LockStore(0);
        const QStringList messages = host.TakePrompts() + host.TakeToasts();
        const QStringList after = StoredSettings(host);

        if (WithoutPlaces(after) == WithoutPlaces(wantedSettings)) {
            QVERIFY2(!messages.join('\n').contains("failure"),
                     qPrintable("A failure was said over a change that stands: " + messages.join(" | ")));
            QVERIFY2(
                ControllerMemory(host, MainGate) == wantedMemory || NamesAsDiffering(messages, "Main Gate"),
                qPrintable("Main Gate holds what the store does not, and nothing said so: " + messages.join(" | ")));
            return;
        }
        QVERIFY2(WithoutPlaces(after) == WithoutPlaces(before),
                 qPrintable("The store holds part of the change:\n" + Difference(before, after).join('\n')));
        QVERIFY2(!messages.isEmpty(), "The failure was not shown");
        QVERIFY2(ControllerMemory(host, MainGate) == held || NamesAsDiffering(messages, "Main Gate"),
                 qPrintable("Main Gate holds what the store does not, and nothing said so: " + messages.join(" | ")));
    }

    void ATemplateEditThatAHolderRefusesOrMisses_data()
    {
        QTest::addColumn<int64_t>("holder");
        QTest::addColumn<QString>("fault");
        QTest::newRow("Warehouse refuses") << Warehouse << "refuses";
        QTest::newRow("Warehouse misses it") << Warehouse << "silent";
        QTest::newRow("Depot is offline") << Depot << "offline";
    }

    /// "Shifts" is held by Main Gate and by a second controller, which does not take the edit.
    void ATemplateEditThatAHolderRefusesOrMisses()
    {
        QFETCH(int64_t, holder);
        QFETCH(QString, fault);
        HostFixture host;
        host.ShortenTimeouts();
        host.Hurry(true);
        host.AcceptAllPrompts();
        PlanTempletListWidget page;
        Show(&page);
        const TemplatePageDriver templates(&page);
        templates.Add("Shifts");
        constexpr uint32_t Shifts = NoValidTemplate + 1;
        for (const int64_t deviceId : {MainGate, holder}) {
            QCOMPARE(host->Data().AddTemplateToDevice(Shifts, deviceId, 0), 0);
            QCOMPARE(host->Data().SetDoorTimeTemplates(Door(deviceId, 0), Shifts, 0, 0, 0, 0), 0);
            const StandIn::Controller::SetUpByTheTest setUp;
            if (deviceId != Depot)
                QVERIFY(host->Rules().RightDataDownDeviceAntiPass(deviceId, Shifts) != 0);
        }
        host.Settle();
        host.TakeToasts();

        StandIn::Controller& controller = host->ControllerOf(holder);
        if (fault == "refuses")
            controller.RefuseWrite(1);
        else if (fault == "silent")
            controller.FallSilentAt(1);
        templates.StartEditing("Shifts");
        templates.SetPeriods("m_pBtnSet1", {Hours(6, 14)});
        templates.Save();
        host.Settle();
        const QStringList messages = host.TakePrompts() + host.TakeToasts();
        controller.SetSilent(false);

        VornLogic::AcsPlanTempletInfo_t listed;
        QVERIFY(host->Data().GetTimeTemplateByID(Shifts, listed));
        const int place = host->Data().GetTemplateIndexOnDevice(Shifts, holder);
        const StandIn::ControllerState state = controller.State();
        const bool holdsIt = state.templates.count(place) != 0 && state.templates.at(place) == listed;
        const QString name = DeviceName(host, holder);
        QVERIFY2(holdsIt || Names(messages, name),
                 qPrintable(name + " follows the old \"Shifts\", and nothing said so: " + messages.join(" | ")));
    }

    void AStoreLockedFromTheFirstControllerWrite_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char* name : {"edit anti-passback", "save door", "add anti-passback"})
            QTest::newRow(name) << QByteArray(name);
    }

    /// Another program holds the store's lock from the moment the change first reaches the controller.
    void AStoreLockedFromTheFirstControllerWrite()
    {
        QFETCH(QByteArray, name);
        const auto change = std::find_if(AllChanges().begin(), AllChanges().end(),
                                         [&](const Change& each) { return each.name == name; });
        QVERIFY(change != AllChanges().end());
        HostFixture host;
        host.AcceptAllPrompts();
        const std::unique_ptr<QWidget> page = change->makePage();
        Show(page.get());
        change->prepare(host, page.get());
        host.Settle();
        host.TakePrompts();
        host.TakeToasts();
        const QStringList before = StoredSettings(host);
        const QByteArray held = ControllerMemory(host, MainGate);

        host->LockStoreAtWrite(MainGate, 1, LockPatience);
        change->perform(host, page.get());
        host.Settle();
        QVERIFY(host->IsStoreLocked());
        host->LockStore(0);
        const QStringList messages = host.TakePrompts() + host.TakeToasts();

        QVERIFY2(!messages.isEmpty(), "The failure was not shown");
        // A template place that the locked store refused to give back is owed; the next change settles it.
        const QStringList after = StoredSettings(host);
        const bool placesOwed = after != before && WithoutPlaces(after) == WithoutPlaces(before);
        QVERIFY2(after == before || placesOwed,
                 qPrintable("The store holds part of the change:\n" + Difference(before, after).join('\n')));
        const QByteArray memory =
            placesOwed ? ControllerMemory(host, MainGate, before) : ControllerMemory(host, MainGate);
        QVERIFY2(memory == held || Names(messages, "Main Gate"),
                 qPrintable("Main Gate holds what the store does not, and nothing said so: " + messages.join(" | ")));
    }
};

QTEST_MAIN(UnsureAnswersTest)
#include "UnsureAnswersTest.moc"
