/*
 * Gives simulated controllers stored records, starts pulls of them through the data manager and
 * checks the batches that arrive as notifications. Records() numbers the records by their second,
 * and TakeBatches() turns each batch into a line such as "cards 2 3 of 5", so that range, order,
 * total and end are compared at once. A log pull runs in two stages, first the logs and then the
 * alarms. Tests about the course of a pull compare the recorder's own lines instead, and may step
 * in from its callback while a batch is being delivered.
 */
#include "TestHost.h"
#include "support/DamagedFiles.h"

#include <limits>

using namespace TestSite;

namespace {

constexpr int64_t Second = 1000;
constexpr int64_t Hour = 3600 * Second;

/// Of each kind one a second, from second 1 on.
StandIn::StoredRecords Records(int cards, int logs, int alarms)
{
    StandIn::StoredRecords records;
    for (int n = 1; n <= cards; ++n)
        records.cards.emplace_back().timeMs = n * Second;
    for (int n = 1; n <= logs; ++n)
        records.logs.push_back({n * Second, "text"});
    for (int n = 1; n <= alarms; ++n)
        records.alarms.emplace_back().timeMs = n * Second;
    return records;
}

template<class Item>
void Describe(QStringList& lines, const LogicNotifyInfo& info, const QString& kind)
{
    // get_if gives null for a payload of another type, so a notification adds a line for the one
    // kind it holds and is passed over by the other two calls.
    if (const auto* batch = std::get_if<DrawnBatch<Item>>(&info.payload)) {
        QString line = kind;
        for (const Item& item : batch->items)
            line += ' ' + QString::number(item.timeMs / Second);
        // A total of 0 is left out of the line. The batches of logs and alarms appear without one,
        // as does an empty batch of cards.
        if (batch->total != 0)
            line += QString(" of %1").arg(batch->total);
        lines << (batch->final ? line + " final" : line);
    }
}

QStringList TakeBatches(Recorder& recorder)
{
    QStringList lines;
    for (const LogicNotifyInfo& info : recorder.Take()) {
        Describe<DevCardRecItem_t>(lines, info, "cards");
        Describe<DevLogItem_t>(lines, info, "logs");
        Describe<DevAlarmItem_t>(lines, info, "alarms");
    }
    return lines;
}

} // namespace

class ExtractionServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void BatchesKeepToTheRangeAndOnlyTheLastIsFinal();
    void AWyvControllerGoesBackFromTheNewest();
    void AFailedStartIsAnnouncedOnce();
    void AStageEndsWhenStoppedOrCutOff();
    void ABatchBelongsToItsControllerAndIsKeptOnce();
    void ARecordWithAValueOutOfItsRangeIsLeftOut();
};

void ExtractionServiceTest::BatchesKeepToTheRangeAndOnlyTheLastIsFinal()
{
    TestHost host;
    host->ControllerOf(MainGate).AddRecords(Records(7, 4, 3));
    // The records are added before the restart, so the pulls below depend on what the controller
    // kept.
    host.Restart();
    host->ControllerOf(MainGate).SetBatchSize(2);
    Recorder recorder(host);

    // Both ends count: of seven records, those of seconds 2 to 6 are taken. Five records in
    // batches of two make three batches, each with the full total.
    QVERIFY(host->Data().StartDrawCardRec(MainGate, 2 * Second, 6 * Second));
    QCOMPARE(TakeBatches(recorder), QStringList({"cards 2 3 of 5", "cards 4 5 of 5", "cards 6 of 5 final"}));
    // The last batch of logs is not final, because alarms in the range still follow.
    QVERIFY(host->Data().StartDrawLog(MainGate, 2 * Second, Hour));
    QCOMPARE(TakeBatches(recorder), QStringList({"logs 2 3", "logs 4", "alarms 2 3 final"}));
    // No alarm is as late as second 4, so here the batch of logs itself has to be the final one.
    QVERIFY(host->Data().StartDrawLog(MainGate, 4 * Second, Hour));
    QCOMPARE(TakeBatches(recorder), QStringList("logs 4 final"));

    // A pull that finds nothing still sends one empty final batch, from which the receiver learns
    // that it is over.
    QVERIFY(host->Data().StartDrawCardRec(Tower, 0, Hour));
    QCOMPARE(TakeBatches(recorder), QStringList("cards final"));
    QVERIFY(host->Data().StartDrawLog(Tower, 0, Hour));
    QCOMPARE(TakeBatches(recorder), QStringList("logs final"));
}

void ExtractionServiceTest::AWyvControllerGoesBackFromTheNewest()
{
    TestHost host;
    host->ControllerOf(Archive).AddRecords(Records(4, 1, 1));
    Recorder recorder(host);

    // Its clock is an hour behind.
    QVERIFY(host->Data().StartDrawCardRec(Archive, Hour + 2 * Second, Hour + 3 * Second));
    // On the controller's clock the range ends at second 3, which leaves out record 4. Its start
    // does not limit anything: record 1 comes too, though the range begins at second 2.
    QCOMPARE(TakeBatches(recorder), QStringList("cards 3 2 1 of 3 final"));
    QVERIFY(host->Data().StartDrawLogWyv(Archive));
    QCOMPARE(TakeBatches(recorder), QStringList({"logs 1", "alarms 1 final"}));
}

void ExtractionServiceTest::AFailedStartIsAnnouncedOnce()
{
    TestHost host;
    Recorder recorder(host);
    // For an unknown controller the start itself gives 0 and nothing is announced. For the Depot
    // the start succeeds, and the failure comes as a notification.
    QCOMPARE(host->Data().StartDrawCardRec(99, 0, Hour), 0);
    QVERIFY(host->Data().StartDrawCardRec(Depot, 0, Hour));
    QVERIFY(host->Data().StartDrawLog(Depot, 0, Hour));
    QCOMPARE(recorder.TakeLines(), QStringList({"1176 7 failed", "1173 7 failed"}));

    // The Archive answers in the test above, so it is this refusal that makes the start fail.
    host->ControllerOf(Archive).RefuseWrite(1);
    QVERIFY(host->Data().StartDrawLogWyv(Archive));
    QCOMPARE(recorder.TakeLines(), QStringList("1177 6 failed"));
}

void ExtractionServiceTest::AStageEndsWhenStoppedOrCutOff()
{
    TestHost host;
    host->ControllerOf(MainGate).AddRecords(Records(5, 5, 0));
    // One record per batch leaves four more to come when the callback steps in after the first.
    host->ControllerOf(MainGate).SetBatchSize(1);
    Recorder recorder(host, [&](const LogicNotifyInfo& info) {
        if (info.code == Notification::CardRecordsDrawn)
            host->Data().StopDrawCardRec(MainGate);
        else if (info.code == Notification::LogsDrawn)
            host->ControllerOf(MainGate).SetOnline(false);
    });

    QVERIFY(host->Data().StartDrawCardRec(MainGate, 0, Hour));
    // A stop ends the stage without a failure. The lost connection below ends its stage with one.
    QCOMPARE(recorder.TakeLines(), QStringList({"1169 1", "1176 1", "1170 1"}));
    QVERIFY(host->Data().StartDrawLog(MainGate, 0, Hour));
    QCOMPARE(recorder.TakeLines(), QStringList({"1173 1", "1177 1", "1177 1 failed"}));
}

void ExtractionServiceTest::ABatchBelongsToItsControllerAndIsKeptOnce()
{
    TestHost host;
    std::vector<DrawRecordInfo_t> batch(1);
    batch[0].channelNumber = -1;
    batch[0].time = "2030-01-01 08:00:00";
    // The record names no controller and no pull is running, so it has to be refused. The same
    // batch is accepted below, while a controller's batch is being delivered.
    QVERIFY2(host->Data().AddAccessRecords(&batch) != 0, "Nothing tells whose record this is");

    const auto store = [&] { QCOMPARE(host->Data().AddAccessRecords(&batch), 0); };
    Recorder recorder(host, [&](const LogicNotifyInfo& info) {
        // The notifying thread waits until the test's thread has stored the batch, so the delivery
        // is still under way meanwhile. The controller must thus be known to a call from another
        // thread. Within one thread this connection would deadlock.
        if (info.code == Notification::CardRecordsDrawn)
            QMetaObject::invokeMethod(this, store, Qt::BlockingQueuedConnection);
    });
    for (const int64_t deviceId : {MainGate, Tower, MainGate, Tower}) {
        QVERIFY(host->Data().StartDrawCardRec(deviceId, 0, Hour));
        QVERIFY(host.Settle());
    }

    std::vector<EventLogInfo_t> events;
    QCOMPARE(host->Data().QueryAccessRecords({}, nullptr, IAcsDataManager::AllPages, 0, events, 0), 0);
    // Four pulls store the same record, twice for each of two controllers, and one event per
    // controller remains.
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].strDeviceName, "Tower");
    QCOMPARE(events[1].nDeviceID, MainGate);
}

void ExtractionServiceTest::ARecordWithAValueOutOfItsRangeIsLeftOut()
{
    TestHost host;
    // A value whose eight bytes are unlikely to occur elsewhere in the file, so that the place can
    // be found.
    constexpr int64_t Unmistakable = 0x0123'4567'89ab'cdef;
    StandIn::StoredRecords records = Records(6, 2, 2);
    records.cards[1].timeMs = std::numeric_limits<int64_t>::max(); // The clock's offset would carry it past the end.
    records.cards[2].temperatureUnit = 7;
    records.cards[3].timeMs = Unmistakable; // Its flag follows, and becomes 2.
    records.logs[1].timeMs = -Second;
    records.alarms[1].timeMs = std::numeric_limits<int64_t>::max();
    StandIn::Controller& archive = host->ControllerOf(Archive);
    archive.AddRecords(records);
    const QString path = host.options.dataDir + "/controllers/" + QString::number(Archive) + ".records";
    QVERIFY(RewriteControllerFile(path, [](QByteArray& body) {
        // The bytes of Unmistakable in little-endian order, lowest first. The flag is the byte
        // right after these eight.
        const int time = body.indexOf(QByteArray::fromHex("efcdab8967452301"));
        if (time < 0)
            return false;
        body[time + int(sizeof(int64_t))] = 2;
        return true;
    }));

    Recorder recorder(host);
    // The end stays an hour below the largest value, which leaves room for the hour between the
    // clocks.
    QVERIFY(host->Data().StartDrawCardRec(Archive, 0, std::numeric_limits<int64_t>::max() - Hour));
    QCOMPARE(TakeBatches(recorder), QStringList("cards 6 5 1 of 3 final"));
    QVERIFY(host->Data().StartDrawLogWyv(Archive));
    QCOMPARE(TakeBatches(recorder), QStringList({"logs 1", "alarms 1 final"}));
    QFile log(host.options.dataDir + "/ostrel.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Three cards, one log and one alarm make the five. Cards 1, 5 and 6 remain, which is the
    // total of 3 above.
    QVERIFY(log.readAll().contains("Left out 5 records of the controller's file " + path.toUtf8()
                                   + " that hold values out of their range"));
}

QTEST_GUILESS_MAIN(ExtractionServiceTest)
#include "ExtractionServiceTest.moc"
