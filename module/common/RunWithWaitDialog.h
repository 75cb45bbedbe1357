#pragma once

#include "kit/KvWaitDialog.h"

#include <QFuture>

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

int RunBehind(KvGUI::KvWaitDialog& dialog, const NamedControllers& controllers, const std::function<void()>& task);

template<class Owner>
int RunWithWaitDialog(Owner* owner, const NamedControllers& controllers, const std::function<void()>& task)
{
    KvGUI::KvWaitDialog dialog(owner);
    if constexpr (Detail::ReportsProgress<Owner>)
        QObject::connect(owner, &Owner::SignalWaitRateValue, &dialog, &KvGUI::KvWaitDialog::OnWaitRateValue);
    return Detail::RunBehind(dialog, controllers, task);
}

} // namespace Detail

/// Runs the task on the global thread pool behind a modal wait dialog, and returns when it has ended. The UI thread
/// goes on handling events meanwhile. An owner that has the signal SignalWaitRateValue(int) drives the progress bar.
/// The task is a job on the controllers' lines that holds every controller's turn.
template<class Owner>
int RunWithWaitDialog(Owner* owner, const std::function<void()>& task)
{
    return Detail::RunWithWaitDialog(owner, std::nullopt, task);
}

/// The same for a task that writes to the controllers named and no other: it holds their turns alone, so that a job
/// on another controller, such as a put-back to one that is silent, does not hold it up.
template<class Owner>
int RunWithWaitDialog(Owner* owner, const std::vector<int64_t>& controllers, const std::function<void()>& task)
{
    return Detail::RunWithWaitDialog(owner, controllers, task);
}

/// The same for a member function, which leaves its outcome in members of the object.
template<class Object, class Owner>
int RunWithWaitDialog(Object* object, void (Object::*operation)(), Owner* owner)
{
    return RunWithWaitDialog(owner, [=] { (object->*operation)(); });
}

/// Runs the task on the global thread pool while the window goes on as usual: for work that shows its own progress.
QFuture<void> RunInBackground(const std::function<void()>& task);
