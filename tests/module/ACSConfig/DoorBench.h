#pragma once

#include "DoorPageDriver.h"
#include "changes/DoorTemplates.h"
#include "support/HostFixture.h"

inline const QStringList Succeeded{"Set door success!"};
inline const QStringList Failed{"Set door failed!"};

/// The note that the doors at these controllers may hold a change that the lists do not.
inline QString MayDiffer(const QString& controllers)
{
    return QString("%1 may still hold a change that the lists do not show, so the doors there may not do what the list "
                   "shows. It is given what they show when it answers again.")
        .arg(controllers);
}

/// The page on the test site, with a view of what lies behind it.
struct DoorBench
{
    enum Patience { Normal, Short };

    explicit DoorBench(Patience patience = Normal)
    {
        if (patience == Short)
            host.ShortenTimeouts();
        page = std::make_unique<ACSConfigWidget>();
        ui = DoorPageDriver(page.get());
        Show(page.get());
    }

    AcsDoorCfgData Record(int64_t deviceId, int door = 0)
    {
        return host->ControllerOf(deviceId).State().doors.at(door);
    }
    void Alter(int64_t deviceId, int door, const std::function<void(AcsDoorCfgData&)>& change)
    {
        host->ControllerOf(deviceId).Alter([&](StandIn::ControllerState& state) { change(state.doors.at(door)); });
    }
    TemplatePlaceMap Places(int64_t deviceId)
    {
        std::list<VornLogic::AcsDeviceTemplate_t> templates;
        host->Data().GetDeviceTimeTemplates(templates, deviceId);
        return HeldPlaces(templates);
    }

    HostFixture host;
    std::unique_ptr<ACSConfigWidget> page;
    DoorPageDriver ui{nullptr};
};
