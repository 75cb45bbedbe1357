#include "CommandLine.h"
#include "LoadedPlugin.h"
#include "kit/KvMessageNotify.h"
#include "kit/Skin.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QTranslator>

#include <cstdio>
#include <optional>
#include <stdexcept>

using namespace StandIn;

namespace {

constexpr QSize PreferredWindowSize(1366, 800);

void Complain(const char* text)
{
    std::fprintf(stderr, "ostrel-host: %s\n", text);
}

QString BesideProgram(const QString& path)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

/// Without a display Qt prints half a page and aborts. This says it in one line.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) {
            Complain("There is no display to open a window on.");
            std::_Exit(EXIT_FAILURE);
        }
    });
    // Nothing here draws with OpenGL, and loading its driver can double the start's time and memory.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    return application;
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

int Run(const CommandLine& options)
{
    if (options.english)
        InstallEnglish();
    KvGUI::InstallSkin();

    // They go in the reverse order: the plugin is torn down, then its page goes, then the services that it used.
    std::optional<Host> host;
    std::unique_ptr<QWidget> window;
    LoadedPlugin plugin(BesideProgram("plugins/libOstrelUI.so"));

    host.emplace(options.host);
    window = ShowModule(plugin.Start(host->Locator()));
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("ostrel-host");
    QCoreApplication::setApplicationVersion(OSTREL_VERSION);
    try {
        const CommandLine options = [&] {
            const QCoreApplication withoutDisplay(argc, argv);
            return ReadCommandLine();
        }();
        const std::unique_ptr<QApplication> application = OpenDisplay(argc, argv);
        return Run(options);
    } catch (const std::exception& error) {
        Complain(error.what());
        return EXIT_FAILURE;
    }
}
