#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Each controller has a turn of its own on the lines. A job names the controllers that it writes to and holds their
/// turns while it runs, so that a silent controller holds up only the jobs that write to it. A job that cannot name
/// them holds every turn. Turns are granted whole, a job's turns all at once and in the order in which the jobs asked
/// for them among those that share a controller: no job holds one turn while it waits for another, so none deadlocks,
/// and none overtakes an earlier job on the same controller.
namespace ControllerLine {

using Controllers = std::vector<int64_t>;

/// Runs a job that writes to the controllers named, on the calling worker, once the jobs before it on any of them have
/// ended. The undos that earlier changes owe at those controllers are settled first, so that the job starts from what
/// the store holds. Controllers that the job wrote to and whose line it leaves unsure are added to `differing`, when
/// given. Inside a job, a job runs at once, under the turns of the job around it.
void RunJob(const Controllers& controllers, const std::function<void()>& job,
            std::vector<int64_t>* differing = nullptr);
/// The same for a job that cannot name its controllers: it holds every turn.
void RunJob(const std::function<void()>& job, std::vector<int64_t>* differing = nullptr);
/// True on the thread of a job that holds its turns.
bool IsOnTheLine();

/// Every write to a controller comes here first, from the line's own writes: a write outside the turn of its
/// controller is a fault, logged as critical also in release builds, and counted as sent all the same.
void Sending(int64_t deviceId);
/// How many writes the line has sent to the controller through the client's services of this generation.
int SentTo(int64_t deviceId);

} // namespace ControllerLine
