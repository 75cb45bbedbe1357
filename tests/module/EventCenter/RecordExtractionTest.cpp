#include "EventCenter/DrawListener.h"
#include "EventFixture.h"
#include "common/EmptyListNote.h"

#include <future>
#include <limits>

using namespace TestSite;

namespace {

// With batches of 10 this makes three card batches of 10, 10 and 5, on which the expected progress
// values and the number of store writes depend.
constexpr int CardCount = 25;

// The 123 ms put the record between two whole seconds, so the tests also cover times that carry a
// fraction.
DevCardRecItem_t Card(int secondsBefore, int person)
{
    DevCardRecItem_t card;
    card.cardNumber = CardOf(person).toStdString();
    card.timeMs = MomentOf(secondsBefore).toMSecsSinceEpoch() + 123;
    card.success = true;
    card.openMethod = 3;
    card.readerNumber = 1;
    return card;
}

/// Gives the controller 25 card records, a log line and an alarm that are worth storing, in batches of 10.
void Stock(HostFixture& host, int64_t deviceId)
{
    StandIn::StoredRecords records;
    // n is both the person and the seconds before the reference moment, so person 7 swiped 7
    // seconds before it. Counting down puts the oldest record first.
    for (int n = CardCount; n > 0; --n)
        records.cards.push_back(Card(n, n));
    const int64_t time = MomentOf(0).toMSecsSinceEpoch();
    // Of the two log lines only the duress one becomes an event, and of the two alarms below only
    // one. A complete draw therefore stores 25 + 2 events.
    records.logs = {{time, R"(Type:"Duress",Door:1,USERID:1003)"}, {time, "Started"}};
    records.alarms = {{"", 0, 1, time, 1}, {"", 0, 1, time, 0}};
    host->ControllerOf(deviceId).AddRecords(records);
    host->ControllerOf(deviceId).SetBatchSize(10);
}

std::vector<EventLogInfo_t> Stored(HostFixture& host, int64_t deviceId)
{
    std::vector<EventLogInfo_t> events;
    // Asks for the events of all controllers on all pages; those of other controllers are removed
    // afterwards.
    host->Data().QueryAccessRecords({}, nullptr, IAcsDataManager::AllPages, 0, events, 0);
    const auto isForeign = [=](const EventLogInfo_t& event) { return event.nDeviceID != deviceId; };
    events.erase(std::remove_if(events.begin(), events.end(), isForeign), events.end());
    return events;
}

/// How each stage ended.
QStringList TakeOutcomes(HostFixture& host)
{
    // The spaces matter: they keep the stage results and leave out messages such as "Start to
    // extract" or "Not all records were extracted".
    return host.TakeToasts().filter(" Draw ");
}

QString CardsDone(const QString& device, int count = CardCount)
{
    return QString("%1 Draw card rec are no more cards rec %2").arg(device).arg(count);
}

// Counts the alarms received, so it says 2 although one of them is stored.
QString AlarmsDone(const QString& device)
{
    return device + " Draw alarm log are no more log 2";
}

/// Runs the action once, when the wait dialog shows the first value that is at least this.
void AtProgress(EventCenterWidget* page, int percent, const std::function<void()>& action)
{
    // The receiver exists for this one connection, so disconnecting it leaves other listeners of
    // the page alone. The page owns it.
    auto* once = new QObject(page);
    QObject::connect(page, &EventCenterWidget::SignalWaitRateValue, once, [=](int value) {
        if (value >= percent) {
            // Comes before the action, because the action may bring about further progress values
            // and would otherwise run again.
            page->disconnect(once);
            action();
        }
    });
}

/// Delivers from a thread of its own, as the client does.
void Deliver(EventCenterWidget* page, const LogicNotifyInfo& info)
{
    // The lambda may capture by reference because the future of std::async waits for the thread in
    // its destructor, so info outlives the call even if the check below gives up.
    const auto delivery = std::async(std::launch::async, [&] { page->NotifyEvent(&info); });
    // Polls without blocking and keeps the event loop of this thread running, in case the delivery
    // needs it to finish.
    QTRY_VERIFY(delivery.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

} // namespace

class RecordExtractionTest : public QObject
{
    Q_OBJECT

private slots:
    void oneFailingControllerSpoilsNothingAndNothingIsStoredTwice()
    {
        EventFixture f;
        Stock(f.host, MainGate);
        Stock(f.host, Warehouse);
        QList<int> progress;
        connect(f.widget.get(), &EventCenterWidget::SignalWaitRateValue, this, [&](int value) { progress << value; });

        // Spoils the card stage of Main Gate alone; its logs and alarms are still drawn.
        f.host->ControllerOf(MainGate).RefuseWrite(1);
        f.Page().Draw({"Main Gate", "Warehouse", "Depot"});
        QVERIFY(f.host.Toasts().contains("Start to extract Warehouse records."));
        QCOMPARE(f.host.Toasts().last(),
                 "Not all records were extracted from: Main Gate\nOffline, so nothing was extracted from: Depot");
        QCOMPARE(TakeOutcomes(f.host), QStringList({"Main Gate Draw card rec failed 0.", AlarmsDone("Main Gate"),
                                                    CardsDone("Warehouse"), AlarmsDone("Warehouse")}));
        // Depot is offline and gets no share, so two controllers have 50 points each. Main Gate
        // gains nothing for cards, then 3 each for logs and alarms, and ends its share at 50.
        // Warehouse adds 16 per 10 of 25 cards: 66, 82, then 90, followed by 93, 96 and 100.
        QCOMPARE(progress, QList({0, 3, 6, 50, 66, 82, 90, 93, 96, 100}));
        // The log event and the alarm, without a single card.
        QCOMPARE(Stored(f.host, MainGate).size(), 2U);
        QCOMPARE(Stored(f.host, Warehouse).size(), CardCount + 2U);

        // Under the rows, beside the pager.
        const auto* pulled = Child<VornComponent::QorTableView>(f.widget.get())
                                 ->findChild<EmptyListNote*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(pulled && pulled->isVisible());
        QCOMPARE(pulled->text(), "Records were pulled from the controllers. Press Search to show them.");
        // The second draw brings Main Gate the 25 cards it lacked, while Warehouse receives the
        // same records again and stays at 27 events.
        f.Page().Draw({"Main Gate", "Warehouse"});
        QCOMPARE(f.host.Toasts().last(), AlarmsDone("Warehouse"));
        QCOMPARE(Stored(f.host, MainGate).size(), CardCount + 2U);
        QCOMPARE(Stored(f.host, Warehouse).size(), CardCount + 2U);

        f.Page().ClickSource("Warehouse");
        f.Page().TypeCard(CardOf(7));
        f.Page().Search();
        QVERIFY(!pulled->isVisible());
        QStringList row;
        for (int column = 0; column < 9; ++column)
            row << f.Page().Column(column);
        QCOMPARE(row, QStringList({TimeOf(7), "1007", "Person 7", CardOf(7), "Warehouse", "Dock A", "Card Open",
                                   "By Card", "In"}));
    }

    void theDialogWantsAnOnlineController()
    {
        EventFixture f;
        f.host.ExpectPrompt("Please Select Online Device!");
        f.Page().Draw({"Depot"});
        QCOMPARE(f.host.TakeToasts(), {});
    }

    void aControllerThatSendsNewestFirstIsStoppedAtTheRangeStart_data()
    {
        QTest::addColumn<int>("olderRecords");
        QTest::addColumn<QStringList>("outcomes");
        // 25 + 3 cards arrive as 10, 10 and 8, so the stage reaches its regular end and reports
        // all 28 received. With 500 older ones the range start comes up while more are waiting;
        // the stage is cut short and reports no card count.
        QTest::newRow("in the final batch") << 3 << QStringList{CardsDone("Archive", 28), AlarmsDone("Archive")};
        QTest::newRow("long before it") << 500 << QStringList{AlarmsDone("Archive")};
    }

    void aControllerThatSendsNewestFirstIsStoppedAtTheRangeStart()
    {
        QFETCH(int, olderRecords);
        QFETCH(QStringList, outcomes);
        EventFixture f;
        Stock(f.host, Archive);
        Stock(f.host, Warehouse);
        StandIn::StoredRecords older;
        // Ten days and more before the reference moment, which is outside the range that is drawn.
        for (int n = olderRecords; n > 0; --n)
            older.cards.push_back(Card(10 * 24 * 3600 + n, 1));
        f.host->ControllerOf(Archive).AddRecords(older);

        f.Page().Draw({"Archive", "Warehouse"});
        QCOMPARE(TakeOutcomes(f.host), outcomes << CardsDone("Warehouse") << AlarmsDone("Warehouse"));

        QMap<int, QString> newestTimes;
        const auto events = Stored(f.host, Archive);
        // Walks backwards so that the entry nearest the front is written last and stays. This
        // relies on the store returning the newest event first.
        for (auto event = events.rbegin(); event != events.rend(); ++event)
            newestTimes[event->nEventCode] = QString::fromStdString(event->strTime);
        // The Archive clock is an hour behind, so an hour is added to cards and logs: the card of
        // 1 second before lands 3599 seconds after the reference moment. The alarm is expected
        // without the shift.
        constexpr int ClockOffset = 3600;
        QCOMPARE(newestTimes,
                 (QMap<int, QString>{{108, TimeOf(1 - ClockOffset)}, {103, TimeOf(-ClockOffset)}, {101, TimeOf(0)}}));
        // Storing the 500 older cards as well would go far beyond this.
        QVERIFY(events.size() < 100);
    }

    void aTimeThatTheClockOffsetCarriesPastItsEndStaysAtTheEnd()
    {
        EventFixture f;
        DrawListener listener;
        std::vector<DrawBatch> heard;
        connect(&listener, &DrawListener::SignalDrawCardRec, &listener,
                [&](const QVector<AccessCardRec_t>& /*records*/, const DrawBatch& batch) { heard.push_back(batch); });
        // The archive's clock is an hour behind, and a controller may send any time at all.
        DrawnBatch<DevCardRecItem_t> cards;
        // One second below the largest value, so adding the hour of 3,600,000 ms would overflow a
        // signed 64-bit integer. The listener is expected to stop at the maximum.
        cards.items.emplace_back().timeMs = std::numeric_limits<int64_t>::max() - 1000;
        cards.final = true;
        listener.Hear({Notification::CardRecordsDrawn, 0, Archive, cards});
        QCOMPARE(heard.size(), size_t{1});
        QCOMPARE(heard[0].lastTimeMs, std::numeric_limits<int64_t>::max());
    }

    void aRefusedBatchIsNeverReportedAsDrawn()
    {
        // Refuses the first store write in the first round, the second in the next, and so on,
        // with a new fixture each time. The loop ends once a draw finishes without reaching the
        // refused write.
        for (int write = 1;; ++write) {
            EventFixture f;
            Stock(f.host, MainGate);
            f.host->RefuseStoreWrite(write);
            f.Page().Draw({"Main Gate"});
            const QStringList outcomes = TakeOutcomes(f.host);
            if (f.host->IsStoreRefusalPending()) {
                // A draw makes at least five writes: three card batches, the logs and the alarms.
                // Without this check the loop could end in an early round having tested next to
                // nothing.
                QVERIFY(write > 5);
                break;
            }
            // One refused write fails one stage, and the failure shows up among the two results.
            QCOMPARE(outcomes.size(), 2);
            QCOMPARE(outcomes.filter("failed").size(), 1);

            f.Page().Draw({"Main Gate"});
            QCOMPARE(Stored(f.host, MainGate).size(), CardCount + 2U);
        }
    }

    void silenceEndsAStageAndNewsOfOthersDoesNot()
    {
        EventFixture f(EventFixture::Short);
        EventCenterWidget* page = f.widget.get();
        f.host.Silence(f.host->ControllerOf(MainGate), true);
        Stock(f.host, Warehouse);
        // While the cards of Main Gate are awaited, news arrives that must not count: a final
        // batch and a failure from Tower, and the logs of Main Gate itself, which belong to a
        // later stage.
        AtProgress(page, 0, [=] {
            Deliver(page, {Notification::CardRecordsDrawn, 0, Tower, DrawnBatch<DevCardRecItem_t>{{}, 0, true}});
            Deliver(page, {Notification::CardRecordsDrawn, 1, Tower});
            Deliver(page, {Notification::LogsDrawn, 0, MainGate, DrawnBatch<DevLogItem_t>{{}, 0, true}});
        });

        f.Page().Draw({"Main Gate", "Warehouse"});
        QCOMPARE(TakeOutcomes(f.host), QStringList({"Main Gate Draw card rec failed 0.", "Main Gate Draw log failed 0.",
                                                    CardsDone("Warehouse"), AlarmsDone("Warehouse")}));
    }

    void controllersThatGoMeanwhileDoNotHoldTheDrawUp()
    {
        EventFixture f;
        f.host.Silence(f.host->ControllerOf(MainGate), true);
        Stock(f.host, Warehouse);
        // Runs at the first progress value, when the draw has already taken on all three
        // controllers.
        AtProgress(f.widget.get(), 0, [&] {
            f.host->SetOnline(Tower, false);
            f.host->DeleteDevice(MainGate);
        });

        QElapsedTimer clock;
        clock.start();
        f.Page().Draw({"Main Gate", "Tower", "Warehouse"});
        // Bounds the whole run, though two of the three controllers give no answer.
        QVERIFY(clock.elapsed() < 25'000);
        // Main Gate has been deleted by now and still has to be named.
        QCOMPARE(f.host.Toasts().last(), "Not all records were extracted from: Main Gate, Tower");
        QCOMPARE(TakeOutcomes(f.host).filter("failed"),
                 QStringList({"Main Gate Draw card rec failed 0.", "Main Gate Draw log failed 0.",
                              "Tower Draw card rec failed 0.", "Tower Draw log failed 0."}));
        QCOMPARE(Stored(f.host, Warehouse).size(), CardCount + 2U);
    }

    void recordsFromSubControllersAreDrawnOnceTheyHaveArrived()
    {
        EventFixture f;
        Stock(f.host, Tower);
        Stock(f.host, Warehouse);
        // Adds a card to Tower while the draw is under way, as if a sub-controller had just handed
        // it over.
        AtProgress(f.widget.get(), 60, [&] {
            f.host->ControllerOf(Tower).AddRecords({{Card(100, 1)}, {}, {}});
            std::vector<VornModel::ACSTreeModelExpand::tagACSSubControlInfo> subControllers;
            f.host->Expander().GetSubControlInfo(Tower, subControllers);
            // One sub-controller reports a failure before Tower is declared finished. The failure
            // is shown as a message, and the new card is drawn all the same.
            emit f.host->Expander().SignalStopSyncSubOfflineLog(Tower, subControllers.at(1).number, false);
            emit f.host->Expander().SignalSyncSubOfflineLogFinshed(Tower);
        });

        QList<int> progress;
        connect(f.widget.get(), &EventCenterWidget::SignalWaitRateValue, this, [&](int value) { progress << value; });

        f.Page().Draw({"Tower", "Warehouse"});
        QVERIFY(f.host.Toasts().contains("Tower-Upper sync offline log failed."));
        QStringList shown;
        for (const int value : progress)
            shown << QString::number(value);
        // The late records of Tower are extra work, but the bar must not move backwards for them.
        // The message lists the values, as the condition alone would not show where they fell.
        QVERIFY2(std::is_sorted(progress.begin(), progress.end()), qPrintable(shown.join(' ')));
        QCOMPARE(progress.last(), 100);
        // The 27 events of a full draw and the card that arrived late.
        QCOMPARE(Stored(f.host, Tower).size(), CardCount + 3U);
        QCOMPARE(Stored(f.host, Warehouse).size(), CardCount + 2U);
    }
};

QTEST_MAIN(RecordExtractionTest)
#include "RecordExtractionTest.moc"
