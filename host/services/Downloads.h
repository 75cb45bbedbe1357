#pragma once

#include "Fleet.h"
#include "RulePersons.h"

namespace StandIn {

/// Sends rules and templates to controllers and waits for the outcome. Each download is one write: the controller
/// takes all of it or nothing. Persons, groups and places come from the store, not from the record passed.
class Downloads
{
public:
    using Progress = std::function<void(int done, int total)>;

    Downloads(Store& store, Fleet& fleet, std::chrono::milliseconds timeout)
        : m_store(store)
        , m_fleet(fleet)
        , m_timeout(timeout)
    {
    }

    /// While a group rights download runs, every other download fails.
    bool IsGroupDownloadRunning() const { return m_groupDownloadRunning; }
    void SetGroupDownloadRunning(bool running) { m_groupDownloadRunning = running; }
    /// How long a download waits for its controller's answer, from the next download on.
    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    bool Send(const AcsFirstEnterCard_t& rule, const Progress& progress = {});
    bool Send(const AcsMultiCard_t& rule);
    bool Send(const AcsMultiDoorLock_t& rule);

    /// Fails when the controller has no place for the template.
    bool SendTemplate(int64_t deviceId, uint32_t templateId);
    bool SendTemplates(int64_t deviceId, const std::map<int, uint32_t>& templateIdsByPlace);
    /// Goes on after a failure, so that as many doors as possible follow the new times.
    bool SendToAllHolders(const TimeTemplate& timeTemplate);

private:
    using Templates = std::map<int, TimeTemplate>; ///< By place.

    bool Write(int64_t deviceId, const Templates& templates, const Controller::Change& change = {});

    Store& m_store;
    Fleet& m_fleet;
    RulePersons m_persons{m_store};
    std::atomic<std::chrono::milliseconds> m_timeout;
    std::atomic<bool> m_groupDownloadRunning{false};
};

} // namespace StandIn
