#include "Areas.h"
#include "Measure.h"
#include "Session.h"
#include "changes/TemplatePlaces.h"
#include "store/Store.h"

#include <QProcess>

#include <functional>

namespace {

constexpr int Rounds = 15;
/// The first start on the large site has to make it.
constexpr int PatienceMs = 300'000;

/// Starts a program on the X display, again and again.
class Starts
{
public:
    /// The first start is not counted: it makes the data folder and fills the system's caches.
    Starts(const QString& program, const QStringList& arguments, const QString& configFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_PLUGIN_PATH", BesideProgram("bench"));
        environment.insert("QT_QPA_GENERIC_PLUGINS", "FirstPaint");
        environment.insert("XDG_CONFIG_HOME", configFolder);
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(BesideProgram(program));
        m_process.setArguments(arguments);

        Start();
        m_times.clear();
        m_peaks.clear();
    }

    /// Runs before each start, uncounted.
    void BeforeEachStart(std::function<void()> prepare) { m_prepare = std::move(prepare); }

    void Start()
    {
        if (m_prepare)
            m_prepare();
        m_times.push_back(Milliseconds([this] {
            m_process.start();
            m_process.waitForReadyRead(PatienceMs);
        }));
        m_process.waitForFinished();

        const QByteArray status = m_process.readAllStandardOutput();
        if (status.isEmpty())
            qFatal("%s painted nothing: %s", qPrintable(m_process.program()), m_process.readAllStandardError().data());
        m_peaks.push_back(PeakResident(status));
    }

    double Time() const { return Median(m_times); }
    double Peak() const { return Median(m_peaks); }

private:
    QProcess m_process;
    std::function<void()> m_prepare;
    std::vector<double> m_times;
    std::vector<double> m_peaks;
};

/// Leaves each template that a controller holds under way there, as a change that the program did not finish would,
/// so that the start gives every one of those controllers what the store holds.
void LeaveChangesUnderWay(const QString& dataFolder)
{
    // Through the stand-in's own tables, so that the notes are in the shape in which a change leaves them.
    StandIn::Database db(dataFolder + '/' + StandIn::Store::FileName, StandIn::Database::Open,
                         [](const char* reason) { qFatal("The store refused a change under way: %s", reason); });
    StandIn::DeviceTables devices(db);
    StandIn::PlaceTable places(db);
    StandIn::ChangeTable changes(db);
    for (const auto& [deviceId, device] : devices.List()->devices) {
        for (const VornLogic::AcsDeviceTemplate_t& held : places.Templates(deviceId)) {
            if (held.place != 0 && changes.Begin(deviceId, "template", TemplateRecord(held.id)) == 0)
                qFatal("The store did not note a change under way at controller %lld", qlonglong(deviceId));
        }
    }
}

} // namespace

void MeasureStartup(Session& session)
{
    const QTemporaryDir folder;
    const QString config = folder.filePath("config");
    Starts empty("bench/empty-window", {}, config);
    Starts demo("ostrel-host", {"--site", "demo", "--data", folder.filePath("demo")}, config);
    Starts large("ostrel-host", {"--site", "large", "--data", folder.filePath("large")}, config);
    const QString unfinished = folder.filePath("unfinished");
    Starts underWay("ostrel-host", {"--site", "demo", "--data", unfinished}, config);
    underWay.BeforeEachStart([unfinished] { LeaveChangesUnderWay(unfinished); });
    for (int round = 0; round < Rounds; ++round) {
        for (Starts* starts : {&empty, &demo, &large, &underWay})
            starts->Start();
    }

    session.Add({"start to first paint, demo site", "ms", {demo.Time(), empty.Time()}, {Target::TimesFloor, 7}});
    session.Add({"  peak memory", "MB", {demo.Peak(), empty.Peak()}, {Target::Absolute, 80}});
    session.Add({"  large site (floor: demo site)", "ms", {large.Time(), demo.Time()}, {Target::TimesFloor, 1.5}});
    session.Add({"  changes under way (floor: demo)", "ms", {underWay.Time(), demo.Time()}, {Target::TimesFloor, 1.5}});
}
