#include "Walker.h"
#include "shell/OstrelMainWidget.h"
#include "support/HostFixture.h"

#include <QApplication>

#include <algorithm>
#include <limits>

namespace {

int Setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

} // namespace

/// Passes when the walk ends without a crash, a warning or a word from the sanitizers. For a longer one, set
/// OSTREL_WALK_STEPS, OSTREL_WALK_SEEDS and OSTREL_WALK_FIRST_SEED.
class RandomWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void Walk_data()
    {
        QTest::addColumn<int>("seed");
        const int first = Setting("OSTREL_WALK_FIRST_SEED", 1);
        for (int seed = first; seed < first + Setting("OSTREL_WALK_SEEDS", 1); ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void Walk()
    {
        QFETCH(int, seed);
        HostFixture host(QCoreApplication::applicationDirPath() + "/sites/demo.json");
        host.ShortenTimeouts();
        host.UseEnglish();
        host.AcceptAllPrompts();

        OstrelMainWidget page;
        Show(&page);
        Walker walker(host, &page, seed);
        for (int entry = 0; entry <= OstrelMainWidget::EventCenterEntry; ++entry) {
            page.OnToolListCurrentIndexChanged(entry);
            walker.Walk(Setting("OSTREL_WALK_STEPS", 2000) / 4);
        }
        qInfo() << host.TakePrompts().size() << "prompts," << host.TakeToasts().size() << "toasts, in"
                << walker.VisitedWindows();

        // The page goes while the controllers and the site still have something to tell it.
        for (int64_t deviceId = 1; deviceId <= 4; ++deviceId)
            host->DeleteDevice(deviceId);
    }
};

int main(int argc, char** argv)
{
    // However many seeds and steps it is given, a loaded machine gets it to the end, and a hang is still cut off.
    constexpr qint64 MsPerStep = 200;
    const qint64 limit =
        std::max<qint64>(qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT"),
                         MsPerStep * Setting("OSTREL_WALK_SEEDS", 1) * Setting("OSTREL_WALK_STEPS", 2000));
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::min<qint64>(limit, std::numeric_limits<int>::max())));

    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    RandomWalkTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "RandomWalkTest.moc"
