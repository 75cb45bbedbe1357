#include "RunWithWaitDialog.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrentRun>

int Detail::RunBehind(KvGUI::KvWaitDialog& dialog, const std::function<void()>& task)
{
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &dialog, &KvGUI::KvWaitDialog::OnStopWaitImmediately);
    watcher.setFuture(QtConcurrent::run(task));
    const int result = dialog.exec();

    // An application that quits ends every event loop, the dialog's too. The task still refers to its caller, and may
    // be waiting for this thread.
    while (!watcher.isFinished()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(1);
    }
    return result;
}

QFuture<void> RunInBackground(const std::function<void()>& task)
{
    return QtConcurrent::run(task);
}
