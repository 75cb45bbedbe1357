#include "ACSConfig/ACSDoorSetParameter.h"
#include "DoorBench.h"
#include "changes/ControllerLine.h"
#include "changes/ControllerRollback.h"
#include "changes/DoorWayBack.h"
#include "changes/Lookups.h"
#include "changes/TemplatePlaces.h"
#include "changes/Timeouts.h"
#include "shell/PutBackOnReturn.h"

#include <QScopeGuard>

using namespace TestSite;
using namespace std::chrono_literals;

namespace {

/// True when Lane 1's memory mode follows, at Turnstile, the template that the store lists for it: the one that
/// Turnstile holds at the place that the door's record names.
bool LaneFollowsTheLists(DoorBench& b)
{
    const uint32_t listed = StoredDoorTemplates(Door(Turnstile, 0))[TemplateField::MemoryMode];
    const uint32_t index = b.Record(Turnstile).memoryModeIndex;
    if (index == NoTemplateIndex)
        return listed == NoTemplateId;
    const int place = IsTimeZoneModeOne(Turnstile) ? int(index) / 2 + 1 : int(index) + 1;
    const StandIn::ControllerState state = b.host->ControllerOf(Turnstile).State();
    const auto held = state.templates.find(place);
    return held != state.templates.end() && held->second.id == listed;
}

/// Lane 1's save of memory mode on Work Day reaches Turnstile, whose answer is lost and which refuses its putting
/// back: the door follows the save, the store lists none, and Turnstile is owed the store's record.
void OweLaneAPutBack(DoorBench& b)
{
    StandIn::Controller& turnstile = b.host->ControllerOf(Turnstile);
    new PutBackOnReturn(b.page.get());
    b.host.AcceptAllPrompts();
    b.ui.Open("Lane 1");
    b.ui.Click("btnMemoryMode");
    b.ui.Choose("cmbMemoryTimeGroup", "WorkDayTimeTemplate");
    b.host.Hurry(true);
    turnstile.LoseAnswer(1);
    turnstile.RefuseWrite(2);
    b.ui.Save();
    b.host.Hurry(false);
    QCOMPARE(b.host.TakeToasts(), Failed);
    QCOMPARE(b.host.TakePrompts(), QStringList{DifferingNotice("Turnstile")});
    QVERIFY(!LaneFollowsTheLists(b));
}

void ComeBack(DoorBench& b, int64_t deviceId)
{
    b.host->SetOnline(deviceId, false);
    b.host->SetOnline(deviceId, true);
    b.host.Settle();
}

} // namespace

class DoorSaveFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void EachRefusedWriteEndsAsAFailureWithNothingChanged_data()
    {
        QTest::addColumn<bool>("inStore");
        QTest::newRow("controller") << false;
        QTest::newRow("store") << true;
    }

    void EachRefusedWriteEndsAsAFailureWithNothingChanged()
    {
        QFETCH(bool, inStore);
        DoorBench b;
        StandIn::Controller& gate = b.host->ControllerOf(MainGate);
        const int64_t door = Door(MainGate, 0);
        const auto firstReaderIsIn = [&] {
            VornModel::_AcsReaderInfo readers;
            b.host->Users().GetDoorReaderByDoorID(door, readers);
            return readers.firstReaderIsIn;
        };
        b.ui.Open("Front Door");
        b.ui.Choose("cmbOpenTimeGroup", "AllDayTimeTemplate");
        b.ui.Save();
        b.host.TakeToasts();
        const QByteArray before = b.Record(MainGate).ToBytes();

        b.ui.Click("btnSwitch");
        b.ui.Click("btnSuperPassword");
        b.ui.Type("editSuperPassword", "2468");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        b.ui.Choose("cmbCloseTimeGroup", "WenkendTimeTemplate");
        for (int n = 1;; ++n) {
            b.ui.Type("lineDoorName", QString("Try %1").arg(n));
            inStore ? b.host->RefuseStoreWrite(n) : gate.RefuseWrite(n);
            b.ui.Save();
            if (b.host->IsStoreRefusalPending() || gate.IsRefusalPending())
                break;

            QCOMPARE(b.host.TakeToasts(), Failed);
            QCOMPARE(b.Record(MainGate).ToBytes(), before);
            QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{AllDayTemplate, 1}}));
            QCOMPARE(StoredDoorTemplates(door), DoorTemplateIds{AllDayTemplate});
            QVERIFY(firstReaderIsIn());
        }
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WorkDayTemplate, 2}, {WeekendTemplate, 3}}));
        QVERIFY(!firstReaderIsIn());

        // A use of a place that a failed round had left behind would show now.
        b.host->RefuseStoreWrite(0);
        gate.RefuseWrite(0);
        b.ui.Click("rdbKeepOpen");
        b.ui.Save();
        QVERIFY(b.Places(MainGate).empty());
    }

    void ARenameOutlivesAFailedWriteAndCanBeTakenBack()
    {
        DoorBench b;
        b.ui.Open("Lobby");
        b.ui.Type("lineDoorName", "Hall");
        b.host->ControllerOf(MainGate).RefuseWrite(1);
        b.ui.Save();
        b.host.Settle();
        QVERIFY(IndexOf(b.ui.Tree(), "Hall").isValid());

        b.ui.Type("lineDoorName", "Lobby");
        b.ui.Save();
        QCOMPARE(b.ui.Text("lineDoorName"), "Lobby");
    }

    void AnUnansweredWriteFailsAndCanBeRepeated()
    {
        DoorBench b(DoorBench::Short);
        const QByteArray before = b.Record(MainGate).ToBytes();
        b.ui.Open("Front Door");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        b.host.Silence(b.host->ControllerOf(MainGate), true);
        // The controller may have carried the save out, and it does not answer its putting back either.
        b.host.ExpectPrompt(DifferingNotice("Main Gate"));
        b.ui.Save();
        b.host.Settle();
        QCOMPARE(b.host.TakeToasts(), Failed);
        QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WorkDayTemplate, 1}}));
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 0)), DoorTemplateIds{});

        // The next record that the door takes settles it.
        b.host.Silence(b.host->ControllerOf(MainGate), false);
        b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        b.ui.Save();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WeekendTemplate, 2}}));
        QVERIFY(b.Record(MainGate).ToBytes() != before);
        std::vector<ChangeUnderWay> left;
        b.host->Journal().GetChangesUnderWay(left);
        QVERIFY(left.empty());
    }

    void AMissedPuttingBackIsGivenOnReturn_data()
    {
        QTest::addColumn<bool>("takesTheSave");
        QTest::addColumn<bool>("savedAgain");
        QTest::newRow("silent") << false << false;
        QTest::newRow("save taken, putting back refused") << true << false;
        QTest::newRow("back while the door is saved again") << false << true;
    }

    /// A save that the controller may follow and whose putting back it missed is owed that, as every change that
    /// misses its way back: the controller that comes back gets the stored record, and the places of the save are free
    /// again, also where no record of changes under way outlives the program. Coming back while a later save of the
    /// door is under way, it is not sent the older record over that one, which settles the debt.
    void AMissedPuttingBackIsGivenOnReturn()
    {
        QFETCH(bool, takesTheSave);
        QFETCH(bool, savedAgain);
        DoorBench b(DoorBench::Short);
        new PutBackOnReturn(b.page.get());
        StandIn::Controller& gate = b.host->ControllerOf(MainGate);
        const QByteArray before = b.Record(MainGate).ToBytes();
        b.ui.Open("Front Door");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        if (takesTheSave) {
            b.host.Hurry(true);
            gate.LoseAnswer(1);
            gate.RefuseWrite(2);
        } else {
            b.host.Silence(gate, true);
        }
        b.host.ExpectPrompt(DifferingNotice("Main Gate"));
        b.ui.Save();
        b.host.Settle();
        QCOMPARE(b.host.TakeToasts(), Failed);
        QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WorkDayTemplate, 1}}));
        QCOMPARE(b.Record(MainGate).ToBytes() != before, takesTheSave);
        b.host.Silence(gate, false);
        // The line waits for a controller that it gave up on to be quiet; the slow save is waited for in full.
        b.host.Hurry(!savedAgain);

        const auto dropOffAndComeBack = [&] {
            b.host->SetOnline(MainGate, false);
            b.host->SetOnline(MainGate, true);
        };
        if (savedAgain) {
            gate.SetDelay(500ms);
            gate.CallAtWrite(1, [&] { QMetaObject::invokeMethod(qApp, dropOffAndComeBack); });
            b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
            b.ui.Save();
            b.host.Settle();
            gate.SetDelay(0ms);
            QCOMPARE(b.host.TakeToasts(), Succeeded);
            QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WeekendTemplate, 2}}));
            QCOMPARE(b.Record(MainGate).normallyOpenIndex,
                     uint32_t(DeviceIndexOfPlace(2, IsTimeZoneModeOne(MainGate))));
            QCOMPARE(StoredDoorTemplates(Door(MainGate, 0))[TemplateField::NormallyOpen], WeekendTemplate);
        } else {
            b.host.ExpectPrompt(BroughtBack("Main Gate"));
            dropOffAndComeBack();
            b.host.Settle();
            QCOMPARE(b.Record(MainGate).ToBytes(), before);
            QVERIFY(b.Places(MainGate).empty());
            QCOMPARE(StoredDoorTemplates(Door(MainGate, 0)), DoorTemplateIds{});
        }
        QVERIFY(!HasChangesUnderWay(MainGate));
        std::vector<ChangeUnderWay> left;
        b.host->Journal().GetChangesUnderWay(left);
        QVERIFY(left.empty());
    }

    /// An earlier run left a save of the door under way, and its controller has been out of reach since. A save of the
    /// door in this run that the controller takes settles it: the put-back when the controller comes back again must
    /// not send the record that the earlier save replaced over this one.
    void ASaveLeftByAnEarlierRunIsNotSentOverALaterOne()
    {
        DoorBench b(DoorBench::Short);
        if (!b.host.HasJournal())
            QSKIP("Only a client that keeps a record of changes under way keeps them from an earlier run");
        const auto frontDoor = FindChannel(Door(MainGate, 0));
        QVERIFY(frontDoor);
        DoorTemplateIds earlier{};
        earlier[TemplateField::NormallyOpen] = WorkDayTemplate;
        QVERIFY(b.host->Journal().BeginChange(MainGate, DoorWayBack.name,
                                              DoorWayBackRecord(*frontDoor, b.Record(MainGate), earlier))
                > 0);

        // The form shows what the controller holds, and says that it may differ from the lists.
        b.ui.Open("Front Door");
        QCOMPARE(b.host.TakeToasts(), QStringList{MayDiffer("Main Gate")});
        b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        b.ui.Save();
        b.host.Settle();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        const QByteArray saved = b.Record(MainGate).ToBytes();

        new PutBackOnReturn(b.page.get());
        b.host->SetOnline(MainGate, false);
        b.host->SetOnline(MainGate, true);
        b.host.Settle();
        QCOMPARE(b.Record(MainGate).ToBytes(), saved);
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 0))[TemplateField::NormallyOpen], WeekendTemplate);
        QVERIFY(!HasChangesUnderWay(MainGate));
    }

    void ASaveCarriedOutAfterItsTimeIsPutBack()
    {
        DoorBench b(DoorBench::Short);
        StandIn::Controller& turnstile = b.host->ControllerOf(Turnstile);
        // A record that carries the QRV fields says so.
        AcsDoorCfgData replaced = b.Record(Turnstile);
        replaced.hasQrvFields = 1;
        const QByteArray before = replaced.ToBytes();
        b.ui.Open("Lane 1");
        b.ui.Click("btnMemoryMode");
        b.ui.Choose("cmbMemoryTimeGroup", "WorkDayTimeTemplate");
        // Longer than the wait; the putting back, queued behind it, is answered at once.
        b.host.Hurry(true);
        turnstile.SetDelay(1000ms);
        turnstile.CallAtWrite(2, [&] { turnstile.SetDelay(0ms); });
        b.ui.Click("btnSave");
        b.host.Settle();
        b.host.Hurry(false);

        // The late answer changes nothing: the record that the save replaced went behind it.
        QCOMPARE(b.host.TakeToasts(), Failed);
        QCOMPARE(b.Record(Turnstile).ToBytes(), before);
        QCOMPARE(StoredDoorTemplates(Door(Turnstile, 0)), DoorTemplateIds{});
        QVERIFY(b.Places(Turnstile).empty());
        std::vector<ChangeUnderWay> left;
        b.host->Journal().GetChangesUnderWay(left);
        QVERIFY(left.empty());

        // Clearing the pass count sends the record that the controller and the store agree on.
        b.ui.Click("clearPassBtn");
        b.host.Settle();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(b.Record(Turnstile).ToBytes(), before);
    }

    /// A save ends with its job, whichever door the form shows next: an answer that comes after it has been given up on
    /// records nothing, for its door or the one shown.
    void AWriteIsRecordedForItsOwnDoor()
    {
        DoorBench b(DoorBench::Short);
        StandIn::Controller& gate = b.host->ControllerOf(MainGate);
        b.ui.Open("Front Door");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        b.host.Silence(gate, true);
        b.host.ExpectPrompt(DifferingNotice("Main Gate"));
        b.ui.Save();
        b.host.Silence(gate, false);

        b.ui.Open("Side Door");
        b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        b.ui.Save();
        b.ui.Type("lineDoorName", "Half typ");
        ControllerLine::Hear(MainGate, ControllerLine::DoorRecord, 0, true);
        b.host.Settle();

        QCOMPARE(b.host.TakeToasts(), Failed + Succeeded);
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 0)), DoorTemplateIds{});
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 1)), DoorTemplateIds{WeekendTemplate});
        // Front Door may follow its save until it has been put back, so its place stays taken.
        QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WorkDayTemplate, 1}, {WeekendTemplate, 2}}));
        QCOMPARE(b.ui.Text("lineDoorName"), "Half typ");
    }

    /// The door opened again reads what the failed save left at the controller, and says that it may differ from the
    /// lists. Clear pass count sends that record along, which settles nothing: Turnstile is still owed the store's
    /// record, and is given it when it comes back.
    void ClearPassCountOfAnOwedDoorSettlesNothing()
    {
        DoorBench b(DoorBench::Short);
        const QByteArray before = b.Record(Turnstile).ToBytes();
        OweLaneAPutBack(b);

        b.ui.Open("Lane 1");
        QCOMPARE(b.host.TakeToasts(), QStringList{MayDiffer("Turnstile")});
        QCOMPARE(b.ui.Text("cmbMemoryTimeGroup"), "WorkDayTimeTemplate");
        b.ui.Click("clearPassBtn");
        b.ui.Wait();
        b.host.Settle();
        // Said once, and no success said over it.
        QCOMPARE(b.host.TakeToasts(), QStringList{MayDiffer("Turnstile")});
        QVERIFY(HasChangesUnderWay(Turnstile));

        b.host.ExpectPrompt(BroughtBack("Turnstile"));
        ComeBack(b, Turnstile);
        QVERIFY(LaneFollowsTheLists(b));
        AcsDoorCfgData held = b.Record(Turnstile);
        held.hasQrvFields = 0;
        QCOMPARE(held.ToBytes(), before);
        QVERIFY(b.Places(Turnstile).empty());
        QVERIFY(!HasChangesUnderWay(Turnstile));
    }

    /// The owed door opened again and saved as read, with the store refusing each of its writes in turn: a save that
    /// the store did not take is put back to the record that the store holds, never to the one that the form read, and
    /// the debt ends only where the controller is known to hold the store's record.
    void ASaveOfAnOwedDoorIsPutBackToTheStoresRecord()
    {
        for (int n = 1;; ++n) {
            DoorBench b(DoorBench::Short);
            OweLaneAPutBack(b);
            b.ui.Open("Lane 1");
            b.host->RefuseStoreWrite(n);
            b.ui.Save();
            const bool stored = b.host->IsStoreRefusalPending();
            b.host->RefuseStoreWrite(0);
            b.host.Settle();
            const QStringList messages = b.host.TakePrompts() + b.host.TakeToasts();
            const QString round = QString("Store write %1 refused: %2").arg(n).arg(messages.join(" | "));

            // A refused record of changes under way lets the save go ahead.
            QVERIFY2(messages.contains(Succeeded.front()) != messages.contains(Failed.front()), qPrintable(round));
            QVERIFY2(LaneFollowsTheLists(b) || NamesDiffering(messages, "Turnstile"), qPrintable(round));
            b.host.Hurry(true);
            ComeBack(b, Turnstile);
            QVERIFY2(LaneFollowsTheLists(b), qPrintable(round));
            QVERIFY2(!HasChangesUnderWay(Turnstile), qPrintable(round));
            if (stored)
                break;
        }
    }

    void AFullControllerIsNoticedBeforeAnythingIsStoredOrSent()
    {
        DoorBench b;
        for (int place = 1; place < VornLogic::AcsDeviceTemplate_t::MaxPlaces; ++place) {
            VornLogic::AcsPlanTempletInfo_t filler;
            filler.id = b.host->Data().GetNewID(IAcsDataManager::TemplateId);
            filler.name = "Filler " + std::to_string(place);
            QCOMPARE(b.host->Data().AddTimeTemplate(filler), 0);
            QCOMPARE(b.host->Data().AddTemplateToDevice(filler.id, MainGate, place), 0);
        }
        b.ui.Open("Front Door");
        b.ui.Type("lineDoorName", "Renamed");
        b.ui.Click("btnSuperPassword");
        b.ui.Type("editSuperPassword", "2468");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        b.ui.Choose("cmbCloseTimeGroup", "WenkendTimeTemplate");

        b.host->RefuseStoreWrite(1);
        b.host.ExpectPrompt("The max timezone count of one device is 128!");
        b.ui.Save();
        QVERIFY(b.host->IsStoreRefusalPending());
        QCOMPARE(b.host->ControllerOf(MainGate).WriteCount(), 0);

        b.host->RefuseStoreWrite(0);
        b.ui.Choose("cmbCloseTimeGroup", "WorkDayTimeTemplate");
        b.ui.Save();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(b.Record(MainGate).normallyClosedIndex, 254U);
    }
};

QTEST_MAIN(DoorSaveFaultsTest)
#include "DoorSaveFaultsTest.moc"
