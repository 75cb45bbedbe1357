#include "ACSConfig/ACSDoorSetParameter.h"
#include "DoorBench.h"
#include "changes/ControllerLine.h"
#include "changes/DoorWayBack.h"
#include "changes/Lookups.h"
#include "changes/TemplatePlaces.h"
#include "changes/Timeouts.h"
#include "shell/PutBackOnReturn.h"

#include <QScopeGuard>

using namespace TestSite;
using namespace std::chrono_literals;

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

        b.ui.Open("Front Door");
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
        // Longer than the wait, and short enough that the putting back, queued behind it, is answered in time.
        b.host.Hurry(true);
        turnstile.SetDelay(1000ms);
        b.ui.Click("btnSave");
        turnstile.SetDelay(0ms);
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

    void AWriteIsRecordedForItsOwnDoor()
    {
        DoorBench b;
        StandIn::Controller& gate = b.host->ControllerOf(MainGate);
        b.ui.Open("Front Door");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");

        // The write is lost on its way, and the test confirms it when the operator has saved the next door too.
        b.host.Silence(gate, true);
        b.ui.Click("btnSave");
        b.host.Silence(gate, false);
        b.ui.Open("Side Door");
        b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        b.ui.Save();
        b.ui.Type("lineDoorName", "Half typ");
        ControllerLine::Hear(MainGate, ControllerLine::DoorRecord, 0, true);
        b.host.Settle();

        QCOMPARE(b.host.TakeToasts(), Succeeded + Succeeded);
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 0)), DoorTemplateIds{WorkDayTemplate});
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 1)), DoorTemplateIds{WeekendTemplate});
        QCOMPARE(b.Places(MainGate), (TemplatePlaceMap{{WorkDayTemplate, 1}, {WeekendTemplate, 2}}));
        QCOMPARE(b.ui.Text("lineDoorName"), "Half typ");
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
