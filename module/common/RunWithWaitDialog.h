#pragma once

#include "kit/KvWaitDialog.h"

#include <QFuture>
#include <QPointer>

#include <functional>
#include <type_traits>

namespace Detail {

template<class Owner, class = void>
inline constexpr bool ReportsProgress = false;

template<class Owner>
inline constexpr bool ReportsProgress<Owner, std::void_t<decltype(&Owner::SignalWaitRateValue)>> = true;

/// Runs the task behind the dialog, which it deletes afterwards unless the owner's deletion took it first.
void RunBehind(QObject* owner, QPointer<KvGUI::KvWaitDialog> dialog, const std::function<void()>& task,
               const QString& doing);

} // namespace Detail

/// Runs the task on the global thread pool behind a modal wait dialog, and returns when it has ended. The UI thread
/// goes on handling events meanwhile. An owner that has the signal SignalWaitRateValue(int) drives the progress bar.
///
/// `doing` names the job and the controllers that it works on, for the dialog to say; the task may say more as it goes,
/// with SayWhatTheWaitIsFor().
///
/// The dialog is the owner's child, so that deleting the owner meanwhile ends it too. Answers whether the owner is
/// still there: a caller whose owner went must not touch it again.
template<class Owner>
bool RunWithWaitDialog(Owner* owner, const std::function<void()>& task, const QString& doing = {})
{
    const QPointer<QObject> alive(owner);
    auto* dialog = new KvGUI::KvWaitDialog(owner);
    if constexpr (Detail::ReportsProgress<Owner>)
        QObject::connect(owner, &Owner::SignalWaitRateValue, dialog, &KvGUI::KvWaitDialog::OnWaitRateValue);
    Detail::RunBehind(owner, dialog, task, doing);
    return !alive.isNull();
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
