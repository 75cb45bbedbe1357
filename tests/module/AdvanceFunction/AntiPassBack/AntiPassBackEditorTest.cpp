#include "AntiPassBackTab.h"
#include "common/AcsComboBoxTreeCtrl.h"
#include "common/EmptyListNote.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QToolTip>

using namespace TestSite;
using Editor = const GroupEditorDriver&;

class AntiPassBackEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void checksFireInTheirOrder()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(Warehouse, "Taken");

        tab.rules.InNewRule([&](Editor editor) {
            const auto refusedWith = [&](const QString& text) {
                host.ExpectPrompt(text);
                editor.ClickOk();
            };
            auto* templates = Child<QComboBox>(editor.Dialog(), "cmbTimeZone");
            const QString allDay = templates->itemText(0);
            templates->clear();

            host->SetGroupDownloadRunning(true);
            editor.ClickOk();
            host->SetGroupDownloadRunning(false);
            QCOMPARE(host.TakeToasts(), QStringList());

            editor.ClickOk();
            QCOMPARE(host.TakeToasts(), QStringList{"Please add timezone first!"});
            templates->addItem(allDay, AllDayTemplate);
            templates->setCurrentIndex(-1);
            editor.ClickOk();
            QCOMPARE(QToolTip::text(), "Please select a timezone!");
            Choose(templates, allDay);

            refusedWith("Please select device!");
            editor.PickController("Main Gate");
            editor.TypeName("   ");
            editor.ClickOk();
            QCOMPARE(QToolTip::text(), "Antipass name can't be null");
            editor.TypeName(" Taken ");
            refusedWith("Antipass name can't be repeat");
            editor.TypeName("Free");
            editor.Toggle({"Reader1"});
            refusedWith("You must select two group at least!");
            editor.SelectCard(1);
            editor.Toggle({"Reader2"});

            while (host->Rules().GetNewCentalAntiPassBackIdx(MainGate) >= 0)
                StoreAtNextIndex(host);
            const uint32_t lastTemplate = FillTemplatePlaces(host);
            refusedWith("The max timezone count of one device is 128!");
            host->Data().RemoveTemplateFromDevice(lastTemplate, MainGate);
            refusedWith("The device has much more antipass!");
            QVERIFY(editor.Dialog()->isVisible());
        });
        QCOMPARE(host->ControllerOf(MainGate).WriteCount(), 0);
    }

    void aRefusedOkDoesNotMakeTheOwnNameARepeat()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.Store(MainGate, "Gate");

        tab.rules.InRule(0, [&](Editor editor) {
            editor.TypeName("Other");
            editor.RemoveRow(1, 0);
            QCOMPARE(editor.StateOf("Reader2"), Qt::Unchecked);
            // Enter in a field is OK.
            host.ExpectPrompt("You must select two group at least!");
            QTest::keyClick(Child<QLineEdit>(editor.Dialog(), "EditName"), Qt::Key_Return);

            editor.TypeName("Gate");
            editor.SelectCard(1);
            editor.Toggle({"Reader4"});
            editor.ClickOk();
        });
        QCOMPARE(tab.Stored().at(0).vecDoorGroup.at(1).numbers, std::vector{4});
    }

    void treeAndCardsStayInStep()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.rules.InNewRule([&](Editor editor) {
            editor.PickController("Main Gate");
            QCOMPARE(editor.Area()->GetSelectedGroupCard()->GetGroupName(), "In Group");
            editor.Toggle({"Reader2"});
            QCOMPARE(editor.StateOf("Front Door"), Qt::PartiallyChecked);
            editor.SelectCard(1);
            editor.Toggle({"Front Door", "Lobby"});
            QCOMPARE(editor.NamesInCard(0), QStringList{"Reader2"});
            QCOMPARE(editor.NamesInCard(1), QStringList({"Reader1", "Reader5", "Reader6"}));

            editor.Toggle({"Front Door"});
            editor.PickController("Main Gate");
            QCOMPARE(editor.NamesInCard(0), QStringList());
            QCOMPARE(editor.NamesInCard(1), QStringList({"Reader5", "Reader6"}));

            // No controller of the site has more than eight readers.
            for (int filler = 0; filler < 5; ++filler)
                editor.Area()->AddReader({{}, {}, "99", "Filler"});
            editor.Toggle({"Garage"});
            QCOMPARE(host.TakeToasts(), QStringList{"Reader count can not be more than 8!"});
            QCOMPARE(editor.StateOf("Reader7"), Qt::Checked);
            QCOMPARE(editor.StateOf("Garage"), Qt::PartiallyChecked);

            editor.PickController("Warehouse");
            QCOMPARE(editor.NamesInCard(1), QStringList());
            editor.TypeName("Left behind");
        });

        tab.rules.InNewRule([&](Editor editor) {
            QCOMPARE(editor.Tree()->topLevelItemCount(), 0);
            QCOMPARE(Child<QLineEdit>(editor.Dialog(), "EditName")->text(), "");
            const auto* note = Child<EmptyListNote>(editor.Tree());
            QVERIFY(note->isVisibleTo(editor.Dialog()));
            QCOMPARE(note->text(), "Choose a controller first.");
            editor.PickController("Main Gate");
            QVERIFY(!note->isVisibleTo(editor.Dialog()));
        });
    }

    void limitsItsTexts()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        tab.rules.InNewRule([&](Editor editor) {
            editor.TypeName("a:b;北门北门北门北门");
            QCOMPARE(Child<QLineEdit>(editor.Dialog(), "EditName")->text(), "ab北门北门北门");
            auto* remark = Child<QTextEdit>(editor.Dialog());
            remark->setPlainText(QString(400, 'x'));
            QCOMPARE(remark->toPlainText().size(), 300);
        });
    }

    void offersOnlyControllersWithRoom()
    {
        HostFixture host;
        AntiPassBackTab tab(host);
        const auto canPick = [&](const QString& controller) {
            bool picked = false;
            tab.rules.InNewRule([&](Editor editor) {
                editor.PickController(controller);
                auto* picker = Child<AcsComboBoxTreeCtrl>(editor.Dialog());
                picked = picker->GetSelectedID() != 0;
                picker->ShowPopup(false);
            });
            return picked;
        };

        tab.Store(MainGate, "Gate");
        tab.Store(Tower, "First");
        tab.Store(Tower, "Second");
        QVERIFY(!canPick("Main Gate"));
        QVERIFY(canPick("Tower"));
        tab.Store(Tower, "Third");
        QVERIFY(!canPick("Tower"));
    }

private:
    static void StoreAtNextIndex(HostFixture& host)
    {
        AcsAntiPassBack_t rule;
        rule.nID = host->Rules().GetTableKeyValue(Tolvane::AntiPassBackTable);
        rule.nDeviceID = MainGate;
        rule.nCentralIndex = host->Rules().GetNewCentalAntiPassBackIdx(MainGate);
        rule.strName = QString::number(rule.nID);
        host->Rules().AddAntiPassBack(rule);
    }

    /// Answers the id of the last template.
    static uint32_t FillTemplatePlaces(HostFixture& host)
    {
        VornLogic::AcsPlanTempletInfo_t filler;
        for (int place = 0; place < VornLogic::AcsDeviceTemplate_t::MaxPlaces; ++place) {
            filler.id = host->Data().GetNewID(IAcsDataManager::TemplateId);
            filler.name = std::to_string(filler.id);
            host->Data().AddTimeTemplate(filler);
            host->Data().AddTemplateToDevice(filler.id, MainGate, 0);
        }
        return filler.id;
    }
};

QTEST_MAIN(AntiPassBackEditorTest)
#include "AntiPassBackEditorTest.moc"
