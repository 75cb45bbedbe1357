/*
 * Checks how jobs that ControllerLine runs affect other changes and the undos owed at controllers.
 * The first test times a change on Main Gate while a background job waits on a silent Warehouse;
 * the second owes an undo at three controllers and looks at which ones a job settles. Both start
 * their jobs through RunInBackground and wait for the end with WaitUntil.
 */
#include "Changes.h"
#include "Snapshots.h"
#include "changes/LineWrites.h"
#include "changes/OwedUndos.h"
#include "common/RunWithWaitDialog.h"
#include "records/DeviceWrites.h"

#include <QElapsedTimer>

#include <atomic>

// A silent controller holds up only the jobs that write to it: a change on another controller, made while a job on the
// silent one's line waits for its answer, takes as long as the change alone.
class TurnsTest : public QObject
{
    Q_OBJECT

private slots:
    void aChangeBesideASilentControllersJob_data()
    {
        QTest::addColumn<QByteArray>("name");
        for (const char* name :
             {"switch anti-passback", "switch inter-door lock", "switch first-card", "switch multi-card"})
            QTest::newRow(name) << QByteArray(name);
    }

    void aChangeBesideASilentControllersJob()
    {
        QFETCH(QByteArray, name);
        const auto change = std::find_if(AllChanges().begin(), AllChanges().end(),
                                         [&](const Change& each) { return each.name == name; });
        QVERIFY(change != AllChanges().end());
        // The change must leave the silent controller alone, or it would wait for that answer
        // itself and the timing would show nothing.
        QCOMPARE(change->controllers, QList<int64_t>{TestSite::MainGate});

        HostFixture host;
        host.AcceptAllPrompts();
        const std::unique_ptr<QWidget> page = change->makePage();
        Show(page.get());
        change->prepare(host, page.get());
        host.Settle();
        const QByteArray before = ControllerMemory(host, TestSite::MainGate);

        // It waits for the module's whole time-out for an answer that never comes.
        constexpr int64_t Silent = TestSite::Warehouse;
        host.Silence(host->ControllerOf(Silent), true);
        std::atomic<bool> sent{false};
        const QFuture<void> job = RunInBackground([&sent] {
            ControllerLine::RunJob({Silent}, [&sent] {
                ControllerLine::Writes series;
                ControllerLine::SetDeviceAntiPassBack(series, Silent, AntiPassBackDeviceCfg());
                sent = true;
                QVERIFY(!series.Wait());
            });
        });
        // Until the write is out, the job may not have begun, and the change could run without any
        // overlap.
        QVERIFY(WaitUntil([&] { return sent.load(); }, "the silent controller's job to send"));

        QElapsedTimer clock;
        clock.start();
        change->perform(host, page.get());
        const qint64 taken = clock.elapsed();
        // Had the job ended by now, the change might have waited for it, so the time taken is not
        // proof enough alone.
        QVERIFY2(!job.isFinished(), "The silent controller's job ended before the change did");
        QVERIFY2(taken < 3000, qPrintable(QString("The change took %1 ms").arg(taken)));
        // A change that never reached Main Gate would be quick too.
        QVERIFY(ControllerMemory(host, TestSite::MainGate) != before);

        // The silence is lifted after the job has ended, so that its write gets no answer and
        // Wait() fails as expected.
        QVERIFY(WaitUntil([&] { return job.isFinished(); }, "the silent controller's job to end"));
        host.Silence(host->ControllerOf(Silent), false);
        host.Settle();
    }

    void aJobSettlesTheUndosOwedAtItsControllersOnly()
    {
        HostFixture host;
        std::vector<int64_t> undone;
        std::vector<int64_t> given;
        for (const int64_t deviceId : {TestSite::MainGate, TestSite::Warehouse, TestSite::Tower}) {
            // The first callback records the device and returns true through the comma operator,
            // as push_back has no value to return.
            OwedUndos::Owe(
                deviceId, [&undone, deviceId] { return undone.push_back(deviceId), true; },
                [&given, deviceId] { given.push_back(deviceId); });
        }
        const auto run = [](const std::function<void()>& job) {
            const QFuture<void> running = RunInBackground(job);
            QVERIFY(WaitUntil([&] { return running.isFinished(); }, "the job to end"));
        };

        // The job itself does nothing; naming Warehouse is enough to settle the undo there.
        run([] { ControllerLine::RunJob({TestSite::Warehouse}, [] {}); });
        QCOMPARE(undone, std::vector<int64_t>{TestSite::Warehouse});
        QCOMPARE(given, std::vector<int64_t>{TestSite::Warehouse});
        QVERIFY(OwedUndos::IsOwedAt(TestSite::MainGate) && OwedUndos::IsOwedAt(TestSite::Tower));

        // Without a list of controllers the job settles what is left, in the order it was owed.
        // Warehouse does not come up a second time.
        run([] { ControllerLine::RunJob([] {}); });
        QCOMPARE(undone, (std::vector<int64_t>{TestSite::Warehouse, TestSite::MainGate, TestSite::Tower}));
        QVERIFY(!OwedUndos::IsAnyOwed());
    }
};

QTEST_MAIN(TurnsTest)
#include "TurnsTest.moc"
