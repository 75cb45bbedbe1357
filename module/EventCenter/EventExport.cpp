#include "EventExport.h"

#include "EventVocabulary.h"
#include "changes/Services.h"
#include "util/CXlntExcelAPI.h"

#include <QScopeGuard>

#ifdef Q_OS_WIN
#include <objbase.h>
#endif

namespace {

constexpr int EventsPerQuery = 2000;
constexpr int HeaderRow = 1;
constexpr int ProgressSteps = 20;
constexpr int PercentPerStep = 100 / ProgressSteps;

/// Translates each code once, not once per row.
class NameCache
{
public:
    explicit NameCache(QString (*nameOf)(int))
        : m_nameOf(nameOf)
    {
    }

    const std::string& operator()(int code)
    {
        const auto [entry, isNew] = m_names.try_emplace(code);
        if (isNew)
            entry->second = m_nameOf(code).toStdString();
        return entry->second;
    }

private:
    QString (*m_nameOf)(int);
    std::unordered_map<int, std::string> m_names;
};

QString NumberedPath(const QString& path, int number)
{
    return number == 0 ? path : QString(path).insert(path.lastIndexOf('/') + 1, QString::number(number) + '_');
}

class Exporter
{
public:
    Exporter(ExportJob job, std::function<void(int)> reportProgress)
        : m_job(std::move(job))
        , m_reportProgress(std::move(reportProgress))
    {
    }

    ExportResult Run();
    const QStringList& Written() const { return m_written; }

private:
    bool OpenNextFile();
    bool Save();
    ExportResult WriteEvent(const EventLogInfo_t& event);
    void WriteRow(const EventLogInfo_t& event);
    void CountProgress();

    ExportJob m_job;
    std::function<void(int)> m_reportProgress;
    CXlntExcelAPI m_writer;
    NameCache m_eventNames{EventVocabulary::GetEventName};
    NameCache m_styleNames{EventVocabulary::GetVerifyStyleName};
    NameCache m_directionNames{EventVocabulary::GetInOutName};
    QStringList m_written;
    int m_fileCount = 0;
    int m_rowsInFile = 0;
    int m_exported = 0;
    int m_step = 1;
};

ExportResult Exporter::Run()
{
    m_reportProgress(0);
    if (!OpenNextFile())
        return ExportResult::OpenFailed;

    m_reportProgress(PercentPerStep);
    ExportResult written = ExportResult::Done;
    const bool wasRead = m_job.selection.ReadSifted(EventsPerQuery, [&](const EventLogInfo_t& event) {
        written = WriteEvent(event);
        return written == ExportResult::Done;
    });
    if (!wasRead)
        return ExportResult::ReadFailed;
    if (written != ExportResult::Done)
        return written;

    m_reportProgress(100);
    return Save() ? ExportResult::Done : ExportResult::SaveFailed;
}

bool Exporter::OpenNextFile()
{
    m_writer.Reset();
    if (!m_writer.OpenExcel(NumberedPath(m_job.path, m_fileCount++).toStdString(), true))
        return false;

    m_writer.SetCellHeaderProperty();
    int column = 0;
    for (const QString& header : qAsConst(m_job.headers))
        m_writer.SetCellValue(HeaderRow, ++column, header.toStdString());
    m_writer.SetCellContextProperty();
    m_rowsInFile = 0;
    return true;
}

bool Exporter::Save()
{
    if (!m_writer.Save())
        return false;
    m_written << NumberedPath(m_job.path, m_fileCount - 1);
    return true;
}

ExportResult Exporter::WriteEvent(const EventLogInfo_t& event)
{
    WriteRow(event);
    CountProgress();
    if (m_rowsInFile < m_job.rowsPerFile)
        return ExportResult::Done;
    if (!Save())
        return ExportResult::SaveFailed;
    return OpenNextFile() ? ExportResult::Done : ExportResult::OpenFailed;
}

void Exporter::WriteRow(const EventLogInfo_t& event)
{
    const int row = HeaderRow + ++m_rowsInFile;
    int column = 0;
    const auto write = [&](const std::string& text) { m_writer.SetCellValue(row, ++column, text); };

    write(event.strTime);
    write(event.strPersonID);
    write(event.strPersonName);
    write(Services::Users().GetShowCardNumber(QString::fromStdString(event.strCardNo)).toStdString());
    write(event.strDeviceName);
    write(event.strDoorName);
    write(m_eventNames(event.nEventCode));
    write(m_styleNames(event.nVerifyStyle));
    write(m_directionNames(event.nInOut));
    write(event.strRemark);
}

void Exporter::CountProgress()
{
    if (++m_exported > m_job.total / ProgressSteps * m_step && m_step + 1 < ProgressSteps)
        m_reportProgress(++m_step * PercentPerStep);
}

} // namespace

ExportResult WriteEventFiles(ExportJob job, const std::function<void(int percent)>& reportProgress,
                             QStringList* written)
{
#ifdef Q_OS_WIN
    CoInitialize(nullptr);
    const auto releaseCom = qScopeGuard([] { CoUninitialize(); });
#endif
    Exporter exporter(std::move(job), reportProgress);
    const ExportResult result = exporter.Run();
    if (written)
        *written = exporter.Written();
    return result;
}
