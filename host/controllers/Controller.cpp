#include "Controller.h"

#include "ControllerFiles.h"

#include <future>

namespace StandIn {

namespace {

constexpr auto StateSuffix = ".state";
constexpr auto RecordsSuffix = ".records";

template<class Item>
void MergeByTime(std::vector<Item>& items, const std::vector<Item>& added)
{
    items.insert(items.end(), added.begin(), added.end());
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.timeMs < b.timeMs; });
}

} // namespace

Controller::Controller(QString path, const ControllerModel& model, bool online, WorkQueue& courier)
    : m_path(std::move(path))
    , m_model(model)
    , m_courier(courier)
    , m_online(online)
    , m_capabilities(model.Capabilities())
{
}

ControllerState Controller::State() const
{
    return LoadState().value_or(ControllerState());
}

std::optional<ControllerState> Controller::LoadState() const
{
    ControllerState state = m_model.Settings();
    return LoadFile(m_path + StateSuffix, state) ? std::optional(std::move(state)) : std::nullopt;
}

bool Controller::Apply(const Change& change)
{
    const std::lock_guard lock(m_filesMutex);
    auto state = LoadState();
    return state && change(*state) && SaveFile(m_path + StateSuffix, *state);
}

void Controller::Alter(const std::function<void(ControllerState&)>& change)
{
    const bool kept = Apply([&](ControllerState& state) {
        change(state);
        return true;
    });
    if (!kept)
        throw std::runtime_error("Cannot write " + m_path.toStdString() + StateSuffix);
}

std::optional<StoredRecords> Controller::Records() const
{
    StoredRecords records;
    return LoadFile(m_path + RecordsSuffix, records) ? std::optional(std::move(records)) : std::nullopt;
}

void Controller::AddRecords(const StoredRecords& records)
{
    const std::lock_guard lock(m_filesMutex);
    auto held = Records();
    if (held) {
        MergeByTime(held->cards, records.cards);
        MergeByTime(held->logs, records.logs);
        MergeByTime(held->alarms, records.alarms);
    }
    if (!held || !SaveFile(m_path + RecordsSuffix, *held))
        throw std::runtime_error("Cannot write " + m_path.toStdString() + RecordsSuffix);
}

void Controller::SetCapabilities(const NetSdk::UnlockCapabilities& capabilities)
{
    const std::lock_guard lock(m_mutex);
    m_capabilities = capabilities;
}

std::optional<NetSdk::UnlockCapabilities> Controller::Capabilities() const
{
    const std::lock_guard lock(m_mutex);
    return m_online && !m_silent ? std::optional(m_capabilities) : std::nullopt;
}

void Controller::RefuseWrite(int n)
{
    const std::lock_guard lock(m_mutex);
    m_refusedWrite = m_writeCount + n;
}

bool Controller::IsRefusalPending() const
{
    const std::lock_guard lock(m_mutex);
    return m_refusedWrite > m_writeCount;
}

void Controller::SetSilent(bool silent)
{
    m_silent = silent;
}

void Controller::SetDelay(std::chrono::milliseconds delay)
{
    m_delay = delay;
}

void Controller::SetBatchSize(int records)
{
    m_batchSize = std::max(records, 1);
}

int Controller::WriteCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_writeCount;
}

bool Controller::IsIdle() const
{
    return m_unanswered == 0;
}

Controller::Work Controller::ArrivingWrite(Change change)
{
    const std::lock_guard lock(m_mutex);
    const bool refused = ++m_writeCount == m_refusedWrite;
    return [this, refused, change = std::move(change)] { return m_online && !refused && (!change || Apply(change)); };
}

void Controller::Submit(Work work, Answer answer)
{
    if (m_silent)
        return;

    ++m_unanswered;
    const auto carryOut = [this, work = std::move(work), answer = std::move(answer)] {
        m_courier.Post([this, answer, succeeded = work()] {
            answer(succeeded);
            --m_unanswered;
        });
    };
    m_queue.Post(carryOut, m_delay);
}

void Controller::Write(Change change, Answer answer)
{
    Submit(ArrivingWrite(std::move(change)), std::move(answer));
}

bool Controller::WriteAndWait(Change change, std::chrono::milliseconds timeout)
{
    const auto write = std::make_shared<std::packaged_task<bool()>>(ArrivingWrite(std::move(change)));
    if (m_silent) {
        std::this_thread::sleep_for(timeout);
        return false;
    }

    ++m_unanswered;
    std::future<bool> outcome = write->get_future();
    const WorkQueue::Ticket ticket = m_queue.Post([write] { (*write)(); }, m_delay);
    const bool withdrawn = outcome.wait_for(timeout) == std::future_status::timeout && m_queue.Cancel(ticket);
    const bool succeeded = !withdrawn && outcome.get();
    --m_unanswered;
    return succeeded;
}

void Controller::ReadDoor(int doorIndex, std::function<void(const std::optional<AcsDoorCfgData>&)> answer)
{
    const auto door = std::make_shared<std::optional<AcsDoorCfgData>>();
    const auto read = [this, door, doorIndex] {
        if (const ControllerState state = State(); m_online && state.doors.count(doorIndex) != 0)
            *door = state.doors.at(doorIndex);
        return door->has_value();
    };
    Submit(read, [door, answer = std::move(answer)](bool) { answer(*door); });
}

void Controller::Poll(Answer answer)
{
    Submit([this] { return IsOnline(); }, std::move(answer));
}

} // namespace StandIn
