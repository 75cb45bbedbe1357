#include "CommandLine.h"
#include "LoadedPlugin.h"
#include "kit/KvMessageNotify.h"
#include "kit/KvWaitDialog.h"
#include "kit/Skin.h"
#include "services/DataFolder.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QRegularExpression>
#include <QScreen>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace StandIn;

namespace {

constexpr QSize PreferredWindowSize(1366, 800);
/// The longest that the start goes without a window.
constexpr std::chrono::milliseconds WindowlessSetUp(300);

void Complain(const char* text)
{
    std::fprintf(stderr, "ostrel-host: %s\n", text);
}

void Complain(const QString& text)
{
    Complain(qPrintable(text));
}

QString BesideProgram(const QString& path)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

/// Arguments as QApplication takes them, for as long as it lives.
class Arguments
{
public:
    explicit Arguments(const QStringList& arguments)
    {
        for (const QString& argument : arguments)
            m_bytes.push_back(QFile::encodeName(argument));
        for (QByteArray& bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        m_pointers.push_back(nullptr);
        m_count = static_cast<int>(m_bytes.size());
    }

    int& Count() { return m_count; }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

/// What Qt said while it opened the display. It goes unprinted unless Qt gives up.
QStringList g_platformWarnings;

/// In one line, for the last words of Qt, which cannot open its platform and prints half a page on the way.
QString PlatformFailure(const QString& fatal)
{
    for (const QString& warning : g_platformWarnings) {
        if (warning.contains("could not connect to display", Qt::CaseInsensitive)) {
            return "There is no display to open a window on. Start it with scripts/run, which opens one under Xvfb, or "
                   "give it -platform offscreen to run it without a window.";
        }
    }
    static const QRegularExpression platform(R"re(platform plugin "([^"]*)")re");
    static const QRegularExpression available(R"re(Available platform plugins are: ([^\n]*?)\.?\s*$)re");
    const QString name = platform.match(g_platformWarnings.join('\n')).captured(1);
    const QString known = available.match(fatal).captured(1);
    return QString("Qt cannot load the platform \"%1\"%2.").arg(name, known.isEmpty() ? "" : "; it has " + known);
}

std::unique_ptr<QApplication> OpenDisplay(Arguments& arguments)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg)
            return g_platformWarnings.push_back(message);
        Complain(PlatformFailure(message));
        std::_Exit(EXIT_FAILURE);
    });
    // Nothing here draws with OpenGL, and loading its driver can double the start's time and memory.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto application = std::make_unique<QApplication>(arguments.Count(), arguments.Values());
    qInstallMessageHandler(nullptr);
    g_platformWarnings.clear();
    return application;
}

/// Qt takes an unknown style without a word, and the skin would paint over Fusion all the same.
void CheckStyle(const QString& style)
{
    if (!style.isEmpty() && !QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        Complain(QString("Qt has no style \"%1\", so the skin paints over Fusion; Qt has %2.")
                     .arg(style, QStyleFactory::keys().join(", ")));
    }
}

void InstallEnglish()
{
    auto* catalogue = new QTranslator(qApp);
    if (!catalogue->load("ostrel_en", BesideProgram("translations")))
        throw std::runtime_error(("The English texts are missing from " + BesideProgram("translations")).toStdString());
    QCoreApplication::installTranslator(catalogue);
}

/// The page itself is the window. Moving it into another would make Qt apply every style sheet of its pages once more,
/// which costs a quarter of the start.
std::unique_ptr<QWidget> ShowModule(KvPluginAPI::IAbstractWidget& module)
{
    std::unique_ptr<QWidget> window(module.GetMainWidget());
    if (!window)
        throw std::runtime_error("The plugin lacks a service that it needs.");

    window->setWindowTitle(module.GetTitle());
    window->setWindowIcon(QIcon(BesideProgram(module.GetIconPath())));
    window->resize(PreferredWindowSize.boundedTo(window->screen()->availableSize()));
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance()->SetAnchor(window.get());
    window->show();
    return window;
}

int g_signalPair[2] = {-1, -1};
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnEndingSignal(int /*signal*/)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPair[1], &byte, 1);
}

/// Before anything is locked, so that no ending signal can leave a lock behind: SIGTERM, SIGINT and SIGHUP (the
/// terminal closed) are only noted, and end the program once it can end as it always does.
void NoteEndingSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPair) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals)
        sigaction(signal, &action, nullptr);
}

bool EndingSignalCame()
{
    char byte = 0;
    return g_signalPair[0] >= 0 && ::recv(g_signalPair[0], &byte, 1, MSG_PEEK) == 1;
}

/// Turns the ending signals, those that came before the window too, into the window's Close, so that the program ends
/// as it always does: the plugin, the page and the services go in order, and the data folder is let go. A second
/// signal ends it at once.
void CloseOnEndingSignals(QWidget* window)
{
    if (g_signalPair[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPair[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPair[0], &byte, 1);
        notifier->setEnabled(false);
        for (const int signal : EndingSignals)
            std::signal(signal, SIG_DFL);
        window->close();
    });
}

/// Setting up a new data folder from a large site takes seconds, so it runs on a thread of its own while a window
/// shows how far it has come. A folder that has its store is only locked and let go, for the services to lock again.
void SetUpDataFolder(const Host::Options& options)
{
    KvGUI::KvWaitDialog window(nullptr);
    const QString title = QCoreApplication::translate("StandIn::SetUp", "Setting up the site \"%1\"")
                              .arg(QFileInfo(options.siteFile).completeBaseName());
    window.SetTitle(title);
    window.setWindowTitle(title);

    // A set-up that is over at once shows nothing.
    QTimer showing;
    showing.setSingleShot(true);
    QObject::connect(&showing, &QTimer::timeout, &window, &QWidget::show);

    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            const DataFolder folder(options.dataDir, options.siteFile, [&window](double done) {
                QMetaObject::invokeMethod(&window, [&window, done] { window.OnWaitRateValue(qRound(100 * done)); });
            });
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    showing.start(WindowlessSetUp);
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

/// The module can only say that a change could not be stored; this says why, beside it.
void ShowStoreTrouble(const QString& dataDir, Host::StoreTrouble trouble)
{
    QMetaObject::invokeMethod(qApp, [dataDir, trouble] {
        const QString text =
            trouble == Host::StoreTrouble::DiskFull
                ? QCoreApplication::translate("StandIn::Store", "The disk of the data folder %1 is full: no change "
                                                                "can be stored until it has room again.")
                : QCoreApplication::translate("StandIn::Store", "The store in %1 may be read but not written: no "
                                                                "change can be stored until its user may write it.");
        KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance()->AddTextNotification(text.arg(dataDir));
    });
}

int Run(const CommandLine& options)
{
    if (options.english)
        InstallEnglish();
    KvGUI::InstallSkin();
    CheckStyle(options.style);
    SetUpDataFolder(options.host);
    // The set-up has let the folder go again, so there is nothing to close yet.
    if (EndingSignalCame())
        return EXIT_SUCCESS;

    // They go in the reverse order: the plugin is torn down, then its page goes, then the services that it used.
    std::optional<Host> host;
    std::unique_ptr<QWidget> window;
    LoadedPlugin plugin(BesideProgram("plugins/libOstrelUI.so"));

    Host::Options hostOptions = options.host;
    hostOptions.onStoreTrouble = [dataDir = options.host.dataDir](Host::StoreTrouble trouble) {
        ShowStoreTrouble(dataDir, trouble);
    };
    host.emplace(hostOptions);
    window = ShowModule(plugin.Start(host->Locator()));
    CloseOnEndingSignals(window.get());
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    NoteEndingSignals();
    QCoreApplication::setApplicationName("ostrel-host");
    QCoreApplication::setApplicationVersion(OSTREL_VERSION);
    try {
        const CommandLine options = [&] {
            const QCoreApplication withoutDisplay(argc, argv);
            return ReadCommandLine();
        }();
        Arguments qtArguments(options.qtArguments);
        const std::unique_ptr<QApplication> application = OpenDisplay(qtArguments);
        return Run(options);
    } catch (const std::exception& error) {
        Complain(error.what());
        return EXIT_FAILURE;
    }
}
