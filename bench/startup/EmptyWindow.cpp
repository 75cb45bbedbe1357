/*
 * Shows a bare window as large as the available screen: the floor for the host's start.
 */
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none"); // As in ostrel-host.
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(window.screen()->availableSize());
    window.show();
    return QApplication::exec();
}
