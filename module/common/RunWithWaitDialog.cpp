#include "RunWithWaitDialog.h"

#include "changes/ControllerLine.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrentRun>

int Detail::RunBehind(KvGUI::KvWaitDialog& dialog, const NamedControllers& controllers,
                      const std::function<void()>& task)
{
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &dialog, &KvGUI::KvWaitDialog::OnStopWaitImmediately);
    watcher.setFuture(QtConcurrent::run([controllers, task] {
        if (controllers)
            ControllerLine::RunJob(*controllers, task);
        else
            ControllerLine::RunJob(task);
    }));
    const int result = dialog.exec();

    // An application that quits ends every event loop, the dialog's too, and no new one runs. The task still refers to
    // its caller, and may be waiting for this thread, so this thread goes on handling events until the task has ended:
    // it sleeps until one comes, and the end of the task is one.
    while (!watcher.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    return result;
}

QFuture<void> RunInBackground(const std::function<void()>& task)
{
    return QtConcurrent::run(task);
}
