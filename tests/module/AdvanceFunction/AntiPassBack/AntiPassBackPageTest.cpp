#include "AntiPassBackTab.h"
#include "changes/ControllerLine.h"
#include "changes/Lookups.h"
#include "changes/TemplatePlaces.h"
#include "kit/KvWaitDialog.h"
#include "kit/Skin.h"

#include <QSpinBox>
#include <QTimer>

using namespace TestSite;
using namespace std::chrono_literals;
using Editor = const GroupEditorDriver&;
using Places = std::map<uint32_t, int>;
using Readers = std::vector<std::string>;

namespace {

constexpr auto SaveFailure = "Antipass save failure!";
constexpr auto DeleteQuestion = "Are you sure to delete this antipassback?";

/// The message of a change that has left this rule switched on and in force nowhere.
QString OutOfForce(const QString& why, const QString& rule)
{
    return ChangeAccepted + "\n\n" + why
           + QString(" To make Tower follow \"%1\", save it again or switch it off and on.").arg(rule);
}

/// What a failure must leave as it was: the stored rules and places, and the switches on the screen.
QString Snapshot(AntiPassBackTab& tab)
{
    QString text;
    QDebug out(&text);
    for (const AcsAntiPassBack_t& rule : tab.Stored())
        out << rule.nID << rule.bEnable << rule.nTimeTemplateID << rule.nTimeTemplateIndex;
    for (int index = 0; index < tab.rules.Count(); ++index)
        out << tab.rules.IsOn(index);
    out << tab.Places(Annex);
    return text;
}

/// Runs the action in the event loop as soon as the controller has received this many writes.
void AfterWrites(QTimer& poll, const StandIn::Controller& controller, int writes, const std::function<void()>& action)
{
    QObject::connect(&poll, &QTimer::timeout, [&poll, &controller, writes, action] {
        if (controller.WriteCount() >= writes) {
            poll.stop();
            action();
        }
    });
    poll.start(1);
}

} // namespace

class AntiPassBackPageTest : public QObject
{
    Q_OBJECT

private slots:
    void fromAddToDelete_data()
    {
        QTest::addColumn<qlonglong>("device");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asCards");
        QTest::newRow("plain, table") << qlonglong{MainGate} << "Main Gate" << false;
        QTest::newRow("sub-controllers, cards") << qlonglong{Tower} << "Tower" << true;
    }

    void fromAddToDelete()
    {
        QFETCH(qlonglong, device);
        QFETCH(QString, name);
        QFETCH(bool, asCards);
        HostFixture host;
        AntiPassBackTab tab(host);
        const StandIn::Controller& controller = host->ControllerOf(device);
        host->Data().AddTemplateToDevice(NoValidTemplate, device, 1);
        if (asCards)
            tab.rules.ShowCards();

        tab.rules.Add(name, " Way in ", {"Reader1", "Reader5"}, {"Reader2"});
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});
        QCOMPARE(tab.Stored().size(), 1U);
        const AcsAntiPassBack_t added = tab.Stored().at(0);
        QCOMPARE(added.strName, "Way in");
        QCOMPARE(added.strRemark, "Reader1/5 andReader2 AntiPass; ");
        QCOMPARE(added.nTimeTemplateIndex, IsTimeZoneModeOne(device) ? 2U : 1U);
        QCOMPARE(tab.Places(device), Places({{NoValidTemplate, 1}, {AllDayTemplate, 2}}));
        QCOMPARE(controller.State().templates.at(2).id, AllDayTemplate);
        QCOMPARE(controller.State().routes.size(), 4U);
        for (const auto& [index, route] : controller.State().routes) {
            QCOMPARE(route.groups.at(0).readers, Readers({"1", "5"}));
            QCOMPARE(route.groups.at(1).readers, Readers({"2"}));
            QCOMPARE(route.templateIndex, static_cast<int>(added.nTimeTemplateIndex));
            QCOMPARE(route.resetTime, 30);
        }
        QCOMPARE(tab.GuardedDoors(device), QList({0, 2}));
        QVERIFY(tab.rules.IsOn(0));

        tab.rules.InRule(0, [&](Editor editor) {
            QCOMPARE(editor.NamesInCard(0), QStringList({"Reader1", "Reader5"}));
            editor.Toggle({"Reader5", "Reader7"});
            Child<QSpinBox>(editor.Dialog())->setValue(45);
            Child<QComboBox>(editor.Dialog(), "cmbTimeZone")->setCurrentIndex(1);
            editor.ClickOk();
        });
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});
        QCOMPARE(tab.Stored().at(0).vecDoorGroup.at(0).numbers, std::vector({1, 7}));
        QCOMPARE(tab.Places(device), Places({{NoValidTemplate, 1}, {WorkDayTemplate, 2}}));
        QCOMPARE(controller.State().templates.at(2).id, WorkDayTemplate);
        QCOMPARE(controller.State().routes.at(0).resetTime, 45);
        QCOMPARE(tab.GuardedDoors(device), QList({0, 3}));
        if (asCards)
            QCOMPARE(tab.rules.Card(0)->GetLines(), QStringList({TemplateName(WorkDayTemplate), "45 min reset"}));
        else
            QCOMPARE(ColumnTexts(tab.rules.Table(), 3), QStringList{TemplateName(WorkDayTemplate)});

        for (const bool on : {false, true}) {
            tab.rules.ClickSwitch(0);
            QCOMPARE(tab.Stored().at(0).bEnable, on);
            QCOMPARE(tab.Stored().at(0).nTimeTemplateIndex, added.nTimeTemplateIndex);
            QCOMPARE(tab.rules.IsOn(0), on);
            QCOMPARE(tab.GuardedDoors(device), on ? QList({0, 3}) : QList<int>());
        }

        if (!asCards)
            host.ExpectPrompt(DeleteQuestion);
        tab.rules.ClickDelete(0);
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});
        QVERIFY(tab.Stored().empty());
        QCOMPARE(tab.rules.Count(), 0);
        QCOMPARE(tab.GuardedDoors(device), QList<int>());
        QCOMPARE(tab.Places(device), Places({{NoValidTemplate, 1}}));
    }

    void aFailedChangeShowsAndStoresNothing_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char* fault : {"controller", "store", "silence"})
            QTest::newRow(fault) << fault;
    }

    void aFailedChangeShowsAndStoresNothing()
    {
        QFETCH(QString, fault);
        HostFixture host;
        if (fault == "silence")
            host.ShortenTimeouts();
        host.AcceptAllPrompts();
        AntiPassBackTab tab(host);
        StandIn::Controller& controller = host->ControllerOf(Annex);

        const std::pair<std::function<void()>, QString> changes[] = {
            {[&] { tab.rules.Add("Büro 北门", "Office", {"Reader1"}, {"Reader2"}); }, SaveFailure},
            {[&] { tab.rules.ChangeTemplate(0, 1); }, SaveFailure},
            {[&] { tab.rules.ClickSwitch(0); }, SaveFailure},
            {[&] { tab.rules.ClickDelete(0); }, "Büro 北门 Failed to Delete\r\n"},
        };
        for (const auto& [change, notice] : changes) {
            const QString before = Snapshot(tab);
            for (int write = 1;; ++write) {
                const bool silent = fault == "silence" && write == 1;
                host.Silence(controller, silent);
                controller.RefuseWrite(fault == "controller" ? write : 0);
                host->RefuseStoreWrite(fault == "store" ? write : 0);
                change();
                const bool fired = fault == "controller" ? !controller.IsRefusalPending()
                                   : fault == "store"    ? !host->IsStoreRefusalPending()
                                                         : silent;
                // A silent controller cannot be given back what the store holds either.
                QCOMPARE(host.TakePrompts().contains(silent ? DifferingNotice("Büro 北门", notice) : notice), fired);
                QCOMPARE(Snapshot(tab) == before, fired);
                const bool saidDone = host.TakeToasts().contains(ChangeAccepted);
                QVERIFY(!(fired && saidDone));
                if (!fired)
                    break;
            }
        }
        QCOMPARE(tab.Places(Annex), Places());
    }

    void anOfflineControllerKeepsItsOwnTexts()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(MainGate, "Gate");

        host.ExpectPrompt("The controller is offline");
        tab.rules.InRule(0, [&](Editor editor) {
            editor.TypeName("Other");
            host->SetOnline(MainGate, false);
            editor.ClickOk();
        });
        host.ExpectPrompt("Device offline,failed to change");
        tab.rules.ClickSwitch(0);
        QVERIFY(!tab.rules.IsOn(0));
        QCOMPARE(tab.Stored().at(0).strName, "Gate");
    }

    void aChangeThatCannotBeSentIsNoSuccess()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(Kiosk, "Single reader");
        tab.Store(999, "Unknown");
        QCOMPARE(tab.rules.Count(), 1);

        tab.rules.ShowCards();
        for (const int index : {0, 1}) {
            host.ExpectPrompt(SaveFailure);
            tab.rules.ClickSwitch(index);
            QVERIFY(!tab.Stored().at(index).bEnable);
        }
        host.ExpectPrompt("Failed to Delete");
        tab.rules.ClickDelete(1);
        tab.rules.ClickDelete(0);
        QCOMPARE(tab.Stored().size(), 1U);
        QCOMPARE(host->ControllerOf(Kiosk).WriteCount(), 0);
    }

    void aGroupDownloadBlocksEveryChange()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(MainGate, "Gate");

        host.ExpectPrompt(DeleteQuestion, HostFixture::Accept, [&] { host->SetGroupDownloadRunning(true); });
        tab.rules.ClickDelete(0);
        for (int view = 0; view < 2; ++view, tab.rules.ShowCards()) {
            tab.rules.ClickSwitch(0);
            tab.rules.ClickDelete(0);
            tab.rules.ClickBox(0);
            tab.rules.ClickDeleteChecked();
            QVERIFY(!tab.rules.IsOn(0));
        }
        QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 0);
    }

    void theWaitHearsOnlyItsControllerBehindTheWaitDialog()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(Annex, "Office");
        StandIn::Controller& controller = host->ControllerOf(Annex);
        const auto answer = [&](int64_t device, int result) {
            ControllerLine::Hear(device, int(Notification::DoorAntiPassBackWritten), ControllerLine::AnyIndex,
                                 result == 0);
        };

        host.Silence(controller, true);
        QTimer poll;
        AfterWrites(poll, controller, 2, [&] {
            // The operator can do nothing else meanwhile, and the window keeps painting.
            QVERIFY(qobject_cast<KvGUI::KvWaitDialog*>(QApplication::activeModalWidget()));
            answer(MainGate, -1);
            answer(Annex, 0);
            answer(Annex, 0);
        });
        tab.rules.ClickSwitch(0);

        QVERIFY(tab.rules.ShowsTable());
        QVERIFY(tab.rules.IsOn(0));
        QCOMPARE(controller.WriteCount(), 2);
    }

    void aFailedAddLeavesTheControllerWithTheStoredRule()
    {
        HostFixture host;
        host.AcceptAllPrompts();
        AntiPassBackTab tab(host);
        tab.rules.Add("Tower", "Way in", {"Reader1"}, {"Reader2"});
        QCOMPARE(tab.GuardedDoors(Tower), QList({0}));

        host->ControllerOf(Tower).RefuseWrite(2);
        tab.rules.Add("Tower", "Way out", {"Reader5"}, {"Reader6"});
        QCOMPARE(host.TakePrompts(), QStringList{SaveFailure});
        QCOMPARE(tab.Stored().size(), 1U);
        QCOMPARE(tab.GuardedDoors(Tower), QList({0}));
        QCOMPARE(host->ControllerOf(Tower).State().routes.at(0).groups.at(0).readers, Readers{"1"});
    }

    void theListSaysWhichDoorByDoorRuleItsControllerFollows()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        const auto followsNow = [](const QString& rule, const QString& followed) {
            return OutOfForce(QString("\"%1\" is not in force: Tower follows \"%2\" now.").arg(rule, followed), rule);
        };
        const auto switchedOff = [](const QString& rule) {
            return OutOfForce(
                QString("\"%1\" is switched on, but not in force: the change has switched off the doors of Tower.")
                    .arg(rule),
                rule);
        };
        const auto expectWarned = [&](const std::vector<bool>& warned) {
            for (int card = 0; card < int(warned.size()); ++card) {
                const bool isWarned = tab.rules.Card(card)->GetTextColor() == KvGUI::GetSkinColor("warning");
                QVERIFY2(isWarned == warned[card], qPrintable(tab.rules.Card(card)->GetTitle()));
            }
        };

        tab.rules.Add("Tower", "Tower floors", {"Reader1"}, {"Reader2"});
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});
        host.ExpectPrompt(followsNow("Tower floors", "Tower audit"));
        tab.rules.Add("Tower", "Tower audit", {"Reader5"}, {"Reader6"});
        QCOMPARE(host.TakeToasts(), QStringList());
        const auto names = [&] { return ColumnTexts(tab.rules.Table(), 2); };
        QCOMPARE(tab.GuardedDoors(Tower), QList({2}));
        QCOMPARE(names(), QStringList({"Tower floors (not in force: \"Tower audit\" is)", "Tower audit"}));
        QVERIFY(tab.rules.Table()
                    ->model()
                    ->index(0, 2)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith("Not in force: Tower follows \"Tower audit\", saved after it."));

        host.ExpectPrompt(followsNow("Tower audit", "Tower floors"));
        tab.rules.ChangeTemplate(0, 1);
        QCOMPARE(tab.GuardedDoors(Tower), QList({0}));
        QCOMPARE(names(), QStringList({"Tower floors", "Tower audit (not in force: \"Tower floors\" is)"}));

        // Off, the rule that the controller followed leaves the other one on and doing nothing.
        host.ExpectPrompt(switchedOff("Tower audit"));
        tab.rules.ClickSwitch(0);
        QCOMPARE(tab.GuardedDoors(Tower), QList<int>());
        QCOMPARE(names(), QStringList({"Tower floors", "Tower audit (not in force)"}));
        tab.rules.ShowCards();
        QVERIFY(tab.rules.Card(1)->GetBody().startsWith("Not in force: a later change"));
        QVERIFY(!tab.rules.Card(0)->GetBody().startsWith("Not in force"));
        expectWarned({false, true});

        // Switched off and on again, it is the last one saved; switched on, the other is, and then it is deleted.
        tab.rules.ClickSwitch(1);
        tab.rules.ClickSwitch(1);
        QCOMPARE(tab.GuardedDoors(Tower), QList({2}));
        QVERIFY(!tab.rules.Card(1)->GetBody().startsWith("Not in force"));
        expectWarned({false, false});
        host.ExpectPrompt(followsNow("Tower audit", "Tower floors"));
        tab.rules.ClickSwitch(0);
        expectWarned({false, true});
        host.ExpectPrompt(switchedOff("Tower audit"));
        tab.rules.ClickDelete(0);
        QCOMPARE(tab.GuardedDoors(Tower), QList<int>());
        expectWarned({true});
        QCOMPARE(host.TakeToasts(), QStringList());
    }

    void aDeviceLevelRuleIsOneWrite()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(Tower, "Whole", 1);
        host->Data().AddTemplateToDevice(AllDayTemplate, Tower, 3);
        const StandIn::Controller& controller = host->ControllerOf(Tower);

        tab.rules.ClickSwitch(0);
        const AntiPassBackDeviceCfg config = controller.State().deviceAntiPassBack.at(1);
        QVERIFY(config.enable);
        QCOMPARE(config.templatePlace, 2);
        QCOMPARE(config.groups.at(1).readers, Readers{"2"});

        host.ExpectPrompt(DeleteQuestion);
        tab.rules.ClickDelete(0);
        QVERIFY(!controller.State().deviceAntiPassBack.at(1).enable);
        QCOMPARE(controller.WriteCount(), 2);
        QCOMPARE(tab.Places(Tower), Places());
    }

    void editingADeviceLevelRuleSwitchesItsConfigurationOff_data()
    {
        QTest::addColumn<bool>("byStore");
        QTest::newRow("controller refuses") << false;
        QTest::newRow("store refuses") << true;
    }

    void editingADeviceLevelRuleSwitchesItsConfigurationOff()
    {
        QFETCH(bool, byStore);
        HostFixture host;
        host.AcceptAllPrompts();
        AntiPassBackTab tab(host);
        StandIn::Controller& controller = host->ControllerOf(Annex);
        tab.Store(Annex, "Whole", 1);
        host->Data().AddTemplateToDevice(AllDayTemplate, Annex, 3);
        tab.rules.ClickSwitch(0);

        const QString before = Snapshot(tab);
        for (int write = 1;; ++write) {
            byStore ? host->RefuseStoreWrite(write) : controller.RefuseWrite(write);
            tab.rules.ChangeTemplate(0, 1);
            if (byStore ? host->IsStoreRefusalPending() : controller.IsRefusalPending())
                break;
            QCOMPARE(host.TakePrompts(), QStringList{SaveFailure});
            QCOMPARE(Snapshot(tab), before);
            // The controller follows the stored rule again, whichever part of the new one it had taken.
            QVERIFY(controller.State().deviceAntiPassBack.at(1).enable);
            QVERIFY(tab.GuardedDoors(Annex).isEmpty());
        }

        QCOMPARE(host.TakePrompts(), QStringList());
        QCOMPARE(tab.Stored().at(0).nDeviceLevel, 0);
        QCOMPARE(tab.Places(Annex), Places({{WorkDayTemplate, 1}}));
        QVERIFY(!tab.GuardedDoors(Annex).isEmpty());
        QVERIFY(!controller.State().deviceAntiPassBack.at(1).enable);
        QCOMPARE(controller.State().deviceAntiPassBack.at(1).templatePlace, 2);
    }

    void deletingSeveralStopsAtTheFirstFailure()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        for (const int64_t device : {MainGate, Depot, Warehouse})
            tab.Store(device, QString::number(device));

        host.ExpectPrompt("Be true select one antipassback");
        tab.rules.ClickDeleteChecked();

        ClickHeaderCheckBox(tab.rules.Table());
        host.ExpectPrompt(DeletingSeveral("Are you sure to delete the selected antipassback?", 3));
        host.ExpectPrompt("Depot Device offline,failed to delete\r\n");
        tab.rules.ClickDeleteChecked();
        QCOMPARE(ColumnTexts(tab.rules.Table(), 1), QStringList({"Depot", "Warehouse"}));
        // The first rule has gone, but the deletion as a whole has failed.
        QCOMPARE(host.TakeToasts(), QStringList());
    }

    void deletingSeveralKeepsWhatFollowsTheRuleThatStays_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("notice");
        QTest::newRow("controller refuses") << false << "Büro 北门 Failed to Delete\r\n";
        QTest::newRow("controller offline") << true << "Büro 北门 Device offline,failed to delete\r\n";
    }

    void deletingSeveralKeepsWhatFollowsTheRuleThatStays()
    {
        QFETCH(bool, offline);
        QFETCH(QString, notice);
        HostFixture host;
        AntiPassBackTab tab(host);
        host.AcceptAllPrompts();
        tab.rules.Add("Tower", "Tower floors", {"Reader1"}, {"Reader2"});
        tab.rules.Add("Tower", "Tower audit", {"Reader5"}, {"Reader6"});
        tab.rules.Add("Büro 北门", "Office", {"Reader1"}, {"Reader2"});
        tab.rules.Add("Main Gate", "Gate", {"Reader1"}, {"Reader2"});
        host.TakePrompts();
        host.TakeToasts();
        QCOMPARE(tab.GuardedDoors(Tower), QList({2}));

        if (offline)
            host->SetOnline(Annex, false);
        else
            host->ControllerOf(Annex).RefuseWrite(1);
        for (const int row : {1, 2, 3})
            tab.rules.ClickBox(row);
        const WaitDialogCount waits;
        tab.rules.ClickDeleteChecked();
        QCOMPARE(waits.Made(), 1);
        // The rule deleted before the one that stayed has left the other of its controller in force nowhere.
        QCOMPARE(host.TakePrompts(),
                 QStringList({DeletingSeveral("Are you sure to delete the selected antipassback?", 3), notice,
                              "\"Tower floors\" is switched on, but not in force: the change has switched off the "
                              "doors of Tower. To make Tower follow \"Tower floors\", save it again or switch it off "
                              "and on."}));
        QCOMPARE(host.TakeToasts(), QStringList());

        QStringList stored;
        for (const AcsAntiPassBack_t& rule : tab.Stored())
            stored << rule.strName;
        QCOMPARE(stored, QStringList({"Tower floors", "Office", "Gate"}));
        QCOMPARE(ColumnTexts(tab.rules.Table(), 2), QStringList({"Tower floors (not in force)", "Office", "Gate"}));
        QCOMPARE(tab.GuardedDoors(Tower), QList<int>());
        QCOMPARE(tab.GuardedDoors(MainGate), QList({0}));
        QCOMPARE(tab.GuardedDoors(Annex), QList({0}));
    }

    void theDeleteQuestionCountsTheRulesInEnglish()
    {
        HostFixture host;
        host.UseEnglish();
        AntiPassBackTab tab(host);
        for (const int64_t device : {MainGate, Warehouse})
            tab.Store(device, QString::number(device));
        const QString question = "Delete the selected anti-passback rules?\n\n%1 will be deleted.";

        ClickHeaderCheckBox(tab.rules.Table());
        host.ExpectPrompt(question.arg("2 rules"), HostFixture::Decline);
        tab.rules.ClickDeleteChecked();
        QCOMPARE(tab.Stored().size(), 2U);
        QCOMPARE(host.TakeToasts(), QStringList());

        tab.rules.Table()->model()->setData(tab.rules.Table()->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        host.ExpectPrompt(question.arg("1 rule"));
        tab.rules.ClickDeleteChecked();
        QCOMPARE(tab.Stored().size(), 1U);
        QCOMPARE(host.TakeToasts(), QStringList{ChangeAccepted});
    }

    void deleteMeansTheRowThatWasClicked()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        for (const int64_t device : {MainGate, Warehouse, Annex})
            tab.Store(device, QString::number(device));

        host.ExpectPrompt(DeleteQuestion, HostFixture::Accept, [&] {
            host->DeleteDevice(MainGate);
            host.Settle();
        });
        tab.rules.ClickDelete(1);
        QCOMPARE(ColumnTexts(tab.rules.Table(), 1), QStringList{"Büro 北门"});
    }

    void followsDevicesAcrossItsPages()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        for (int n = 0; n < 22; ++n)
            tab.Store(n % 2 ? Warehouse : MainGate, QString("Rule %1").arg(n));

        Click(Child<AntiPassbackListView>(&tab.page), "btnNext");
        host->RenameDevice(MainGate, "Süd");
        QTRY_COMPARE(ColumnTexts(tab.rules.Table(), 1), QStringList({"Süd", "Warehouse"}));
        // Eleven rules match, which need no second page.
        Search(&tab.page, "Rule 1");
        QCOMPARE(tab.rules.Count(), 11);

        host->DeleteDevice(MainGate);
        QTRY_COMPARE(tab.Stored().size(), 11U);
        QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 0);
    }

    void aControllerDeletedDuringASaveLeavesNoRule()
    {
        HostFixture host;
        host.ShortenTimeouts();
        AntiPassBackTab tab(host);
        StandIn::Controller& controller = host->ControllerOf(Annex);
        controller.SetDelay(100ms);

        QTimer poll;
        AfterWrites(poll, controller, 2, [&] { host->DeleteDevice(Annex); });
        host.AcceptAllPrompts();
        tab.rules.Add("Büro 北门", "Office", {"Reader1"}, {"Reader2"});
        QTRY_VERIFY(!poll.isActive());
        host.Settle();
        QVERIFY(tab.Stored().empty());
    }
};

QTEST_MAIN(AntiPassBackPageTest)
#include "AntiPassBackPageTest.moc"
