/*
 * Runs the host's services for a test on a temporary folder, which outlives restarts, and lets the
 * test compare the notifications they send. A test reaches the services through the arrow, starts
 * work, and then calls `Take()`, which waits for the host to come to rest before it hands over
 * what was heard. Notifications come in on other threads, so the list of them is shared under a
 * mutex. The free functions at the end build records with fixed, recognisable values.
 */
#pragma once

#include "records/Notifications.h"
#include "services/Host.h"
#include "support/TestSite.h"

#include <QTemporaryDir>
#include <QTest>

#include <mutex>

/// The services on a temporary folder, without widgets.
class TestHost
{
public:
    // `options` is built from `folder`, so `folder` must stay declared before it.
    explicit TestHost(const QString& siteFile = OSTREL_TEST_SITE)
        : options{folder.filePath("data"), folder.filePath("config"), siteFile, std::chrono::seconds(30)}
    {
        Restart();
    }

    StandIn::Host* operator->() { return m_host.get(); }

    void Stop() { m_host.reset(); }

    // The old host is gone before the new one is built, so two hosts do not share the data folder.
    // The folder stays, and the new host finds what the old one left there.
    void Restart()
    {
        Stop();
        m_host = std::make_unique<StandIn::Host>(options);
    }

    // Handles the calling thread's events while it waits, and gives false after 30 seconds. It
    // needs a running host, so not between `Stop()` and `Restart()`.
    [[nodiscard]] bool Settle()
    {
        return QTest::qWaitFor([this] { return m_host->IsIdle(); }, 30'000);
    }

    QTemporaryDir folder;
    StandIn::Host::Options options;

private:
    std::unique_ptr<StandIn::Host> m_host;
};

/// Keeps what the device manager and the data manager announce.
class Recorder final : public VornLogic::IVornLogicObserver
{
public:
    using Hook = std::function<void(const LogicNotifyInfo&)>;

    /// The hook runs on the delivering thread.
    explicit Recorder(TestHost& host, Hook hook = {})
        : m_host(host)
        , m_hook(std::move(hook))
    {
        host->Devices().AddObserver(this);
        host->Data().AddObserver(this);
    }

    // Goes through the host once more, so a recorder must end while a host is running.
    ~Recorder()
    {
        m_host->Data().RemoveObserver(this);
        m_host->Devices().RemoveObserver(this);
    }

    int NotifyEvent(const LogicNotifyInfo* info) override { return Notify(info); }

    int Notify(const LogicNotifyInfo* info) override
    {
        if (std::this_thread::get_id() == m_ownThread)
            qFatal("A notification arrived on the observer's own thread");
        // Runs before the lock is taken, so a hook that blocks does not hold up the list. The
        // notification is listed only once the hook has returned.
        if (m_hook)
            m_hook(*info);
        const std::lock_guard lock(m_mutex);
        m_heard.push_back(*info);
        return 0;
    }

    /// What has arrived since the last call, once the host has come to rest.
    std::vector<LogicNotifyInfo> Take()
    {
        if (!m_host.Settle())
            qFatal("The host never came to rest");
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_heard, {});
    }

    /// The same as "<code> <id>" for each, with " failed" after a failure.
    QStringList TakeLines()
    {
        QStringList lines;
        for (const LogicNotifyInfo& info : Take())
            lines << QString("%1 %2%3").arg(static_cast<int>(info.code)).arg(info.id).arg(info.result ? " failed" : "");
        return lines;
    }

private:
    TestHost& m_host;
    Hook m_hook;
    std::thread::id m_ownThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::vector<LogicNotifyInfo> m_heard;
};

inline VornLogic::AcsPlanTempletInfo_t MakeTemplate(uint32_t id, const std::string& name = "Shift")
{
    VornLogic::AcsPlanTempletInfo_t timeTemplate{id, name, "", {}, {}};
    for (uint32_t day = 0; day < AcsDayTimeSection_t::DaysPerWeek; ++day) {
        timeTemplate.week.push_back(AcsDayTimeSection_t::AllDay(day));
        // The day is the last value of the first section, so that a mix-up of days shows: day 3
        // has 1, 2, 3, 4, 5, 3.
        timeTemplate.week.back().sections = {{{1, 2, 3, 4, 5, day}, {}, {}, {20, 0, 0, 23, 59, 59}}};
    }
    return timeTemplate;
}

template<class User>
std::vector<User> Persons(std::initializer_list<uint32_t> numbers)
{
    std::vector<User> users;
    for (const uint32_t number : numbers)
        users.emplace_back().personNumber = number;
    return users;
}

inline AcsMultiCardOpenDoorUserGroup_t MakeGroup(uint32_t id, const QString& name,
                                                 std::initializer_list<uint32_t> members)
{
    return {id, 0, name, 1, Persons<Tolvane::AcsMultiCardOpenDoorUser>(members)};
}

inline AcsFirstEnterCard_t MakeFirstCard(uint32_t id, int32_t deviceId, uint32_t doorIndex, uint32_t templateId)
{
    AcsFirstEnterCard_t rule;
    rule.id = id;
    rule.deviceId = deviceId;
    rule.doorIndex = doorIndex;
    rule.doorId = TestSite::Door(deviceId, static_cast<int>(doorIndex));
    rule.templateId = templateId;
    return rule;
}

inline AcsMultiCard_t MakeMultiCard(uint32_t deviceId, int32_t doorIndex, const AcsMultiCard_t::Slots& groupIds)
{
    AcsMultiCard_t rule;
    // Device 3 and door 1 give the key "3|1".
    rule.key = QString("%1|%2").arg(deviceId).arg(doorIndex);
    rule.deviceId = deviceId;
    rule.doorIndex = doorIndex;
    rule.doorId = TestSite::Door(deviceId, doorIndex);
    rule.groupIds = groupIds;
    return rule;
}

inline AcsMultiDoorLock_t MakeLock(uint32_t id, uint32_t deviceId, const QString& name = "Airlock")
{
    AcsMultiDoorLock_t rule;
    rule.id = id;
    rule.deviceId = deviceId;
    rule.name = name;
    // The group repeats the rule's id, so the two must change together.
    rule.groups = {{0, id, 2, {0, 1}}};
    return rule;
}
