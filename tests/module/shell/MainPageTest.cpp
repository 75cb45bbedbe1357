#include "kit/CNavigationBarCtrl.h"
#include "kit/QRecoverSubWndBase.h"
#include "records/ModuleCustomEvent.h"
#include "shell/HostServiceTable.h"
#include "shell/OstrelMainWidget.h"
#include "support/HostFixture.h"
#include "util/QSystem.h"

#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>

class MainPageTest : public QObject
{
    Q_OBJECT

private slots:
    void eachEntryShowsItsPage()
    {
        HostFixture host;
        OstrelMainWidget page;
        Show(&page);
        auto* bar = Child<Plumwick::CNavigationBarCtrl>(&page);
        QCOMPARE(bar->GetCurrentIndex(), 0);

        const QList<QToolButton*> entries = bar->findChildren<QToolButton*>();
        const QStringList pages{"pPlanTempletListWidget", "pAdvanceFunctionWidget", "pACSConfigWidget",
                                "pEventCenterWidget"};
        QCOMPARE(entries.size(), pages.size());
        for (const int entry : {3, 1, 2, 0}) {
            QVERIFY(!entries[entry]->icon().isNull());
            Click(entries[entry]);
            QCOMPARE(bar->GetCurrentIndex(), entry);
            QCOMPARE(Child<QStackedWidget>(&page, "StackedWidget")->currentWidget()->objectName(), pages[entry]);
        }
    }

    void handsOverASubWindowOnlyInRecoveryMode()
    {
        HostFixture host;
        OstrelMainWidget page;
        const auto ask = [&] {
            QRecoverSubWndBase* subWindow = nullptr;
            ModuleCustomEvent event(ModuleCustomEvent::RecoverSubWindow, 7, &subWindow);
            QCoreApplication::sendEvent(&page, &event);
            return std::unique_ptr<QRecoverSubWndBase>(subWindow);
        };
        QVERIFY(!ask());

        QSystem::GetInstance()->SetRunMode(QSystem::RecoveryMode);
        const auto normalMode = qScopeGuard([] { QSystem::GetInstance()->SetRunMode(QSystem::NormalMode); });
        QVERIFY(!ask()->shown);
        Show(&page);
        const auto subWindow = ask();
        QCOMPARE(subWindow->windowNumber, 7);
        QCOMPARE(subWindow->moduleIndex, 12);
        QVERIFY(subWindow->shown);

        ModuleCustomEvent withoutSlot(ModuleCustomEvent::RecoverSubWindow);
        QCoreApplication::sendEvent(&page, &withoutSlot);
    }

    void aToastOfUnknownTypeDropsItsTitle()
    {
        HostFixture host;
        for (const int type : {-1, 0, 5})
            g_HostServiceTable.AddNotification("title", "text", type);
        g_HostServiceTable.AddNotification("title", "/path", HostServiceTable::File);
        QCOMPARE(host.TakeToasts(), QStringList({"text", "text", "text", "title\n/path"}));
    }
};

QTEST_MAIN(MainPageTest)
#include "MainPageTest.moc"
