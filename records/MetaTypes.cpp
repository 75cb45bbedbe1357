#include "DeviceConfig.h"
#include "Persons.h"
#include "Rules.h"

#include <QCoreApplication>

namespace {

// A queued connection looks its argument types up by the names that the signal spells, aliases included.
void RegisterMetaTypes()
{
    qRegisterMetaType<int64_t>("int64_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<std::vector<ulong>>("std::vector<ulong>");
    qRegisterMetaType<RbSdk::IDevConfigEx*>();
    qRegisterMetaType<Tolvane::DownloadPersonProgress_t>();
    qRegisterMetaType<Tolvane::OperatorRight_e>();
    qRegisterMetaType<VornModel::Department_NodeInfo_t>("VornModel::Department_NodeInfo_t");

    for (const QByteArray scope : {"", "Tolvane::"}) {
        qRegisterMetaType<AcsAntiPassBack_t>(scope + "AcsAntiPassBack_t");
        qRegisterMetaType<AcsMultiDoorLock_t>(scope + "AcsMultiDoorLock_t");
        qRegisterMetaType<AcsFirstEnterCard_t>(scope + "AcsFirstEnterCard_t");
        qRegisterMetaType<AcsMultiCard_t>(scope + "AcsMultiCard_t");
        qRegisterMetaType<AcsMultiCardOpenDoorUserGroup_t>(scope + "AcsMultiCardOpenDoorUserGroup_t");
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterMetaTypes)
