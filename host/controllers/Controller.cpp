#include "Controller.h"

#include "ControllerFiles.h"

#include <QThread>

#include <future>

namespace StandIn {

namespace {

constexpr auto StateSuffix = ".state";
constexpr auto RecordsSuffix = ".records";

std::atomic<QThread*> s_forbiddenThread{nullptr};
thread_local int t_setUpByTheTest = 0;

/// True for a write that the module sent from the window's thread, which a test has forbidden.
bool ArrivesOnTheWindow()
{
    const QThread* forbidden = s_forbiddenThread;
    if (!forbidden || QThread::currentThread() != forbidden || t_setUpByTheTest > 0)
        return false;
    qCritical("A write reached a controller on the window's thread");
    return true;
}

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

void Controller::LoseAnswer(int n)
{
    const std::lock_guard lock(m_mutex);
    m_lostAnswer = n == 0 ? 0 : m_writeCount + n;
}

void Controller::HoldWrite(int n)
{
    const std::lock_guard lock(m_mutex);
    m_heldWrite = n == 0 ? 0 : m_writeCount + n;
}

void Controller::ReleaseHeldWrite()
{
    {
        const std::lock_guard lock(m_mutex);
        m_heldWrite = 0;
        m_holding = false;
        m_behindHold = 0;
        ++m_holdRound;
    }
    m_released.notify_all();
}

bool Controller::IsHoldingWrite() const
{
    const std::lock_guard lock(m_mutex);
    return m_holding || m_heldWrite > m_writeCount;
}

void Controller::FallSilentAt(int n)
{
    const std::lock_guard lock(m_mutex);
    m_silentFrom = n == 0 ? 0 : m_writeCount + n;
}

void Controller::CallAtWrite(int n, std::function<void()> call)
{
    const std::lock_guard lock(m_mutex);
    m_callAt = n == 0 ? 0 : m_writeCount + n;
    m_call = std::move(call);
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

int Controller::SetUpWriteCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_setUpWrites;
}

bool Controller::IsIdle() const
{
    const std::lock_guard lock(m_mutex);
    return m_unanswered == m_behindHold;
}

void Controller::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_queue.Stop();
}

void Controller::FailWritesArrivingOn(QThread* thread)
{
    s_forbiddenThread = thread;
}

Controller::SetUpByTheTest::SetUpByTheTest()
{
    ++t_setUpByTheTest;
}

Controller::SetUpByTheTest::~SetUpByTheTest()
{
    --t_setUpByTheTest;
}

Controller::Request Controller::ArrivingWrite(Change change)
{
    const bool fromTheWindow = ArrivesOnTheWindow();
    std::function<void()> call;
    {
        const std::lock_guard lock(m_mutex);
        if (m_writeCount + 1 == m_callAt)
            call = std::exchange(m_call, {});
    }
    if (call)
        call();

    const std::lock_guard lock(m_mutex);
    const int number = ++m_writeCount;
    if (t_setUpByTheTest > 0)
        ++m_setUpWrites;
    if (number == m_silentFrom)
        m_silent = true;
    const bool refused = number == m_refusedWrite || fromTheWindow;
    Request request;
    request.work = [this, refused, change = std::move(change)] {
        return m_online && !refused && (!change || Apply(change));
    };
    request.answerLost = number == m_lostAnswer;
    request.held = number == m_heldWrite;
    return request;
}

void Controller::Take(Request& request)
{
    const std::lock_guard lock(m_mutex);
    ++m_unanswered;
    m_holding = m_holding || request.held;
    if (m_holding) {
        request.holdRound = m_holdRound;
        ++m_behindHold;
    }
}

bool Controller::AwaitRelease(const Request& request)
{
    std::unique_lock lock(m_mutex);
    if (request.held)
        m_released.wait(lock, [this] { return !m_holding || m_stopping; });
    return !m_stopping;
}

void Controller::Done(const Request& request)
{
    const std::lock_guard lock(m_mutex);
    --m_unanswered;
    if (m_holding && request.holdRound == m_holdRound)
        --m_behindHold;
}

void Controller::Submit(Request request, Answer answer)
{
    if (m_silent)
        return;

    Take(request);
    const auto carryOut = [this, request = std::move(request), answer = std::move(answer)] {
        if (!AwaitRelease(request))
            return;
        const bool succeeded = request.work();
        if (request.answerLost)
            return Done(request);
        m_courier.Post([this, request, answer, succeeded] {
            answer(succeeded);
            Done(request);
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
    Request request = ArrivingWrite(std::move(change));
    if (m_silent) {
        std::this_thread::sleep_for(timeout);
        return false;
    }

    Take(request);
    const auto outcome = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = outcome->get_future();
    const auto carryOut = [this, request, outcome] {
        if (!AwaitRelease(request))
            return;
        const bool succeeded = request.work();
        if (!request.answerLost)
            outcome->set_value(succeeded);
        Done(request);
    };
    const WorkQueue::Ticket ticket = m_queue.Post(carryOut, m_delay);
    if (answer.wait_for(timeout) == std::future_status::ready)
        return answer.get();

    // A write that has begun is seen through, unless the controller is known to keep it or its answer.
    if (request.answerLost || request.holdRound != 0)
        return false;
    if (!m_queue.Cancel(ticket))
        return answer.get();
    Done(request);
    return false;
}

void Controller::ReadDoor(int doorIndex, std::function<void(const std::optional<AcsDoorCfgData>&)> answer)
{
    const auto door = std::make_shared<std::optional<AcsDoorCfgData>>();
    const auto read = [this, door, doorIndex] {
        if (const ControllerState state = State(); m_online && state.doors.count(doorIndex) != 0)
            *door = state.doors.at(doorIndex);
        return door->has_value();
    };
    Submit({read}, [door, answer = std::move(answer)](bool) { answer(*door); });
}

void Controller::Poll(Answer answer)
{
    Submit({[this] { return IsOnline(); }}, std::move(answer));
}

} // namespace StandIn
