/*
 * Finds out whether a switched-on door-by-door rule is the one that its controller follows, and
 * puts the answer into words for the lists. The answer comes from the rule service's record of
 * which such rule was saved last on each controller. RulesInForce keeps the answers from the
 * moment it is built, and TakenOutOfForce() compares them with those at the time of the call. It
 * must therefore be built before a change and asked after it.
 */
#include "AntiPassBackInForce.h"

#include "AdvanceFunction/RuleKind.h"
#include "changes/AntiPassBackRules.h"
#include "changes/Lookups.h"
#include "changes/Services.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

/// As RuleFollowedInstead(), with the key of the rule followed instead, 0 for none.
std::optional<uint32_t> KeyFollowedInstead(const AcsAntiPassBack_t& rule)
{
    // The save order is an extra interface of the rule service. Without it, as for a rule that is
    // switched off or of another level, nothing can be said to be followed instead.
    const auto* order = dynamic_cast<const Tolvane::IRuleSaveOrder*>(&Services::Rules());
    if (!order || !rule.bEnable || rule.nDeviceLevel != 0)
        return std::nullopt;

    const std::map<int64_t, uint32_t> savedLast = order->DoorByDoorAntiPassBacksSavedLast();
    const auto last = savedLast.find(rule.nDeviceID);
    if (last == savedLast.end() || last->second == rule.nID)
        return std::nullopt;
    // The rule saved last may have been switched off or deleted, and then the controller follows
    // none. With rule 8 last in the order, rule 5 gets 8 while 8 is switched on, and 0 once it is
    // off or gone.
    const std::optional<AcsAntiPassBack_t> followed = FindStoredRule<AcsAntiPassBack_t>(last->second);
    return followed && followed->bEnable ? last->second : 0;
}

} // namespace

std::optional<QString> RuleFollowedInstead(const AcsAntiPassBack_t& rule)
{
    const std::optional<uint32_t> key = KeyFollowedInstead(rule);
    if (!key)
        return std::nullopt;
    // If the followed rule disappears between the two lookups, the name is empty, as it is for key
    // 0.
    const std::optional<AcsAntiPassBack_t> followed =
        *key != 0 ? FindStoredRule<AcsAntiPassBack_t>(*key) : std::nullopt;
    return followed ? followed->strName : QString();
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

RulesInForce::RulesInForce(const std::vector<int64_t>& deviceIds)
    : m_deviceIds(deviceIds)
{
    // Callers may pass one ID per rule, so a controller can occur several times, and each text
    // would then be repeated. unique() removes neighbours only, hence the sorting.
    std::sort(m_deviceIds.begin(), m_deviceIds.end());
    m_deviceIds.erase(std::unique(m_deviceIds.begin(), m_deviceIds.end()), m_deviceIds.end());
    for (const int64_t deviceId : m_deviceIds) {
        for (const AcsAntiPassBack_t& rule : StoredRulesOfDevice(deviceId)) {
            // A rule that is off at this point gets no entry, so a change that switches it on does
            // not report it.
            if (rule.bEnable && rule.nDeviceLevel == 0)
                m_followedInstead[rule.nID] = KeyFollowedInstead(rule);
        }
    }
}

QStringList RulesInForce::TakenOutOfForce() const
{
    QStringList texts;
    for (const int64_t deviceId : m_deviceIds) {
        for (const AcsAntiPassBack_t& rule : StoredRulesOfDevice(deviceId)) {
            // Rules without an entry and rules with the same answer as before are left out. In
            // force before and 8 now is reported, 8 before and 8 now is not. "In force" has no
            // key, which differs from the key 0.
            const auto before = m_followedInstead.find(rule.nID);
            if (before == m_followedInstead.end() || before->second == KeyFollowedInstead(rule))
                continue;
            // No answer now means that the change has put the rule in force or switched it off,
            // and neither needs a warning.
            const std::optional<QString> followed = RuleFollowedInstead(rule);
            if (!followed)
                continue;
            const QString deviceName = DeviceName(deviceId);
            const QString why = followed->isEmpty()
                                    ? QCoreApplication::translate(
                                          "AntiPassBackListWidget",
                                          "\"%1\" is switched on, but not in force: the change has switched off "
                                          "the doors of %2.")
                                          .arg(rule.strName, deviceName)
                                    : QCoreApplication::translate("AntiPassBackListWidget",
                                                                  "\"%1\" is not in force: %2 follows \"%3\" now.")
                                          .arg(rule.strName, deviceName, *followed);
            texts << why + ' '
                         + QCoreApplication::translate("AntiPassBackListWidget",
                                                       "To make %2 follow \"%1\", save it again or switch it off and "
                                                       "on.")
                               .arg(rule.strName, deviceName);
        }
    }
    return texts;
}
