#include "RunWithWaitDialog.h"

#include "changes/ControllerLine.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QMutex>
#include <QTimer>
#include <QtConcurrentRun>

#include <algorithm>
#include <vector>

namespace {

/// The owners of the waits under way, innermost last. The window's thread alone touches these.
std::vector<QPointer<QObject>> g_waiting;
/// Pages that the client has deleted while a wait of theirs was under way.
std::vector<QPointer<QWidget>> g_kept;
bool g_checkingKept = false;

/// Lives on the window's thread for as long as its wait, and takes the task's words to the dialog there.
struct WaitWords : QObject
{
    QPointer<KvGUI::KvWaitDialog> dialog;
};

/// That of the innermost wait. Tasks read it on their own threads, under the lock.
QMutex g_sayingMutex;
WaitWords* g_saying = nullptr;

constexpr int KeptCheckMs = 20;

bool Within(const QObject* object, const QObject* ancestor)
{
    for (; object; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

bool IsWaitedFor(const QWidget* page)
{
    return std::any_of(g_waiting.begin(), g_waiting.end(),
                       [page](const QPointer<QObject>& owner) { return Within(owner.data(), page); });
}

/// A window of the page's that is open has a loop of its own running, with the page's code below it.
bool HasOpenWindow(const QWidget* page)
{
    const auto windows = page->findChildren<QWidget*>();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* widget) { return widget->isWindow() && widget->isVisible(); });
}

void DeleteKeptPagesOnceFree()
{
    g_kept.erase(std::remove(g_kept.begin(), g_kept.end(), nullptr), g_kept.end());
    const bool busy = std::any_of(g_kept.begin(), g_kept.end(), [](const QPointer<QWidget>& page) {
        return IsWaitedFor(page) || HasOpenWindow(page);
    });
    if (busy) {
        QTimer::singleShot(KeptCheckMs, qApp, &DeleteKeptPagesOnceFree);
        return;
    }
    g_checkingKept = false;
    // Deferred, so that no frame of the page's is left on the stack: this may be a loop that the page's code runs.
    for (const QPointer<QWidget>& page : std::exchange(g_kept, {}))
        page->deleteLater();
}

} // namespace

void Detail::RunBehind(QObject* owner, QPointer<KvGUI::KvWaitDialog> dialog, const NamedControllers& controllers,
                       const std::function<void()>& task, const QString& doing)
{
    g_waiting.emplace_back(owner);
    if (!doing.isEmpty())
        dialog->SetText(doing);
    WaitWords words;
    words.dialog = dialog;
    WaitWords* outer = nullptr;
    {
        const QMutexLocker locker(&g_sayingMutex);
        outer = std::exchange(g_saying, &words);
    }
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, dialog, &KvGUI::KvWaitDialog::OnStopWaitImmediately);
    watcher.setFuture(QtConcurrent::run([controllers, task] {
        if (controllers)
            ControllerLine::RunJob(*controllers, task);
        else
            ControllerLine::RunJob(task);
    }));
    // Returns also when the dialog has gone with its owner.
    dialog->exec();

    // An application that quits ends every event loop, the dialog's too, and no new one runs. The task still refers to
    // its caller, and may be waiting for this thread, so this thread goes on handling events until the task has ended:
    // it sleeps until one comes, and the end of the task is one.
    while (!watcher.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    {
        const QMutexLocker locker(&g_sayingMutex);
        g_saying = outer;
    }
    delete dialog;
    g_waiting.pop_back();
}

void SayWhatTheWaitIsFor(const QString& doing)
{
    // Held while posting, so that the wait cannot end meanwhile.
    const QMutexLocker locker(&g_sayingMutex);
    if (WaitWords* words = g_saying) {
        QMetaObject::invokeMethod(
            words,
            [words, doing] {
                if (words->dialog)
                    words->dialog->SetText(doing);
            },
            Qt::QueuedConnection);
    }
}

QFuture<void> RunInBackground(const std::function<void()>& task)
{
    return QtConcurrent::run(task);
}

bool KeepWhileWaitedFor(QWidget* page)
{
    if (!page || !IsWaitedFor(page))
        return false;
    page->setParent(nullptr);
    page->hide();
    g_kept.emplace_back(page);
    for (QDialog* dialog : page->findChildren<QDialog*>()) {
        if (dialog->isVisible() && !qobject_cast<KvGUI::KvWaitDialog*>(dialog))
            dialog->reject();
    }
    if (!std::exchange(g_checkingKept, true))
        QTimer::singleShot(KeptCheckMs, qApp, &DeleteKeptPagesOnceFree);
    return true;
}

bool IsDismissed(const QWidget* widget)
{
    return std::any_of(g_kept.begin(), g_kept.end(),
                       [widget](const QPointer<QWidget>& page) { return Within(widget, page.data()); });
}
