#pragma once

#include "AntiPassBackDriver.h"
#include "support/HostFixture.h"

#include <map>

/// The anti-passback tab on the test site, and what the store and the controllers hold behind it.
struct AntiPassBackTab
{
    explicit AntiPassBackTab(HostFixture& fixture)
        : host(fixture)
    {
        Show(&page);
    }

    std::vector<AcsAntiPassBack_t> Stored()
    {
        std::vector<AcsAntiPassBack_t> all;
        host->Rules().QueryAntiPassBackInfo(100, 1, {}, all);
        return all;
    }

    /// Template id to place.
    std::map<uint32_t, int> Places(int64_t deviceId)
    {
        std::list<VornLogic::AcsDeviceTemplate_t> templates;
        host->Data().GetDeviceTimeTemplates(templates, deviceId);
        std::map<uint32_t, int> places;
        for (const VornLogic::AcsDeviceTemplate_t& held : templates) {
            if (held.place != 0)
                places[held.id] = held.place;
        }
        return places;
    }

    /// The indexes of the doors on which the controller enforces anti-passback.
    QList<int> GuardedDoors(int64_t deviceId)
    {
        QList<int> doors;
        for (const auto& [door, on] : host->ControllerOf(deviceId).State().doorAntiPassBack) {
            if (on)
                doors << door;
        }
        return doors;
    }

    /// Behind the page's back, and the controller's.
    void Store(int64_t deviceId, const QString& name, int deviceLevel = 0)
    {
        AcsAntiPassBack_t rule;
        rule.nID = host->Rules().GetTableKeyValue(Tolvane::AntiPassBackTable);
        rule.nDeviceID = deviceId;
        rule.strName = name;
        rule.vecDoorGroup = {{0, rule.nID, 1, {1}}, {0, rule.nID, 1, {2}}};
        rule.nResetTime = 45;
        rule.nTimeTemplateID = TestSite::AllDayTemplate;
        rule.nDeviceLevel = deviceLevel;
        rule.nCentralIndex = deviceLevel;
        QCOMPARE(host->Rules().AddAntiPassBack(rule), Tolvane::ResultOk);
        page.RefreshCurrentPage();
    }

    HostFixture& host;
    AntiPassBackListWidget page;
    const AntiPassBackDriver rules{&page};
};
