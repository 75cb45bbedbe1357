#include "changes/LineTurns.h"

#include <QTest>

#include <array>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

using ControllerLine::Controllers;
using namespace std::chrono_literals;

/// Nothing for a job that cannot name its controllers.
using Named = std::optional<Controllers>;

/// Long enough for a job that may run to have begun, on a loaded machine too.
constexpr auto Patience = 300ms;

void Run(const Named& controllers, const std::function<void()>& job)
{
    if (controllers)
        ControllerLine::RunJob(*controllers, job);
    else
        ControllerLine::RunJob(job);
}

/// A job on a worker that holds its turns until it is let go.
class HeldJob
{
public:
    explicit HeldJob(Named controllers)
        : m_thread([this, controllers = std::move(controllers)] {
            Run(controllers, [this] {
                m_began.set_value();
                m_letGo.get_future().wait();
            });
        })
    {
    }

    ~HeldJob()
    {
        LetGo();
        m_thread.join();
    }

    bool HasBegun(std::chrono::milliseconds within = Patience)
    {
        return m_beganFuture.wait_for(within) == std::future_status::ready;
    }

    void LetGo()
    {
        if (!std::exchange(m_letGoSet, true))
            m_letGo.set_value();
    }

private:
    std::promise<void> m_began;
    std::future<void> m_beganFuture = m_began.get_future();
    std::promise<void> m_letGo;
    bool m_letGoSet = false;
    std::thread m_thread;
};

/// Lets every job go before it waits for any of them, since a job may wait for the turns of one started after it.
class HeldJobs
{
public:
    ~HeldJobs()
    {
        for (const std::unique_ptr<HeldJob>& job : m_jobs)
            job->LetGo();
    }

    HeldJob& Start(Named controllers)
    {
        return *m_jobs.emplace_back(std::make_unique<HeldJob>(std::move(controllers)));
    }

private:
    std::vector<std::unique_ptr<HeldJob>> m_jobs;
};

} // namespace

Q_DECLARE_METATYPE(Named)

class LineTurnsTest : public QObject
{
    Q_OBJECT

private slots:
    void aJobWaitsOnlyForTheJobsOnItsControllers_data()
    {
        QTest::addColumn<Named>("first");
        QTest::addColumn<Named>("second");
        QTest::addColumn<bool>("sideBySide");

        QTest::newRow("other controllers") << Named{{1}} << Named{{2, 3}} << true;
        QTest::newRow("the same controller") << Named{{1}} << Named{{1}} << false;
        QTest::newRow("one controller of several") << Named{{1, 2}} << Named{{3, 2}} << false;
        QTest::newRow("behind a job on every controller") << Named{} << Named{{2}} << false;
        QTest::newRow("a job on every controller") << Named{{2}} << Named{} << false;
        QTest::newRow("a job on none") << Named{{1}} << Named{Controllers{}} << true;
    }

    void aJobWaitsOnlyForTheJobsOnItsControllers()
    {
        QFETCH(Named, first);
        QFETCH(Named, second);
        QFETCH(bool, sideBySide);

        HeldJobs jobs;
        HeldJob& earlier = jobs.Start(first);
        QVERIFY(earlier.HasBegun(10s));
        HeldJob& later = jobs.Start(second);
        QCOMPARE(later.HasBegun(), sideBySide);
        earlier.LetGo();
        QVERIFY(later.HasBegun(10s));
    }

    /// A job that waits for one of its controllers keeps later jobs off the others too, so that jobs on a controller
    /// run in the order in which they asked.
    void aLaterJobDoesNotOvertakeAWaitingOne()
    {
        HeldJobs jobs;
        HeldJob& onOne = jobs.Start(Named{{1}});
        QVERIFY(onOne.HasBegun(10s));
        HeldJob& onBoth = jobs.Start(Named{{2, 1}});
        QVERIFY(!onBoth.HasBegun());
        HeldJob& onTwo = jobs.Start(Named{{2}});
        QVERIFY(!onTwo.HasBegun());
        onOne.LetGo();
        QVERIFY(onBoth.HasBegun(10s));
        QVERIFY(!onTwo.HasBegun());
        onBoth.LetGo();
        QVERIFY(onTwo.HasBegun(10s));
    }

    /// Jobs that name their controllers in any order all end, and no two that share a controller ever run together.
    void jobsOnSeveralControllersInAnyOrderAllEnd()
    {
        const std::vector<Named> kinds{Named{{1, 2}}, Named{{2, 1}}, Named{{2}}, Named{{3, 1}}, Named{}};
        constexpr int Workers = 8;
        constexpr int Rounds = 50;
        std::array<std::atomic<int>, 4> inside{};
        std::atomic<bool> overlapped{false};
        std::atomic<int> ended{0};
        std::vector<std::thread> workers;
        for (int worker = 0; worker < Workers; ++worker) {
            workers.emplace_back([&, worker] {
                for (int round = 0; round < Rounds; ++round) {
                    const Named& named = kinds[(worker + round) % kinds.size()];
                    const Controllers held = named ? *named : Controllers{1, 2, 3};
                    Run(named, [&] {
                        for (const int64_t deviceId : held)
                            overlapped = overlapped || ++inside[deviceId] > 1;
                        std::this_thread::yield();
                        for (const int64_t deviceId : held)
                            --inside[deviceId];
                    });
                    ++ended;
                }
            });
        }
        for (std::thread& worker : workers)
            worker.join();
        QCOMPARE(ended.load(), Workers * Rounds);
        QVERIFY(!overlapped);
    }

    void aWriteOutsideItsTurnIsReported()
    {
        const auto sendFromAJob = [](const Named& controllers, int64_t deviceId) {
            std::thread([&] { Run(controllers, [&] { ControllerLine::Sending(deviceId); }); }).join();
        };
        const int before = ControllerLine::SentTo(2);

        sendFromAJob(Named{{1, 2}}, 2);
        sendFromAJob(Named{}, 2);
        QTest::ignoreMessage(QtCriticalMsg, "A write to controller 2 outside its turn");
        sendFromAJob(Named{{1}}, 2);
        QTest::ignoreMessage(QtCriticalMsg, "A write to controller 2 outside its turn");
        std::thread([] { ControllerLine::Sending(2); }).join();

        // Counted all the same, so that what reached the controller is still accounted for.
        QCOMPARE(ControllerLine::SentTo(2), before + 4);
    }
};

QTEST_GUILESS_MAIN(LineTurnsTest)
#include "LineTurnsTest.moc"
