#include "common/RunWithWaitDialog.h"
#include "support/HostFixture.h"

#include <QApplication>
#include <QProgressBar>
#include <QThread>

class ReportingPage : public QWidget
{
    Q_OBJECT

signals:
    void SignalWaitRateValue(int);
};

class WaitRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void aTaskThatEndsAtOnceLeavesNoDialog()
    {
        const HostFixture host;
        QWidget page;
        QThread* worker = nullptr;
        for (int round = 0; round < 20; ++round)
            RunWithWaitDialog(&page, [&] { worker = QThread::currentThread(); });
        QVERIFY(worker && worker != thread());
        QVERIFY(page.children().isEmpty());
    }

    void theDialogShowsProgressWhileTheTaskUsesTheUiThread()
    {
        const HostFixture host;
        ReportingPage page;
        int shown = -1;
        const auto readBar = [&] { shown = Child<QProgressBar>(QApplication::activeModalWidget())->value(); };
        RunWithWaitDialog(&page, [&] {
            emit page.SignalWaitRateValue(40);
            QMetaObject::invokeMethod(&page, readBar, Qt::BlockingQueuedConnection);
        });
        QCOMPARE(shown, 40);
    }

    // Last, because no event loop runs after it.
    void quittingWaitsForTheTask()
    {
        QWidget page;
        bool ended = false;
        RunWithWaitDialog(&page, [&] {
            QMetaObject::invokeMethod(&page, &QCoreApplication::quit, Qt::BlockingQueuedConnection);
            QMetaObject::invokeMethod(
                &page, [&] { ended = true; }, Qt::BlockingQueuedConnection);
        });
        QVERIFY(ended);
    }
};

QTEST_MAIN(WaitRunnerTest)
#include "WaitRunnerTest.moc"
