/*
 * Checks RunWithWaitDialog, which runs a task on a worker thread while the calling thread shows a
 * modal dialog and keeps handling events until the task has ended. The tasks look at the dialog
 * through calls queued to the page, which lives in the UI thread; a blocking call holds the task,
 * and so the dialog, until the look is done.
 */
#include "common/RunWithWaitDialog.h"
#include "support/HostFixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <atomic>

class ReportingPage : public QWidget
{
    Q_OBJECT

signals:
    // The dialog's bar follows this signal of its owner. A page without it, as in the other tests,
    // works too.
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
        // Repeated, because whether the task ends before or after the dialog comes up depends on
        // timing.
        for (int round = 0; round < 20; ++round)
            RunWithWaitDialog(&page, [&] { worker = QThread::currentThread(); });
        // The pointer is only compared, as the thread may be gone by now.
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
            // Emitted from the worker, so it is queued to the UI thread ahead of the reading
            // below.
            emit page.SignalWaitRateValue(40);
            QMetaObject::invokeMethod(&page, readBar, Qt::BlockingQueuedConnection);
        });
        QCOMPARE(shown, 40);
    }

    /// It names the job, and the task says how far it has come from its own thread.
    void theDialogSaysWhatTheJobIsDoing()
    {
        const HostFixture host;
        QWidget page;
        QStringList shown;
        const auto readText = [&] { shown << Child<QLabel>(QApplication::activeModalWidget(), "lblWaitText")->text(); };
        RunWithWaitDialog(
            &page,
            [&] {
                // Blocks so that the first text is read before the next line replaces it.
                QMetaObject::invokeMethod(&page, readText, Qt::BlockingQueuedConnection);
                SayWhatTheWaitIsFor("Deleting 2 of 3");
                // After the words, which are queued before it.
                QMetaObject::invokeMethod(&page, readText, Qt::QueuedConnection);
                // Does nothing but wait for the two calls queued before it; without it the task
                // could end, and the dialog close, before the second reading.
                QMetaObject::invokeMethod(
                    &page, [] {}, Qt::BlockingQueuedConnection);
            },
            "Deleting the rules at Main Gate");
        QCOMPARE(shown, QStringList({"Deleting the rules at Main Gate", "Deleting 2 of 3"}));
        // With no wait under way, the words go nowhere.
        SayWhatTheWaitIsFor("Nobody hears this");
        // Delivers anything still queued, so that words with no dialog to go to would do their
        // harm here.
        QCoreApplication::processEvents();
    }

    /// The dialog goes with its owner, once, and the task runs to its end all the same.
    void anOwnerDeletedMeanwhileTakesItsDialog()
    {
        const HostFixture host;
        auto* page = new QWidget;
        std::atomic<bool> gone = false;
        // Fires in the dialog's own event loop, as no other runs before the call below.
        QTimer::singleShot(0, page, [&] {
            delete page;
            gone = true;
        });
        bool ended = false;
        // False tells the caller that the owner is gone and must not be used again.
        QVERIFY(!RunWithWaitDialog(page, [&] {
            // Keeps the task going until the owner is deleted, so it surely outlasts its dialog.
            while (!gone)
                QThread::msleep(1);
            ended = true;
        }));
        QVERIFY(ended);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Last, because no event loop runs after it.
    void quittingWaitsForTheTask()
    {
        QWidget page;
        bool ended = false;
        RunWithWaitDialog(&page, [&] {
            QMetaObject::invokeMethod(&page, &QCoreApplication::quit, Qt::BlockingQueuedConnection);
            // Needs the UI thread to handle events even after quit; if the runner stopped doing
            // so, the task would wait here for good.
            QMetaObject::invokeMethod(
                &page, [&] { ended = true; }, Qt::BlockingQueuedConnection);
        });
        QVERIFY(ended);
    }
};

QTEST_MAIN(WaitRunnerTest)
#include "WaitRunnerTest.moc"
