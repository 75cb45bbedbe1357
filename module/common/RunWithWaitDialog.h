#pragma once

#include "kit/KvWaitDialog.h"

#include <QFuture>

#include <functional>
#include <type_traits>

namespace Detail {

template<class Owner, class = void>
inline constexpr bool ReportsProgress = false;

template<class Owner>
inline constexpr bool ReportsProgress<Owner, std::void_t<decltype(&Owner::SignalWaitRateValue)>> = true;

int RunBehind(KvGUI::KvWaitDialog& dialog, const std::function<void()>& task);

} // namespace Detail

/// Runs the task on the global thread pool behind a modal wait dialog, and returns when it has ended. The UI thread
/// goes on handling events meanwhile. An owner that has the signal SignalWaitRateValue(int) drives the progress bar.
template<class Owner>
int RunWithWaitDialog(Owner* owner, const std::function<void()>& task)
{
    KvGUI::KvWaitDialog dialog(owner);
    if constexpr (Detail::ReportsProgress<Owner>)
        QObject::connect(owner, &Owner::SignalWaitRateValue, &dialog, &KvGUI::KvWaitDialog::OnWaitRateValue);
    return Detail::RunBehind(dialog, task);
}

/// The same for a member function, which leaves its outcome in members of the object.
template<class Object, class Owner>
int RunWithWaitDialog(Object* object, void (Object::*operation)(), Owner* owner)
{
    return RunWithWaitDialog(owner, [=] { (object->*operation)(); });
}

/// Runs the task on the global thread pool while the window goes on as usual: for work that shows its own progress.
QFuture<void> RunInBackground(const std::function<void()>& task);
