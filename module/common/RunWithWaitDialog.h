#pragma once

#include "kit/KvWaitDialog.h"

#include <QFuture>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace Detail {

template<class Owner, class = void>
inline constexpr bool ReportsProgress = false;

template<class Owner>
inline constexpr bool ReportsProgress<Owner, std::void_t<decltype(&Owner::SignalWaitRateValue)>> = true;

/// Nothing for a task that cannot name the controllers that it writes to.
using NamedControllers = std::optional<std::vector<int64_t>>;

/// Runs the task behind the dialog, which it deletes afterwards unless the owner's deletion took it first.
void RunBehind(QObject* owner, QPointer<KvGUI::KvWaitDialog> dialog, const NamedControllers& controllers,
               const std::function<void()>& task, const QString& doing);

template<class Owner>
bool RunWithWaitDialog(Owner* owner, const NamedControllers& controllers, const std::function<void()>& task,
                       const QString& doing)
{
    const QPointer<QObject> alive(owner);
    auto* dialog = new KvGUI::KvWaitDialog(owner);
    if constexpr (ReportsProgress<Owner>)
        QObject::connect(owner, &Owner::SignalWaitRateValue, dialog, &KvGUI::KvWaitDialog::OnWaitRateValue);
    RunBehind(owner, dialog, controllers, task, doing);
    return !alive.isNull();
}

} // namespace Detail

/// Runs the task on the global thread pool behind a modal wait dialog, and returns when it has ended. The UI thread
/// goes on handling events meanwhile. An owner that has the signal SignalWaitRateValue(int) drives the progress bar.
///
/// `doing` names the job and the controllers that it works on, for the dialog to say; the task may say more as it goes,
/// with SayWhatTheWaitIsFor().
///
/// The dialog is the owner's child, so that deleting the owner meanwhile ends it too. Answers whether the owner is
/// still there: a caller whose owner went must not touch it again.
///
/// The task is a job on the controllers' lines that holds every controller's turn.
template<class Owner>
bool RunWithWaitDialog(Owner* owner, const std::function<void()>& task, const QString& doing = {})
{
    return Detail::RunWithWaitDialog(owner, std::nullopt, task, doing);
}

/// The same for a task that writes to the controllers named and no other: it holds their turns alone, so that a job
/// on another controller, such as a put-back to one that is silent, does not hold it up.
template<class Owner>
bool RunWithWaitDialog(Owner* owner, const std::vector<int64_t>& controllers, const std::function<void()>& task,
                       const QString& doing = {})
{
    return Detail::RunWithWaitDialog(owner, controllers, task, doing);
}

/// The same for a member function, which leaves its outcome in members of the object.
template<class Object, class Owner>
bool RunWithWaitDialog(Object* object, void (Object::*operation)(), Owner* owner, const QString& doing = {})
{
    return RunWithWaitDialog(
        owner, [=] { (object->*operation)(); }, doing);
}

/// From the task, on whatever thread it runs: what the innermost wait dialog says that the job is doing now.
void SayWhatTheWaitIsFor(const QString& doing);

/// Runs the task on the global thread pool while the window goes on as usual: for work that shows its own progress.
QFuture<void> RunInBackground(const std::function<void()>& task);

/// For a page that the client deletes. While a job of the page waits behind its dialog, the page's own code lies
/// below on the stack, waiting for that dialog, and goes on when the job has ended. Such a page is taken out of the
/// window instead, its questions are closed unanswered, and it is deleted once that code has returned. Answers
/// whether it was kept so; otherwise the caller deletes it as usual.
bool KeepWhileWaitedFor(QWidget* page);

/// Whether the page is one that the client has deleted and that lives on only until its waits are over: what it has
/// to say goes to the client's notifications, and it asks nothing.
bool IsDismissed(const QWidget* widget);
