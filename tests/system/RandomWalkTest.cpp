#include "Walker.h"
#include "shell/OstrelMainWidget.h"
#include "support/HostFixture.h"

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

QTEST_MAIN(RandomWalkTest)
#include "RandomWalkTest.moc"
