#include "RecordExtraction.h"

#include "EventLog.h"
#include "RecordConversion.h"
#include "changes/LineWrites.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "changes/Timeouts.h"

#include <QCoreApplication>

using VornModel::ACSTreeModelExpand;

namespace {

using ControllerLine::Extraction;

constexpr int NoStageStarted = 0;
constexpr unsigned long PollIntervalMs = 10;

QString NameOrDevice(int64_t deviceId)
{
    return FindDevice(deviceId) ? DeviceName(deviceId) : QCoreApplication::translate("EventCenterWidget", "Device");
}

QString FailureText(DrawKind kind)
{
    if (kind == DrawKind::Cards)
        return QCoreApplication::translate("EventCenterWidget", "%1 Draw card rec failed %2.");
    if (kind == DrawKind::Logs)
        return QCoreApplication::translate("EventCenterWidget", "%1 Draw log failed %2.");
    return QCoreApplication::translate("EventCenterWidget", "%1 Draw alarm log failed %2.");
}

QString CompletionText(DrawKind kind)
{
    if (kind == DrawKind::Cards)
        return QCoreApplication::translate("EventCenterWidget", "%1 Draw card rec are no more cards rec %2");
    if (kind == DrawKind::Logs)
        return QCoreApplication::translate("EventCenterWidget", "%1 Draw log are no more log %2");
    return QCoreApplication::translate("EventCenterWidget", "%1 Draw alarm log are no more log %2");
}

void LogCompletion(DrawKind kind, const QString& device, int count)
{
    constexpr auto Function = "EventCenterWidget::NotifyEvent";
    if (kind == DrawKind::Cards)
        LOG_EVENT_CENTER(Function, Notable, "%s Draw card rec are no more cards rec %d", qPrintable(device), count);
    else if (kind == DrawKind::Alarms)
        LOG_EVENT_CENTER(Function, Notable, "%s Draw alarm log are no more log %d", qPrintable(device), count);
}

} // namespace

RecordExtraction::RecordExtraction()
{
    qRegisterMetaType<DrawKind>();
    qRegisterMetaType<QVector<AccessCardRec_t>>();
    qRegisterMetaType<QVector<AccessLogRec_t>>();
    qRegisterMetaType<QVector<AccessAlarmRec_t>>();

    constexpr auto Blocking = Qt::BlockingQueuedConnection;
    connect(&m_listener, &DrawListener::SignalDrawCardRec, this, &RecordExtraction::OnDrawCardRec, Blocking);
    connect(&m_listener, &DrawListener::SignalDrawCardLog, this, &RecordExtraction::OnDrawCardLog, Blocking);
    connect(&m_listener, &DrawListener::SignalDrawAlarmRec, this, &RecordExtraction::OnDrawAlarmRec, Blocking);
    connect(&m_listener, &DrawListener::SignalDrawStarted, this, &RecordExtraction::OnDrawStarted);
    connect(&m_listener, &DrawListener::SignalDrawFailed, this, &RecordExtraction::OnDrawFailed);
    connect(&m_listener, &DrawListener::SignalDeviceDeleted, this, &RecordExtraction::OnDeviceDeleted);

    m_stageEnd.setSingleShot(true);
    connect(&m_stageEnd, &QTimer::timeout, this, &RecordExtraction::OnStopDrawCardRec);
}

void RecordExtraction::Start(const QDateTime& start, const QDateTime& end, const QVector<int64_t>& deviceIds,
                             const QStringList& offline)
{
    m_offlineDevices = offline;
    m_nDrawStartMs = start.toMSecsSinceEpoch();
    m_nDrawEndMs = end.toMSecsSinceEpoch();
    m_vecDrawDevices = deviceIds;
    m_names.clear();
    for (const int64_t id : deviceIds)
        m_names.insert(id, NameOrDevice(id));
    m_failedDevices.clear();
    m_progress = DrawProgress(deviceIds.size());
    m_bDrawFinished = false;

    connect(&Services::Expander(), &ACSTreeModelExpand::SignalStopSyncSubOfflineLog, this,
            &RecordExtraction::OnStopSyncSubOfflineLog, Qt::QueuedConnection);
    connect(&Services::Expander(), &ACSTreeModelExpand::SignalSyncSubOfflineLogFinshed, this,
            &RecordExtraction::OnSyncSubOfflineLogFinshed, Qt::QueuedConnection);

    // Queued, so that it reaches a wait dialog that does not exist yet, and still comes before any batch.
    QMetaObject::invokeMethod(
        this, [this] { emit SignalProgress(0); }, Qt::QueuedConnection);
    StartDrawDevice(m_vecDrawDevices.takeFirst());
}

void RecordExtraction::WaitDrawLoop()
{
    QMutexLocker lock(&m_writesMutex);
    // The writes handed over before the draw finished are sent before this returns, the last stop included.
    for (;;) {
        if (!m_writes.empty()) {
            const std::function<void()> write = std::move(m_writes.front());
            m_writes.pop_front();
            lock.unlock();
            write();
            lock.relock();
        } else if (m_bDrawFinished) {
            return;
        } else {
            m_writesChanged.wait(&m_writesMutex, PollIntervalMs);
        }
    }
}

void RecordExtraction::Abandon()
{
    m_stageEnd.stop();
    m_stage = Stage::None;
    m_bDrawFinished = true;
    if (m_nDrawDeviceID > 0)
        ControllerLine::StopEveryExtraction(m_nDrawDeviceID);
}

void RecordExtraction::Send(std::function<void()> write)
{
    const QMutexLocker lock(&m_writesMutex);
    m_writes.push_back(std::move(write));
    m_writesChanged.wakeAll();
}

void RecordExtraction::StartDrawDevice(int64_t deviceId)
{
    m_nDrawDeviceID = deviceId;
    m_bFirstChipWyv = Services::Expander().IsFirstChipWyv(deviceId);
    EnterStage(Stage::Cards);
    SendStart(int(Extraction::Cards));
}

void RecordExtraction::StartLogStage()
{
    EnterStage(Stage::Logs);
    SendStart(int(m_bFirstChipWyv ? Extraction::WyvLogs : Extraction::Logs));
}

void RecordExtraction::EnterStage(Stage stage)
{
    ++m_stagesEntered;
    m_stage = stage;
    m_nDrawRecvCount = 0;
    m_outcome = Outcome::Pending;
    Expect(Outcome::Pending, FirstKindOfStage());
}

void RecordExtraction::SendStart(int kind)
{
    Send([this, deviceId = m_nDrawDeviceID, kind, startMs = m_nDrawStartMs, endMs = m_nDrawEndMs,
          stage = m_stagesEntered] {
        if (ControllerLine::StartExtraction(deviceId, Extraction(kind), startMs, endMs) == NoStageStarted)
            QMetaObject::invokeMethod(
                this, [this, stage] { OnStartRefused(stage); }, Qt::QueuedConnection);
    });
}

void RecordExtraction::OnStartRefused(unsigned stage)
{
    if (stage == m_stagesEntered && m_stage != Stage::None)
        Expect(Outcome::Failed, FirstKindOfStage());
}

void RecordExtraction::StopStage()
{
    const Extraction kind = m_stage == Stage::Cards ? Extraction::Cards
                            : m_bFirstChipWyv       ? Extraction::WyvLogs
                                                    : Extraction::Logs;
    Send([deviceId = m_nDrawDeviceID, kind] { ControllerLine::StopExtraction(deviceId, kind); });
}

void RecordExtraction::GoOnToNextDevice()
{
    if (m_vecDrawDevices.isEmpty())
        return Finish();

    m_progress.NextDevice();
    emit SignalProgress(m_progress.Percent());
    StartDrawDevice(m_vecDrawDevices.takeFirst());
}

void RecordExtraction::Finish()
{
    m_stage = Stage::None;
    Services::Expander().disconnect(this);

    // Within a second the messages of later controllers push a failure off the screen, so it gets the last word too.
    m_failedDevices.removeDuplicates();
    QStringList last;
    if (!m_failedDevices.isEmpty())
        last << QCoreApplication::translate("EventCenterWidget", "Not all records were extracted from: %1")
                    .arg(m_failedDevices.join(", "));
    if (!m_offlineDevices.isEmpty())
        last << QCoreApplication::translate("EventCenterWidget", "Offline, so nothing was extracted from: %1")
                    .arg(m_offlineDevices.join(", "));
    if (!last.isEmpty())
        emit SignalMessage(last.join('\n'));
    emit SignalProgress(100);
    const QMutexLocker lock(&m_writesMutex);
    m_bDrawFinished = true;
    m_writesChanged.wakeAll();
}

QString RecordExtraction::NameOf(int64_t deviceId) const
{
    const auto named = m_names.constFind(deviceId);
    return named != m_names.constEnd() ? *named : NameOrDevice(deviceId);
}

bool RecordExtraction::IsCurrent(int64_t deviceId, DrawKind kind) const
{
    return deviceId == m_nDrawDeviceID && m_stage == (kind == DrawKind::Cards ? Stage::Cards : Stage::Logs);
}

void RecordExtraction::OnDrawStarted(int64_t deviceId)
{
    if (m_stage == Stage::None)
        return;
    emit SignalMessage(
        QCoreApplication::translate("EventCenterWidget", "Start to extract %1 records.").arg(NameOf(deviceId)));
}

void RecordExtraction::OnDrawCardRec(const QVector<AccessCardRec_t>& vecAccessCardRec, const DrawBatch& batch)
{
    Store(ConvertRecords(vecAccessCardRec), batch);
}

void RecordExtraction::OnDrawCardLog(const QVector<AccessLogRec_t>& vecAccessLogRec, const DrawBatch& batch)
{
    Store(ConvertRecords(vecAccessLogRec), batch);
}

void RecordExtraction::OnDrawAlarmRec(const QVector<AccessAlarmRec_t>& vecAccessLogRec, const DrawBatch& batch)
{
    Store(ConvertRecords(vecAccessLogRec), batch);
}

void RecordExtraction::Store(const std::vector<DrawRecordInfo_t>& records, const DrawBatch& batch)
{
    if (m_stage == Stage::None)
        return;

    // A straggler from an earlier stage or controller is worth keeping, but says nothing about this stage.
    const bool stored = Services::Data().AddAccessRecords(&records) == 0;
    if (!IsCurrent(batch.deviceId, batch.kind))
        return;
    if (!stored)
        return Expect(Outcome::Failed, batch.kind);

    m_nDrawRecvCount += int(records.size());
    CountProgress(batch);
    if (batch.final)
        Expect(Outcome::Complete, batch.kind);
    else if (m_bFirstChipWyv && batch.lastTimeMs < m_nDrawStartMs)
        Expect(Outcome::PastRange, batch.kind);
    else
        Expect(Outcome::Pending, batch.kind);
}

void RecordExtraction::CountProgress(const DrawBatch& batch)
{
    if (batch.kind == DrawKind::Cards)
        m_progress.CountCards(m_nDrawRecvCount, batch.total);
    else if (batch.kind == DrawKind::Logs)
        m_progress.CountLogBatch();
    else
        m_progress.CountAlarmBatch();
    emit SignalProgress(m_progress.Percent());
}

void RecordExtraction::OnDrawFailed(int64_t deviceId, DrawKind kind)
{
    if (IsCurrent(deviceId, kind))
        Expect(Outcome::Failed, kind);
}

void RecordExtraction::OnDeviceDeleted(int64_t deviceId)
{
    if (m_outcome == Outcome::Pending)
        OnDrawFailed(deviceId, FirstKindOfStage());
}

void RecordExtraction::Expect(Outcome outcome, DrawKind kind)
{
    if (outcome < m_outcome)
        return;

    m_outcome = outcome;
    m_outcomeKind = kind;
    if (outcome == Outcome::Pending)
        m_stageEnd.start(g_timeouts.extractionSilence);
    else if (outcome == Outcome::Complete)
        m_stageEnd.start(g_timeouts.extractionPause);
    else
        m_stageEnd.start(0);
}

void RecordExtraction::OnStopDrawCardRec()
{
    AnnounceOutcome();
    StopStage();
    if (m_stage == Stage::Cards)
        StartLogStage();
    else
        GoOnToNextDevice();
}

void RecordExtraction::AnnounceOutcome()
{
    if (m_outcome == Outcome::PastRange)
        return;

    // An outcome that is still pending means that the controller has fallen silent.
    const bool complete = m_outcome == Outcome::Complete;
    const QString device = NameOf(m_nDrawDeviceID);
    const QString text = complete ? CompletionText(m_outcomeKind) : FailureText(m_outcomeKind);
    emit SignalMessage(text.arg(device, QString::number(m_nDrawRecvCount)));
    if (complete)
        LogCompletion(m_outcomeKind, device, m_nDrawRecvCount);
    else
        m_failedDevices << device;
}

/// The controller has fetched records from its sub-controllers, so it has to be drawn once more.
void RecordExtraction::OnSyncSubOfflineLogFinshed(int64_t deviceId)
{
    if (m_stage == Stage::None || m_vecDrawDevices.contains(deviceId))
        return;

    if (deviceId == m_nDrawDeviceID) {
        StopStage();
        StartDrawDevice(deviceId);
    } else {
        m_vecDrawDevices.prepend(deviceId);
        if (!m_names.contains(deviceId))
            m_names.insert(deviceId, NameOrDevice(deviceId));
    }
    m_progress.Rescale(m_vecDrawDevices.size() + 1);
}

void RecordExtraction::OnStopSyncSubOfflineLog(int64_t deviceId, int subController, bool bOk)
{
    ACSTreeModelExpand::tagACSSubControlInfo info;
    if (!bOk && Services::Expander().GetSubControlInfo(deviceId, subController, info)) {
        emit SignalMessage(QCoreApplication::translate("EventCenterWidget", "%1-%2 sync offline log failed.")
                               .arg(NameOf(deviceId), info.name));
        m_failedDevices << NameOf(deviceId);
    }
}
