#pragma once

#include "DrawListener.h"
#include "DrawProgress.h"

#include <QDateTime>
#include <QHash>
#include <QTimer>

#include <atomic>

/// Copies the records that controllers hold into the event store: one controller after another, first its card
/// records, then its logs and alarms.
///
/// Every decision is taken on the UI thread, and only one timer ever ends a stage. News of a stage does no more than
/// set when that will be and with which message. So a stage ends exactly once, and it ends even if no news comes.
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
    /// Returns when the last controller is done. For a worker task.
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
    void EnterStage(Stage stage, int handle);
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
    int m_nDrawRecvCount = 0; ///< The records that this stage has stored.
};
