/*
 * Runs the areas named on the command line, or the whole table when none is named, inside one Qt
 * Test function, then prints the summary. The names are checked before anything is measured. The
 * report belongs to main and reaches the areas through the session, so its counts outlive the test
 * and can decide the exit code.
 */
#include "Areas.h"
#include "Session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// The values are the process's exit codes: 0, 1 and 2. A missed target gives 1 only with --check.
enum ExitCode { Done, TargetMissed, NotMeasured };

struct Area
{
    const char* name;
    void (*measure)(Session&);
};

/// Those of one site stand together, and one that adds to a site comes last on it.
constexpr Area Areas[] = {
    {"startup", MeasureStartup},        {"memory", MeasureMemory},
    {"templates", MeasureTemplateList}, {"persons", MeasureChoosingPersons},
    {"search", MeasureSearch},          {"departments", MeasureDepartmentSearch},
    {"export", MeasureExport},          {"extraction", MeasureExtraction},
    {"stalls", MeasureStalls},          {"turns", MeasureTurns},
};

QStringList AreaNames()
{
    QStringList names;
    for (const Area& area : Areas)
        names << area.name;
    return names;
}

} // namespace

/// A Qt Test, because that is where the gestures and the fixture report what goes wrong.
class Bench : public QObject
{
    Q_OBJECT

public:
    Bench(QStringList names, Report& report)
        : m_names(std::move(names))
        , m_report(report)
    {
    }

    /// Shows Qt Test's log only if something went wrong.
    bool Run()
    {
        QTemporaryFile log;
        // qExec returns the number of failures, so 0 means that the test passed. It opens the log
        // by name for itself, which leaves this handle at the start for readAll.
        if (log.open() && QTest::qExec(this, {"ostrel-bench", "-o", log.fileName()}) == 0)
            return true;
        std::fputs(log.readAll().constData(), stderr);
        return false;
    }

private slots:
    void Measure()
    {
        Session session(m_report);
        for (const Area& area : Areas) {
            if ((m_names.isEmpty() || m_names.contains(area.name)) && !QTest::currentTestFailed())
                area.measure(session);
        }
    }

private:
    QStringList m_names;
    Report& m_report;
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // One hour in milliseconds: the whole run is a single test function, which Qt Test would end
    // after five minutes by default.
    qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    const QApplication application(argc, argv);

    const QCommandLineOption check("check", "Exits with 1 when a target is missed beyond what it tolerates.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures speed and memory, each against its floor and its target.");
    parser.addHelpOption();
    parser.addOption(check);
    parser.addPositionalArgument("figures", "Only these, of: " + AreaNames().join(", "), "[figures...]");
    parser.process(application);
    for (const QString& name : parser.positionalArguments()) {
        if (!AreaNames().contains(name))
            parser.showHelp(NotMeasured);
    }

    Report report;
    if (!Bench(parser.positionalArguments(), report).Run())
        return NotMeasured;
    report.PrintSummary();
    return parser.isSet(check) && !report.AreAllTolerated() ? TargetMissed : Done;
}

#include "main.moc"
