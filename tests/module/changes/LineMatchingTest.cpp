#include "changes/ControllerLine.h"
#include "changes/Timeouts.h"
#include "records/DeviceConfig.h"

#include <QTest>
#include <QThread>

#include <future>
#include <map>
#include <memory>
#include <mutex>

// How a controller's line matches the client's answers to its writes, and what it then holds to be known. Each case is
// a script of what the module sends and what the client answers, in the order in which it happens:
//
//   send NAME ITEM       a write of a job's series, waited for by `wait NAME`
//   post NAME ITEM       a door's write whose answer comes back by itself, as the door writer sends it
//   giveup NAME          the door writer gives up on it
//   hear ITEM ok|no      the client's answer
//   holds                the job has sent what the store holds, and heard it taken
//   holds-then ITEM no   the same, with an answer coming while the line waits for the controller to be quiet
//   pause                nothing comes for a while
//
// ITEM is `lock` (AB lock 0), or `doorA` or `doorB` (two records of door 0, echoed by their answers).

namespace {

struct Script
{
    explicit Script(int64_t deviceId)
        : deviceId(deviceId)
    {
    }

    void Run(const QString& steps)
    {
        for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
            const QStringList words = step.simplified().split(' ');
            const QString& verb = words.at(0);
            if (verb == "send") {
                auto& writes = series[words.at(1)];
                writes = std::make_unique<ControllerLine::Writes>();
                Send(*writes, words.at(2));
            } else if (verb == "wait") {
                heard << words.at(1) + "=" + (series.at(words.at(1))->Wait() ? "taken" : "no");
            } else if (verb == "post") {
                Post(words.at(1), words.at(2));
            } else if (verb == "giveup") {
                ControllerLine::GiveUp(deviceId, posted.at(words.at(1)));
            } else if (verb == "hear") {
                Hear(words.at(1), words.at(2) == "ok");
            } else if (verb == "holds") {
                ControllerLine::HoldsWhatTheStoreHolds(deviceId);
            } else if (verb == "pause") {
                QThread::msleep(50);
            } else if (verb == "holds-then") {
                auto holding =
                    std::async(std::launch::async, [this] { ControllerLine::HoldsWhatTheStoreHolds(deviceId); });
                QThread::msleep(10);
                Hear(words.at(1), words.at(2) == "ok");
                holding.wait();
            } else {
                QFAIL(qPrintable("No step is called " + verb));
            }
        }
    }

    static AcsDoorCfgData Record(const QString& item)
    {
        AcsDoorCfgData record;
        record.normallyOpenIndex = item == "doorA" ? 1 : 2;
        return record;
    }

    void Send(ControllerLine::Writes& writes, const QString& item)
    {
        if (item == "lock")
            writes.Expect(deviceId, Notification::InterDoorLockWritten, 0);
        else
            writes.ExpectDoorRecord(deviceId, 0, Record(item));
    }

    void Post(const QString& name, const QString& item)
    {
        posted[name] =
            ControllerLine::SendDoorRecord(deviceId, 0, Record(item), [this, name](uint64_t, bool ok, bool late) {
                const std::lock_guard lock(mutex);
                heard << name + "=" + (late ? "late " : "") + (ok ? "ok" : "no");
            });
    }

    void Hear(const QString& item, bool ok)
    {
        if (item == "lock")
            ControllerLine::Hear(deviceId, int(Notification::InterDoorLockWritten), 0, ok);
        else
            ControllerLine::Hear(deviceId, ControllerLine::DoorRecord, 0, ok, Record(item).ToBytes());
    }

    const int64_t deviceId;
    std::map<QString, std::unique_ptr<ControllerLine::Writes>> series;
    std::map<QString, uint64_t> posted;
    std::mutex mutex;
    QStringList heard;
};

} // namespace

class LineMatchingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        g_timeouts.controllerReply = std::chrono::milliseconds(40);
        g_timeouts.answerGrace = std::chrono::milliseconds(40);
    }

    void AnAnswerIsMatchedToTheOneWriteThatItCanBelongTo_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one write, one answer") << "send a lock; hear lock ok; wait a; holds"
                                               << ""
                                               << "a=taken | known";
        QTest::newRow("a refusal") << "send a lock; hear lock no; wait a"
                                   << ""
                                   << "a=no | known";
        QTest::newRow("a duplicate, heard in the job") << "send a lock; hear lock ok; hear lock ok; wait a"
                                                       << ""
                                                       << "a=taken | named by the job";
        QTest::newRow("a duplicate, heard after the job") << "send a lock; hear lock ok; wait a"
                                                          << "hear lock ok"
                                                          << "a=taken | named once";
        QTest::newRow("another writer's answers, named once") << ""
                                                              << "hear lock ok; hear lock no"
                                                              << "named once";
        QTest::newRow("an echo that no write sent") << ""
                                                    << "post a doorA; hear doorB ok; hear doorA ok"
                                                    << "a=ok | named once";
        // The earlier save of the same record was given up on, and may still be answered: its answer comes first.
        QTest::newRow("an echo of a record sent twice")
            << ""
            << "post a doorA; giveup a; post b doorA; hear doorA ok; hear doorA no"
            << "a=late ok; b=no | known";
        // Nothing follows it: the earlier save's answer was lost, as far as the line can tell, which it cannot know.
        QTest::newRow("an echo of a record sent twice, with nothing after it")
            << ""
            << "post a doorA; giveup a; post b doorA; hear doorA ok; pause"
            << "b=ok | named once";
        QTest::newRow("an echo passes the writes of other records given up on")
            << ""
            << "post a doorA; giveup a; post b doorB; hear doorB ok"
            << "b=ok | known";
        // The way back waits until the controller is quiet and forgets the switch, whose late "ok" then comes in place
        // of the way back's refusal.
        QTest::newRow("a refusal heard before the count")
            << "send a lock; wait a; send b lock; hear lock ok; hear lock no; wait b; holds"
            << ""
            << "a=no; b=no | named by the job";
        QTest::newRow("a refusal heard after the count")
            << "send a lock; wait a; send b lock; hear lock ok; wait b; holds-then lock no"
            << ""
            << "a=no; b=taken | named by the job";
        QTest::newRow("known again by its own write, once quiet")
            << "send a lock; wait a; send b lock; hear lock ok; wait b; holds"
            << ""
            << "a=no; b=taken | known";
        QTest::newRow("known again by the put-back after a doubt")
            << "send a lock; hear lock ok; hear lock ok; wait a; send b lock; hear lock ok; wait b; holds"
            << ""
            << "a=taken; b=taken | known";
    }

    void AnAnswerIsMatchedToTheOneWriteThatItCanBelongTo()
    {
        QFETCH(QString, job);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        static int64_t s_deviceId = 100;
        Script script(++s_deviceId);
        int told = 0;
        const int watch = ControllerLine::WatchDoubts([&told] { ++told; });
        std::vector<int64_t> differing;
        if (!job.isEmpty()) {
            std::async(std::launch::async, [&] {
                ControllerLine::RunJob([&] { script.Run(job); }, &differing);
            }).wait();
        }
        script.Run(after);
        ControllerLine::StopWatchingDoubts(watch);

        const std::vector<int64_t> doubted = ControllerLine::TakeDoubted();
        const auto named = std::count(doubted.begin(), doubted.end(), script.deviceId);
        QString outcome = script.heard.join("; ");
        if (!outcome.isEmpty())
            outcome += " | ";
        if (!differing.empty())
            outcome += "named by the job";
        else if (named == 1 && told > 0)
            outcome += "named once";
        else if (named > 1)
            outcome += "named more than once";
        else if (ControllerLine::MayDiffer(script.deviceId))
            outcome += "unknown, and not named";
        else
            outcome += "known";
        QCOMPARE(outcome, expected);
        QVERIFY2(differing.empty() || ControllerLine::MayDiffer(script.deviceId), "Named, but known");
    }
};

QTEST_APPLESS_MAIN(LineMatchingTest)
#include "LineMatchingTest.moc"
