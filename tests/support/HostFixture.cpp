#include "HostFixture.h"

#include "changes/LineTurns.h"
#include "changes/Timeouts.h"
#include "kit/KvMessageBox.h"
#include "kit/KvMessageNotify.h"
#include "kit/Skin.h"
#include "shell/HostServiceTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>

using KvGUI::KvMessageBox;
using namespace std::chrono_literals;

namespace {

QtMessageHandler g_testLogger = nullptr;
QMutex g_warningsMutex;
QStringList g_warnings;

// Qt calls this on whichever thread logs, hence the lock; the earlier handler is called after the
// lock is released.
void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform complains of each thing that it has no window system for.
    if (message.startsWith("This plugin does not support"))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const QMutexLocker lock(&g_warningsMutex);
        g_warnings << message;
    }
    g_testLogger(type, context, message);
}

} // namespace

HostFixture::HostFixture(const QString& siteFile)
    : HostFixture(siteFile, {})
{
}

// The initialisers depend on the members' order of declaration: Path() reads m_root, which in turn
// needs m_temporary.
HostFixture::HostFixture(const QString& siteFile, const QString& folder)
    : m_temporary(folder.isEmpty() ? std::make_optional<QTemporaryDir>() : std::nullopt)
    , m_root(m_temporary ? m_temporary->path() : folder)
    , m_options{Path("data"), Path("config"), siteFile}
    , m_journal(qEnvironmentVariableIntValue("OSTREL_NO_JOURNAL") == 0)
{
    if (qApp->styleSheet().isEmpty())
        KvGUI::InstallSkin();
    g_testLogger = qInstallMessageHandler(CollectWarnings);
    qApp->installEventFilter(this);
    connect(
        KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance(), &KvGUI::KvMessageNotify::SignalShown, this,
        [this](const QString& text, const QString& path) { m_toasts << (path.isEmpty() ? text : text + '\n' + path); });
    Start();
}

// Stop() runs while warnings are still gathered, so those of the teardown count too. The gathered
// list is emptied as it is read, and the next fixture starts with none.
HostFixture::~HostFixture()
{
    Stop();
    QToolTip::hideText();
    g_timeouts = {};
    qInstallMessageHandler(g_testLogger);

    for (const QString& warning : std::exchange(g_warnings, {}))
        Fail("Warning: " + warning);
    if (!m_expected.empty())
        Fail("The expected prompt never came: " + m_expected.front().text);
}

void HostFixture::Start()
{
    {
        const StandIn::Controller::SetUpByTheTest site;
        m_host = std::make_unique<StandIn::Host>(m_options);
    }
    StandIn::Controller::FailWritesArrivingOn(qApp->thread());
    g_HostServiceTable.m_pMessageBus = &m_host->Bus();
    g_HostServiceTable.m_pDeviceManager = &m_host->Devices();
    g_HostServiceTable.m_pAcsDataManager = &m_host->Data();
    // The wrapper refers to the host's data manager, so Stop() has to drop it before the host.
    if (!m_journal)
        g_HostServiceTable.m_pAcsDataManager = &m_withoutJournal.emplace(m_host->Data());
    g_HostServiceTable.m_pTreeModelExpand = &m_host->Expander();
    g_HostServiceTable.m_pUserDataManager = &m_host->Users();
    // A new host knows nothing of the patience that was set before a restart, so it is applied
    // again.
    ApplyPatience();

    m_writesAtStart.clear();
    std::vector<int64_t> deviceIds;
    m_host->Devices().GetAllDeviceIds(deviceIds);
    for (const int64_t deviceId : deviceIds) {
        const StandIn::Controller& controller = m_host->ControllerOf(deviceId);
        // SentTo() is not reset by a restart, so both counts are kept as baselines. With 12 sent
        // at the start and 15 now, the line has sent 3 since.
        m_writesAtStart[deviceId] = {controller.WriteCount() - controller.SetUpWriteCount(),
                                     ControllerLine::SentTo(deviceId)};
    }
}

void HostFixture::CompareWritesWithTheLine()
{
    for (const auto& [deviceId, atStart] : m_writesAtStart) {
        const StandIn::Controller& controller = m_host->ControllerOf(deviceId);
        const int received = controller.WriteCount() - controller.SetUpWriteCount() - atStart.first;
        const int sent = ControllerLine::SentTo(deviceId) - atStart.second;
        if (received > sent)
            Fail(QString("Controller %1 received %2 write(s), and the line sent it %3")
                     .arg(deviceId)
                     .arg(received)
                     .arg(sent));
    }
}

void HostFixture::Stop()
{
    m_silent.clear(); // The next host's controllers answer.
    // A job that a page left behind as it went, such as the stop of an extraction, ends before its services do.
    QThreadPool::globalInstance()->waitForDone();
    // Pages that were given to deleteLater() are destroyed here, while the service table still
    // leads to living services.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_HostServiceTable.Reset();
    m_withoutJournal.reset();
    m_host.reset();
}

// Silences end and the write counts start afresh, while expected prompts, gathered texts and
// Hurry() carry over.
void HostFixture::Restart()
{
    Stop();
    Start();
}

void HostFixture::UseEnglish()
{
    if (!m_english.load("ostrel_en", QCoreApplication::applicationDirPath() + "/translations"))
        Fail("The English catalogue is missing");
    QCoreApplication::installTranslator(&m_english);
}

void HostFixture::ShortenTimeouts()
{
    m_briefSilences = true;
    ApplyPatience();
}

void HostFixture::Silence(StandIn::Controller& controller, bool silent)
{
    controller.SetSilent(silent);
    if (silent)
        m_silent.insert(&controller);
    else
        m_silent.erase(&controller);
    ApplyPatience();
}

void HostFixture::Hurry(bool hurry)
{
    m_hurried = hurry;
    ApplyPatience();
}

void HostFixture::ApplyPatience()
{
    // Long enough for the module to send to a silent controller and give up on it, which takes no answer.
    constexpr auto Brief = 800ms;
    const bool brief = m_briefSilences && (!m_silent.empty() || m_hurried);
    // The values go in by position, so a field added to or moved within Timeouts shifts them.
    g_timeouts = brief ? Timeouts{Brief, Brief, Brief, 0ms, Timeouts().answerGrace, Brief} : Timeouts{};
    m_host->SetDownloadTimeout(brief ? Brief : StandIn::Host::Options().downloadTimeout);
}

QByteArray HostFixture::Log() const
{
    QFile log(m_options.dataDir + "/ostrel.log");
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

void HostFixture::Settle()
{
    // An answer can make a page ask again, so it takes two quiet rounds in a row.
    int quietRounds = 0;
    const auto quiet = [&] {
        const bool wasIdle = m_host->IsIdle();
        QCoreApplication::processEvents();
        // A round counts only if the host was idle both before and after the events were handled.
        // An answer that arrives in between sets the count back to 0.
        quietRounds = wasIdle && m_host->IsIdle() ? quietRounds + 1 : 0;
        return quietRounds >= 2;
    };
    if (!QTest::qWaitFor(quiet, 30'000))
        Fail("The host never came to rest");
}

void HostFixture::ExpectPrompt(const QString& text, Answer answer, std::function<void()> meanwhile)
{
    m_expected.push_back({text, answer, std::move(meanwhile)});
}

bool HostFixture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // The answer waits for the event loop, so the box has finished showing when its button is
        // clicked. With the box as context, nothing runs if it has gone by then.
        if (auto* box = qobject_cast<KvMessageBox*>(watched))
            QTimer::singleShot(0, box, [this, box] { AnswerBox(box); });
    }
    return false;
}

void HostFixture::AnswerBox(KvMessageBox* box)
{
    const QString text = box->GetText();
    m_prompts << text;
    // OSTREL_PROMPT_SHOTS names a folder for a picture of each message box, to look at by eye.
    if (const QString folder = qEnvironmentVariable("OSTREL_PROMPT_SHOTS"); !folder.isEmpty()) {
        static int shots = 0;
        box->grab().save(QDir(folder).filePath(QString("prompt %1.png").arg(++shots)));
    }

    Expectation expectation{text, m_acceptAll ? Accept : Decline, {}};
    // Only the front of the queue is compared, so prompts must come in the order in which they
    // were expected.
    if (!m_expected.empty() && m_expected.front().text == text) {
        expectation = std::move(m_expected.front());
        // It leaves the queue before `meanwhile` runs, as that may open another box, which is then
        // matched with the next expectation.
        m_expected.pop_front();
    } else if (!m_acceptAll) {
        Fail("Unexpected prompt: " + text);
    }

    if (expectation.meanwhile)
        expectation.meanwhile();

    const auto choices = expectation.answer == Accept
                             ? std::vector{KvMessageBox::Ok, KvMessageBox::Yes}
                             : std::vector{KvMessageBox::Cancel, KvMessageBox::No, KvMessageBox::Yes};
    // The first of the choices that the box has is clicked: declining a box with Yes and No finds
    // no Cancel and clicks No.
    for (const KvMessageBox::Button choice : choices) {
        if (QPushButton* button = box->GetButton(choice))
            return button->click();
    }
}
