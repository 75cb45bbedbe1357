#pragma once

#include "ChangeTable.h"
#include "DeviceTables.h"
#include "DoorTables.h"
#include "EventTable.h"
#include "PersonTables.h"
#include "PlaceTable.h"
#include "RuleTables.h"
#include "TemplateTables.h"
#include "UserGroupTables.h"

namespace StandIn {

/// Everything that the client keeps, in one SQLite file of the data folder. Safe from any thread. Each operation
/// that changes something is one transaction, and answers true only when that is on disk.
struct Store
{
    static constexpr auto FileName = "store.db";

    Store(const QString& dataDir, const QString& configDir, Database::Mode mode, Database::ErrorHandler onError)
        : db(dataDir + '/' + FileName, mode, std::move(onError))
        , doors(db, configDir)
    {
    }

    Database db;
    DeviceTables devices{db};
    PersonTables persons{db};
    TemplateTables templates{db};
    PlaceTable places{db};
    DoorTables doors;
    RuleTables rules{db};
    UserGroupTables userGroups{db};
    EventTable events{db};
    ChangeTable changes{db};
};

} // namespace StandIn
