#include "Changes.h"
#include "Snapshots.h"
#include "module/ACSConfig/DoorPageDriver.h"
#include "module/TimeTemplate/TemplatePageDriver.h"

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

/// The door page on the test site, whose controllers take their time to answer only as long as the fixture allows.
struct DoorSite
{
    DoorSite()
    {
        host.ShortenTimeouts();
        host.Hurry(true);
        host.AcceptAllPrompts();
        page = std::make_unique<ACSConfigWidget>();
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

    /// The controller is slow to write its memory, and takes the save after the form has given up on it.
    void ADoorSaveCarriedOutAfterTheWait()
    {
        DoorSite site;
        StandIn::Controller& gate = site.host->ControllerOf(MainGate);
        site.PrepareFrontDoor();
        const QStringList before = StoredSettings(site.host);

        site.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        gate.HoldWrite(1);
        site.ui.Click("btnSave");
        site.WaitForToast(DoorFailed);
        site.ui.Wait();
        gate.ReleaseHeldWrite();
        const QStringList messages = site.Messages();

        QVERIFY2(StoredSettings(site.host) == before, "The late answer changed what the store holds");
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
