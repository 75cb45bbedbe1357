/*
 * Works the door form on a simulated site and checks what the controller and the local store hold
 * afterwards. A test usually alters the controller's record, copies it as the expected value,
 * opens the door by its name in the tree, works the fields and saves. Where the copy is compared
 * as bytes, a field the form changed by mistake shows up as surely as one it failed to write.
 * Tests build their own DoorBench, and a failed check leaves the test at once, so later steps may
 * rely on earlier ones.
 */
#include "DoorBench.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QToolTip>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using namespace TestSite;

namespace {

// Puts a different non-zero value into each of several fields that no test sets through the form.
// A save that built the record afresh instead of changing the one it had read would lose them, and
// the comparison of bytes would fail.
void MarkUnknownBytes(AcsDoorCfgData& door)
{
    door.reserved12[0] = 0x11;
    door.reserved136[39] = 0x22;
    door.reserved189 = 0x33;
    door.reserved1052[3] = 0x44;
    door.lockTongue = 1;
}

} // namespace

class DoorFormTest : public QObject
{
    Q_OBJECT

private slots:
    void APlainDoorIsSavedAndReadBack()
    {
        DoorBench b;
        b.Alter(MainGate, 1, MarkUnknownBytes);
        // Copied after the marks are set and before the form is opened, so the lines below need to
        // change only the fields that the form is meant to change.
        AcsDoorCfgData expected = b.Record(MainGate, 1);
        b.ui.Open("Side Door");
        QVERIFY(!b.ui.IsShown("wgtQRV") && !b.ui.IsShown("wgtMultiDoorSet"));
        QCOMPARE(b.ui.Text("lbIn"), "Reader3");

        // The outer blanks, the slash and the star must all be gone after the save, since the door
        // is later opened as "StaffDoor".
        b.ui.Type("lineDoorName", " Staff/*Door ");
        b.ui.Click("btnSwitch");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        b.ui.SetChecked("btnAlarmEnable", false);
        b.ui.SetChecked("btnSensorEnable", false);
        b.ui.Click("chbTimeOut");
        b.ui.Click("btnSuperPassword");
        // Ten characters are typed and "12345678" is expected in the store: the letter is dropped,
        // and so are the digits after the eighth.
        b.ui.Type("editSuperPassword", "12a3456789");
        b.ui.Click("btnRemoteCheck");
        b.ui.Choose("cmbRomateCheck", "WenkendTimeTemplate");
        Child<QSpinBox>(b.page.get(), "spinHolderTime")->setValue(9);
        Child<QSpinBox>(b.page.get(), "spinTimeOutTime")->setValue(120);
        b.ui.Save();

        QCOMPARE(b.host.TakeToasts(), Succeeded);
        // The two indexes count differently. WorkDayTemplate sits at place 1 on the controller and
        // normallyOpenIndex is 0, one less than the place; WeekendTemplate sits at place 2 and
        // remoteCheckIndex is 2, the place itself.
        expected.normallyOpenIndex = 0;
        expected.remoteCheckIndex = 2;
        expected.breakInAlarm = expected.duressAlarm = 0;
        // btnSensorEnable was switched off before chbTimeOut was clicked, yet doorSensor is
        // expected to be 1 along with timeoutAlarm. Keep that order of clicks, as the expected
        // record depends on it.
        expected.timeoutAlarm = expected.doorSensor = expected.superPassword = expected.remoteCheckByPeriod = 1;
        // The form takes seconds and the record holds milliseconds here, so 9 becomes 9000; the
        // close timeout is in seconds on both sides.
        expected.holdTimeMs = 9000;
        expected.closeTimeoutSeconds = 120;
        QCOMPARE(b.Record(MainGate, 1).ToBytes(), expected.ToBytes());

        const auto onController = b.host->ControllerOf(MainGate).State().templates;
        QCOMPARE(onController.at(1).id, WorkDayTemplate);
        QCOMPARE(onController.at(2).id, WeekendTemplate);
        // The local store keeps template ids, not places on the controller. The 0 in the middle is
        // the slot of a template that was not chosen.
        QCOMPARE(StoredDoorTemplates(Door(MainGate, 1)), (DoorTemplateIds{WorkDayTemplate, 0, WeekendTemplate}));
        VornModel::_AcsReaderInfo readers;
        b.host->Users().GetDoorReaderByDoorID(Door(MainGate, 1), readers);
        // The switch turns the direction flag alone: Reader3 stays the first reader, and the label
        // for the way in shows Reader4 from then on.
        QVERIFY(!readers.firstReaderIsIn && readers.firstName == "Reader3" && readers.secondName == "Reader4");
        AcsDoorPassword_t password;
        b.host->Data().GetDoorSuperPassword(MainGate, 1, password);
        QVERIFY(password.enabled && password.password == "12345678" && password.personId == "99999991");

        // Another door is loaded in between, so that what "StaffDoor" shows next has been loaded
        // again and is not just left over in the widgets.
        b.ui.Open("Lobby");
        QCOMPARE(b.ui.Text("editSuperPassword"), "");
        b.ui.Open("StaffDoor");
        QCOMPARE(b.ui.Text("lbIn"), "Reader4");
        QCOMPARE(b.ui.Text("cmbOpenTimeGroup"), "WorkDayTimeTemplate");
        QCOMPARE(b.ui.Text("cmbRomateCheck"), "WenkendTimeTemplate");
        // The alarm switch was turned off above but reads back as on, while the saved record has
        // timeoutAlarm set.
        QVERIFY(b.ui.IsChecked("btnAlarmEnable"));
        const auto* passwordField = Child<QLineEdit>(b.page.get(), "editSuperPassword");
        QVERIFY(passwordField->text() == "12345678" && !passwordField->displayText().contains('1'));
    }

    // The form for this controller hides some settings that the record still has. A save must
    // leave those as they were and not fill them from hidden widgets.
    void AQrvDoorKeepsWhatItsFormLacks()
    {
        DoorBench b;
        b.Alter(Turnstile, 0, [](AcsDoorCfgData& door) {
            MarkUnknownBytes(door);
            // With the hidden timeout at zero in the record, any other value after the save would
            // have come from the form.
            door.closeTimeoutSeconds = 0;
            door.breakInAlarm = door.timeoutAlarm = door.duressAlarm = door.doorSensor = 0;
            door.volume = 7;
        });
        b.Alter(Turnstile, 1, [](AcsDoorCfgData& door) {
            door.volume = 40;
            door.enterVoice = 77;
        });
        AcsDoorCfgData expected = b.Record(Turnstile);
        b.ui.Open("Lane 1");
        QVERIFY(!b.ui.IsShown("spinTimeOutTime") && !b.ui.IsShown("chbBreakIn") && !b.ui.IsShown("wgtSensorSet"));
        // The list counts from 1 and the record from 0: volume 7 shows as "gear8", and choosing
        // "gear3" below stores 2.
        QCOMPARE(b.ui.Text("cmbVolume"), "gear8");

        b.ui.Click("btnAlarmEnable");
        b.ui.SetChecked("btnMemoryMode", true);
        b.ui.SetChecked("btnSecondaryOpen", true);
        b.ui.Choose("cmbMemoryTimeGroup", "AllDayTimeTemplate");
        b.ui.Choose("cmbSecondaryTimeGroup", "AllDayTimeTemplate");
        b.ui.Choose("cmbVolume", "gear3");
        b.ui.Choose("cmbEnterVoice", "welcome home");
        b.ui.Choose("cmbExitVolice", "thanks for your patronage");
        b.ui.Save();

        // One click on the alarm switch sets duressAlarm and leaves the hidden break-in and
        // timeout alarms at 0.
        expected.duressAlarm = expected.hasQrvFields = expected.memoryMode = expected.secondaryOpen = 1;
        // Both settings use the same template, so they share one place and carry the same index.
        expected.memoryModeIndex = expected.secondaryOpenIndex = 0;
        expected.volume = 2;
        expected.enterVoice = 9;
        expected.exitVoice = 12;
        QCOMPARE(b.Record(Turnstile).ToBytes(), expected.ToBytes());
        QCOMPARE(b.ui.Text("cmbSecondaryTimeGroup"), "AllDayTimeTemplate");

        // Nothing is chosen on this door, so the save must carry volume 40 and voice 77 over
        // unchanged.
        b.ui.Open("Lane 2");
        b.ui.Save();
        QCOMPARE(b.Record(Turnstile, 1).volume, 40U);
        QCOMPARE(b.Record(Turnstile, 1).enterVoice, 77U);
    }

    // A template holds its place on the controller as long as some door there uses it, and gives
    // it up when the last use ends.
    void PlacesFollowTheirUsers()
    {
        DoorBench b;
        b.ui.Open("Dock A");
        b.ui.Choose("cmbOpenTimeGroup", "WorkDayTimeTemplate");
        b.ui.Choose("cmbCloseTimeGroup", "WenkendTimeTemplate");
        b.ui.Save();
        b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        b.ui.Choose("cmbCloseTimeGroup", "WorkDayTimeTemplate");
        b.ui.Save();
        // The first save puts WorkDayTemplate at place 1 and WeekendTemplate at place 2. Swapping
        // the choices moves no template; only the indexes change, to 1 for open and 0 for closed.
        QCOMPARE(b.Record(Warehouse).normallyOpenIndex, 1U);
        QCOMPARE(b.Record(Warehouse).normallyClosedIndex, 0U);

        b.ui.Open("Dock B");
        b.ui.Choose("cmbOpenTimeGroup", "WenkendTimeTemplate");
        b.ui.Click("btnRemoteCheck");
        b.ui.Save();
        // A remote check without a chosen period is stored as remoteCheckAlways; the two flags are
        // not set together.
        QVERIFY(b.Record(Warehouse, 1).remoteCheckAlways && !b.Record(Warehouse, 1).remoteCheckByPeriod);

        b.ui.Open("Dock A");
        b.ui.Click("rdbKeepClose");
        b.ui.Save();
        QCOMPARE(b.Record(Warehouse).state, uint32_t(AcsDoorCfgData::KeptClosed));
        QCOMPARE(b.Record(Warehouse).normallyOpenIndex, NoTemplateIndex);
        QVERIFY(!b.ui.IsEnabled("cmbOpenTimeGroup") && b.ui.Text("cmbOpenTimeGroup") == "Unopened");
        // Keeping "Dock A" closed ends its use of both templates. WorkDayTemplate had no other
        // user and goes; WeekendTemplate is still used by "Dock B" and stays at place 2 instead of
        // moving up to the free place 1.
        QCOMPARE(b.Places(Warehouse), (TemplatePlaceMap{{WeekendTemplate, 2}}));
    }

    void UnknownAndUnsupportedTemplatesAreLeftAlone()
    {
        DoorBench b;
        b.Alter(MainGate, 0, [](AcsDoorCfgData& door) {
            door.normallyOpenIndex = 40;
            door.normallyClosedIndex = 6;
            door.normallyClosedSupported = 0;
        });
        // Indexes 40 and 6 must come back as they are, although the form can show neither as a
        // template by name. Writing "no template" in their stead would change the door without the
        // operator asking for it.
        const QByteArray before = b.Record(MainGate).ToBytes();
        b.ui.Open("Front Door");
        b.ui.Click("rdbNormal");
        QCOMPARE(b.ui.Text("cmbOpenTimeGroup"), "Unknown");
        QVERIFY(!b.ui.IsEnabled("cmbCloseTimeGroup") && b.ui.Text("cmbCloseTimeGroup") == "Not Support");

        b.ui.Save();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(b.Record(MainGate).ToBytes(), before);
    }

    void OnlyTheDoorsOwnInterlocksAreOffered()
    {
        DoorBench b;
        AcsMultiDoorLock_t lock;
        lock.deviceId = Tower;
        lock.abLock = true;
        for (const int door : {0, 1}) {
            lock.id = door + 1;
            lock.lockIndex = door;
            lock.name = QString("Lock %1").arg(door);
            // Each lock joins one door of its own with door 3: "Lock 0" has doors 0 and 3, "Lock
            // 1" has doors 1 and 3.
            lock.groups = {{0, lock.id, 1, {door}}, {0, lock.id, 1, {3}}};
            QCOMPARE(b.host->Rules().AddMultiDoorLock(lock), Tolvane::ResultOk);
        }

        b.ui.Open("Floor 1");
        // "Floor 1" is door 0, so its list has "Unopened" and "Lock 0" and leaves out "Lock 1".
        QCOMPARE(Child<QComboBox>(b.page.get(), "cmbMultiDoorRote")->count(), 2);
        b.ui.Choose("cmbMultiDoorRote", "Lock 0");
        b.ui.Save();
        // The record takes the lock's index, 0, and not its id, which is 1; -1 stands for no
        // interlock.
        QCOMPARE(b.Record(Tower).interDoorLock, 0);
        QCOMPARE(b.ui.Text("cmbMultiDoorRote"), "Lock 0");

        b.ui.Choose("cmbMultiDoorRote", "Unopened");
        b.ui.Save();
        QCOMPARE(b.Record(Tower).interDoorLock, -1);
    }

    void BadInputIsNotSentAndCancelDropsIt()
    {
        DoorBench b;
        b.ui.Open("Lobby");
        b.ui.Click("rdbKeepOpen");
        // A name of blanks counts as no name, so this save stops at the tooltip.
        b.ui.Type("lineDoorName", "   ");
        b.ui.Save();
        QCOMPARE(QToolTip::text(), "Please input door name!");

        b.ui.Type("lineDoorName", QString(12, QChar(0x5317)));
        QCOMPARE(b.ui.Text("lineDoorName").size(), 10);
        b.ui.Click("btnSuperPassword");
        b.ui.Save();
        QCOMPARE(QToolTip::text(), "Please input the super password, or switch it off.");
        QVERIFY(b.ui.IsShown("editSuperPassword") && b.ui.IsFormShown());
        AcsDoorPassword_t password;
        QCOMPARE(b.host->Data().GetDoorSuperPassword(MainGate, 2, password), false);
        b.host->SetGroupDownloadRunning(true);
        b.ui.Save();

        b.ui.Click("btnCancel");
        b.ui.Wait();
        QCOMPARE(b.ui.Text("lineDoorName"), "Lobby");
        QVERIFY(b.ui.IsChecked("rdbNormal"));
        // Covers all three saves above, the one during the group download included: none may reach
        // the controller.
        QCOMPARE(b.host->ControllerOf(MainGate).WriteCount(), 0);
        QCOMPARE(b.host.TakeToasts(), {});
    }

    void ClearPassChangesNothingElse()
    {
        DoorBench b;
        StandIn::Controller& turnstile = b.host->ControllerOf(Turnstile);
        b.ui.Open("Lane 1");
        b.ui.Choose("cmbMemoryTimeGroup", "WorkDayTimeTemplate");
        b.ui.Save();
        // Taken after the good save. The edits that follow stay in the form only, since the
        // controller refuses their write, and clearing the counter must not carry them along.
        const QByteArray before = b.Record(Turnstile).ToBytes();

        b.ui.Click("rdbKeepOpen");
        b.ui.Choose("m_cmdOpenMode", "Unlock by period");
        b.ui.Click("btnOpenModeCheck");
        b.ui.SetPeriod(1, {8, 0}, {9, 0}, "Password");
        b.ui.ConfirmPeriods();
        turnstile.RefuseWrite(1);
        b.ui.Save();
        b.ui.Type("lineDoorName", "Other");
        // Drops the messages of the refused save, so that the check below sees only those of the
        // clearing.
        b.host.TakeToasts();

        // A spy counts only what is emitted after it is made, so it has to stand before the click.
        QSignalSpy announced(&b.host->Users(), &VornModel::ACSUserDataManager::SignalClearQRVPassNum);
        b.ui.Click("clearPassBtn");
        b.ui.Wait();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(turnstile.State().passCounterClears, 1);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(b.Record(Turnstile).ToBytes(), before);
        QCOMPARE(b.Places(Turnstile), (TemplatePlaceMap{{WorkDayTemplate, 1}}));
        QCOMPARE(StoredDoorTemplates(Door(Turnstile, 0))[TemplateField::MemoryMode], WorkDayTemplate);
        QCOMPARE(b.ui.Text("lineDoorName"), "Lane 1");
    }

    void ACameraKeepsItsChannel()
    {
        DoorBench b;
        // Reads the table straight from the database file; "none" means that the door has no row
        // at all.
        const auto cameraKey = [&b](int64_t doorId) {
            SQLite::Database store(b.host.Path("data/store.db").toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement query(store, "SELECT camera_key FROM door_camera WHERE door_id = ?");
            query.bind(1, doorId);
            return query.executeStep() ? QString::fromStdString(query.getColumn(0).getString()) : QString("none");
        };
        // Of the two strings given, the second is the one expected in the door's row, and a save
        // without any edit must leave it there.
        QCOMPARE(b.host->Users().AddDoorBindIPC(Door(MainGate, 1), {"1$1$0$1", "42$1$0$3"}), 0);

        b.ui.Open("Side Door");
        b.ui.Save();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(cameraKey(Door(MainGate, 1)), "42$1$0$3");

        b.ui.Open("Lobby");
        b.ui.Save();
        QCOMPARE(b.host.TakeToasts(), Succeeded);
        QCOMPARE(cameraKey(Door(MainGate, 2)), "");
    }
};

// The class is declared in a source file, so the code that moc generates for it is included after
// it, at the end.
QTEST_MAIN(DoorFormTest)
#include "DoorFormTest.moc"
