/*
 * Turns the four kinds of rules into bytes for the way back, and such bytes into rules again. Each
 * StreamedFields lists the fields of one record in a fixed order, which both directions depend on.
 * The nested records come before the rules, since a specialisation must be declared before the
 * first use that would instantiate it.
 */
#include "RuleBytes.h"

#include "WayBackRecord.h"

template<>
struct StreamedFields<AcsDoorGroup_t>
{
    static auto Of(AcsDoorGroup_t& group) { return std::tie(group.key, group.ruleId, group.count, group.numbers); }
};

template<>
struct StreamedFields<Tolvane::AcsMultiCardOpenDoorUser>
{
    static auto Of(Tolvane::AcsMultiCardOpenDoorUser& user)
    {
        return std::tie(user.key, user.groupId, user.personNumber, user.flag, user.personId, user.name, user.department,
                        user.cardText);
    }
};

template<>
struct StreamedFields<AcsMultiCardOpenDoorUserGroup_t>
{
    static auto Of(AcsMultiCardOpenDoorUserGroup_t& group)
    {
        // The count travels beside the members as it stands; nothing here works it out again from
        // the list.
        return std::tie(group.id, group.memberCount, group.name, group.groupValue, group.members);
    }
};

// The bSelected flag is not among the fields, nor is `selected` in the other kinds, so a rule read
// back does not tell whether it was selected.
template<>
struct StreamedFields<AcsAntiPassBack_t>
{
    static auto Of(AcsAntiPassBack_t& rule)
    {
        return std::tie(rule.nID, rule.nDeviceID, rule.strDeviceName, rule.strName, rule.nCentralIndex,
                        rule.vecDoorGroup, rule.bEnable, rule.strRemark, rule.nResetTime, rule.nTimeTemplateID,
                        rule.strTimeTemplateName, rule.nTimeTemplateIndex, rule.nDeviceLevel);
    }
};

template<>
struct StreamedFields<AcsMultiDoorLock_t>
{
    static auto Of(AcsMultiDoorLock_t& rule)
    {
        // abLock has to survive the round trip: IsSentAlike() compares it with the stored rule's
        // to choose between sending that rule and withdrawing this one.
        return std::tie(rule.id, rule.deviceId, rule.chosenDeviceName, rule.deviceName, rule.name, rule.remark,
                        rule.lockIndex, rule.periodId, rule.periodName, rule.groupCount, rule.groups, rule.enabled,
                        rule.operation, rule.abLock);
    }
};

template<>
struct StreamedFields<AcsFirstEnterCard_t>
{
    static auto Of(AcsFirstEnterCard_t& rule)
    {
        // The id finds the stored rule again and deviceId names the controller. The other fields
        // matter when the store no longer has the rule, as this record is then itself sent as the
        // withdrawal.
        return std::tie(rule.id, rule.deviceId, rule.doorIndex, rule.doorId, rule.templateId, rule.enabled, rule.status,
                        rule.doorName, rule.deviceName, rule.periodName, rule.operation, rule.reserved);
    }
};

template<>
struct StreamedFields<AcsMultiCard_t>
{
    static auto Of(AcsMultiCard_t& rule)
    {
        // The groups are written as the caller had them: TouchRule() takes these bytes before
        // DownloadMultiCard() reads the members into its own copy.
        return std::tie(rule.key, rule.deviceId, rule.doorIndex, rule.doorId, rule.deviceName, rule.doorName,
                        rule.enabled, rule.validCounts, rule.openMethods, rule.groupIds, rule.groups, rule.operation);
    }
};

QByteArray RuleBytes(const AcsAntiPassBack_t& rule)
{
    return WriteRecord(rule);
}

QByteArray RuleBytes(const AcsMultiDoorLock_t& rule)
{
    return WriteRecord(rule);
}

QByteArray RuleBytes(const AcsFirstEnterCard_t& rule)
{
    return WriteRecord(rule);
}

QByteArray RuleBytes(const AcsMultiCard_t& rule)
{
    return WriteRecord(rule);
}

template<class Rule>
std::optional<Rule> RuleFromBytes(const QByteArray& bytes)
{
    // The unmarked format has the same fields, only without the marker and the version.
    RecordReader reader(bytes, IsOfEarlierProgram(bytes) ? RecordReader::Headerless : RecordReader::Marked);
    Rule rule;
    reader >> rule;
    // Asked only after the read, so that a rule filled in part is dropped and not handed on.
    return reader.IsWhole() ? std::optional(rule) : std::nullopt;
}

// The template's body is seen in this source alone, so a further kind of rule needs its own line
// here, or its callers do not link.
template std::optional<AcsAntiPassBack_t> RuleFromBytes(const QByteArray& bytes);
template std::optional<AcsMultiDoorLock_t> RuleFromBytes(const QByteArray& bytes);
template std::optional<AcsFirstEnterCard_t> RuleFromBytes(const QByteArray& bytes);
template std::optional<AcsMultiCard_t> RuleFromBytes(const QByteArray& bytes);
