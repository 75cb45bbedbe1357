#include "AntiPassBackInForce.h"

#include "AdvanceFunction/RuleKind.h"
#include "changes/Services.h"

#include <QCoreApplication>

std::optional<QString> RuleFollowedInstead(const AcsAntiPassBack_t& rule)
{
    const auto* order = dynamic_cast<const Tolvane::IRuleSaveOrder*>(&Services::Rules());
    if (!order || !rule.bEnable || rule.nDeviceLevel != 0)
        return std::nullopt;

    const std::map<int64_t, uint32_t> savedLast = order->DoorByDoorAntiPassBacksSavedLast();
    const auto last = savedLast.find(rule.nDeviceID);
    if (last == savedLast.end() || last->second == rule.nID)
        return std::nullopt;
    const std::optional<AcsAntiPassBack_t> followed = FindStoredRule<AcsAntiPassBack_t>(last->second);
    return followed && followed->bEnable ? followed->strName : QString();
}

QString NotInForceText(const QString& deviceName, const QString& followed)
{
    return followed.isEmpty()
               ? QCoreApplication::translate("AntiPassBackListWidget",
                                             "Not in force: a later change switched off the doors of %1.")
                     .arg(deviceName)
               : QCoreApplication::translate("AntiPassBackListWidget",
                                             "Not in force: %1 follows \"%2\", saved after it.")
                     .arg(deviceName, followed);
}
