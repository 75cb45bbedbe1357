#pragma once

#include "DrawListener.h"
#include "DrawProgress.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>

/// Copies the records that controllers hold into the event store: one controller after another, first its card
/// records, then its logs and alarms.
///
/// Every decision is taken on the UI thread, and only one timer ever ends a stage. News of a stage does no more than
/// set when that will be and with which message. So a stage ends exactly once, and it ends even if no news comes.
///
/// The starts and stops of the stages are writes to the controllers, so they go through the controllers' lines: the
/// UI thread hands each to the worker that waits for the draw, which sends them in the order given and hands a start
/// that the client refused back to the UI thread. A stage is entered as its start is handed over.
class RecordExtraction : public QObject
{
    Q_OBJECT

public:
    RecordExtraction();

    /// For the notifications of the device manager and the data manager. Never on the UI thread.
    void Hear(const LogicNotifyInfo& info) { m_listener.Hear(info); }

    /// There must be at least one device. The event loop does the rest. The last message names the controllers that
    /// were chosen but left out, since they are offline.
    void Start(const QDateTime& start, const QDateTime& end, const QVector<int64_t>& deviceIds,
               const QStringList& offline = {});
    /// Sends the stages' starts and stops, and returns when the last controller is done. For a worker task.
    void WaitDrawLoop();
    /// Tells the controller that was drawn last to stop whatever it may still be delivering.
    void Abandon();

signals:
    void SignalMessage(const QString& text);
    void SignalProgress(int percent);

private slots:
    void OnDrawStarted(int64_t deviceId);
    void OnDrawCardRec(const QVector<AccessCardRec_t>& vecAccessCardRec, const DrawBatch& batch);
    void OnDrawCardLog(const QVector<AccessLogRec_t>& vecAccessLogRec, const DrawBatch& batch);
    void OnDrawAlarmRec(const QVector<AccessAlarmRec_t>& vecAccessLogRec, const DrawBatch& batch);
    void OnDrawFailed(int64_t deviceId, DrawKind kind);
    void OnDeviceDeleted(int64_t deviceId);
    void OnStopDrawCardRec();
    void OnSyncSubOfflineLogFinshed(int64_t deviceId);
    void OnStopSyncSubOfflineLog(int64_t deviceId, int subController, bool bOk);

private:
    enum class Stage { None, Cards, Logs };
    /// In ascending order of weight: a stage's outcome is never replaced by a lighter one.
    enum class Outcome { Pending, PastRange, Complete, Failed };

    void StartDrawDevice(int64_t deviceId);
    void StartLogStage();
    void EnterStage(Stage stage);
    /// Hands the start of the stage just entered to the worker.
    void SendStart(int kind);
    void OnStartRefused(unsigned stage);
    void Send(std::function<void()> write);
    void StopStage();
    void GoOnToNextDevice();
    void Finish();

    /// The name that the controller had when the draw began, even if it has been deleted since.
    QString NameOf(int64_t deviceId) const;
    bool IsCurrent(int64_t deviceId, DrawKind kind) const;
    DrawKind FirstKindOfStage() const { return m_stage == Stage::Cards ? DrawKind::Cards : DrawKind::Logs; }
    void Store(const std::vector<DrawRecordInfo_t>& records, const DrawBatch& batch);
    void CountProgress(const DrawBatch& batch);
    void Expect(Outcome outcome, DrawKind kind);
    void AnnounceOutcome();

    DrawListener m_listener;
    QTimer m_stageEnd;

    int64_t m_nDrawStartMs = 0;
    int64_t m_nDrawEndMs = 0;
    QVector<int64_t> m_vecDrawDevices; ///< Still to draw.
    QHash<int64_t, QString> m_names;
    QStringList m_failedDevices;
    QStringList m_offlineDevices;
    DrawProgress m_progress;
    std::atomic<bool> m_bDrawFinished{true};

    int64_t m_nDrawDeviceID = 0;
    bool m_bFirstChipWyv = false;
    Stage m_stage = Stage::None;
    Outcome m_outcome = Outcome::Pending;
    DrawKind m_outcomeKind = DrawKind::Cards;
    int m_nDrawRecvCount = 0;     ///< The records that this stage has stored.
    unsigned m_stagesEntered = 0; ///< So that the refusal of an earlier stage's start is not taken as this one's.

    QMutex m_writesMutex;
    QWaitCondition m_writesChanged;
    std::deque<std::function<void()>> m_writes; ///< Guarded by m_writesMutex; sent in this order.
};
