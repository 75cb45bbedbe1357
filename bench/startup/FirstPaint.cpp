#include <QCoreApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>

#include <cstdio>

/// Loaded into any Qt program through QT_QPA_GENERIC_PLUGINS, it prints the process's status once the first frame is
/// on the screen, and quits.
class FirstPaint : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaint.json")

public:
    QObject* create(const QString& /*name*/, const QString& /*options*/) override
    {
        qApp->installEventFilter(this);
        return new QObject; // Qt owns what it gets, and warns if that is nothing.
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            // Queued, so that the rest of the frame is painted and flushed first.
            QMetaObject::invokeMethod(this, &FirstPaint::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Report()
    {
        QFile status("/proc/self/status");
        if (status.open(QIODevice::ReadOnly))
            std::fputs(status.readAll().constData(), stdout);
        std::fflush(stdout);
        // The first frame may be that of a window which a later loop follows, like the progress of setting up a new
        // data folder: each loop is left until the program ends.
        auto* again = new QTimer(qApp);
        QObject::connect(again, &QTimer::timeout, qApp, &QCoreApplication::quit);
        again->start(QuitInterval);
        QCoreApplication::quit();
    }

    static constexpr int QuitInterval = 50; ///< Milliseconds.
};

#include "FirstPaint.moc"
