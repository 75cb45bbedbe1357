#include "SiteSections.h"

namespace StandIn {

namespace {

constexpr int MaxResetMinutes = 1440;
constexpr int MaxLockGroups = 2;
constexpr int MaxMultiCardGroups = 4;

template<class Rule>
uint32_t NextId(const std::vector<Rule>& rules)
{
    return static_cast<uint32_t>(rules.size()) + 1;
}

template<class User>
std::vector<User> ReadUsers(const JsonNode& numbers, const Site& site)
{
    std::vector<User> users;
    for (const JsonNode& number : numbers.Elements(1, AcsMultiCard_t::MaxMembers))
        users.emplace_back().personNumber = number.Number(1, static_cast<int>(site.persons.size()));
    return users;
}

std::vector<AcsDoorGroup_t> ReadGroups(const std::vector<JsonNode>& lists, uint32_t ruleId, int first, int last)
{
    std::vector<AcsDoorGroup_t> groups;
    for (const JsonNode& list : lists) {
        AcsDoorGroup_t& group = groups.emplace_back();
        group.ruleId = ruleId;
        for (const JsonNode& number : list.Elements(1))
            group.numbers.push_back(number.Number(first, last));
        group.count = static_cast<int32_t>(group.numbers.size());
    }
    return groups;
}

uint32_t ReadTemplateId(const JsonNode& name, const Site& site)
{
    return name.IsPresent() ? Named(name, site.templates).id : site.templates.front().id;
}

/// Reads the rules, and sees to it that no door or controller gets more of them than it can take.
class RuleReader
{
public:
    explicit RuleReader(Site& site)
        : m_site(site)
    {
    }

    void ReadAntiPassBack(const JsonNode& node);
    void ReadInterDoorLock(const JsonNode& node);
    void ReadFirstCard(const JsonNode& node);
    void ReadMultiCard(const JsonNode& node);

private:
    enum Kind { AntiPassBack, InterDoorLock, FirstCard, MultiCard };

    const DeviceRecord& ReadController(const JsonNode& id) const;
    const ChannelInfo& ClaimDoor(const JsonNode& rule, Kind kind);
    int Claim(const JsonNode& place, Kind kind, int64_t ownerId, int limit);

    Site& m_site;
    std::map<std::pair<Kind, int64_t>, int> m_claims;
};

const DeviceRecord& RuleReader::ReadController(const JsonNode& id) const
{
    const DeviceRecord& device = NamedDevice(id, m_site);
    if (!device.startsOnline)
        id.Fail("this controller is offline, and could not take the rule");
    return device;
}

/// Answers the rule's index among those of its kind on the door or controller.
int RuleReader::Claim(const JsonNode& place, Kind kind, int64_t ownerId, int limit)
{
    const int index = m_claims[{kind, ownerId}]++;
    if (index == limit)
        place.Fail("it can take no further rule of this kind");
    return index;
}

const ChannelInfo& RuleReader::ClaimDoor(const JsonNode& rule, Kind kind)
{
    const DeviceRecord& device = ReadController(rule["controller"]);
    const int doorIndex = rule["door"].Number(0, device.ChannelCount(ChannelType::Door) - 1);
    const ChannelInfo& door = *device.Channel(ChannelType::Door, doorIndex);
    Claim(rule["door"], kind, door.id, 1);
    return door;
}

void RuleReader::ReadAntiPassBack(const JsonNode& node)
{
    node.AllowOnly({"name", "remark", "controller", "template", "readers", "resetMinutes", "deviceLevel", "enabled"});
    const DeviceRecord& device = ReadController(node["controller"]);
    const int readerCount = device.ChannelCount(ChannelType::Door) * (device.twoWay ? 2 : 1);

    AcsAntiPassBack_t& rule = m_site.antiPassBacks.emplace_back();
    rule.nID = static_cast<uint32_t>(m_site.antiPassBacks.size());
    rule.nDeviceID = device.id;
    rule.nCentralIndex = Claim(node["controller"], AntiPassBack, device.id, device.RuleLimit());
    rule.strName = node["name"].Text();
    rule.strRemark = node["remark"].Text({});
    rule.nTimeTemplateID = ReadTemplateId(node["template"], m_site);
    rule.vecDoorGroup = ReadGroups(node["readers"].Elements(2), rule.nID, 1, readerCount);
    rule.nResetTime = node["resetMinutes"].Number(0, MaxResetMinutes, 0);
    rule.nDeviceLevel = node["deviceLevel"].Flag(false);
    rule.bEnable = node["enabled"].Flag(true);
}

void RuleReader::ReadInterDoorLock(const JsonNode& node)
{
    node.AllowOnly({"name", "remark", "controller", "doors", "abLock", "template", "enabled"});
    const DeviceRecord& device = ReadController(node["controller"]);

    AcsMultiDoorLock_t rule;
    rule.id = NextId(m_site.interDoorLocks);
    rule.deviceId = device.id;
    rule.lockIndex = Claim(node["controller"], InterDoorLock, device.id, device.RuleLimit());
    rule.name = node["name"].Text();
    rule.remark = node["remark"].Text({});
    rule.groups =
        ReadGroups(node["doors"].Elements(1, MaxLockGroups), rule.id, 0, device.ChannelCount(ChannelType::Door) - 1);
    rule.groupCount = static_cast<int32_t>(rule.groups.size());
    rule.abLock = node["abLock"].Flag(false);
    rule.enabled = node["enabled"].Flag(true);
    if (rule.abLock)
        rule.periodId = ReadTemplateId(node["template"], m_site);
    else if (node["template"].IsPresent())
        node["template"].Fail("only an AB lock has a template");
    m_site.interDoorLocks.push_back(rule);
}

void RuleReader::ReadFirstCard(const JsonNode& node)
{
    node.AllowOnly({"controller", "door", "template", "keepOpen", "persons", "enabled"});
    const ChannelInfo& door = ClaimDoor(node, FirstCard);

    AcsFirstEnterCard_t rule;
    rule.id = NextId(m_site.firstCards);
    rule.deviceId = static_cast<int32_t>(door.deviceId);
    rule.doorIndex = door.number;
    rule.doorId = door.id;
    rule.templateId = ReadTemplateId(node["template"], m_site);
    rule.status = node["keepOpen"].Flag(false) ? AcsFirstEnterCard_t::KeepOpen : AcsFirstEnterCard_t::Normal;
    rule.enabled = node["enabled"].Flag(true);
    m_site.firstCards.push_back({rule, ReadUsers<Tolvane::AcsFirstEnterCardUser>(node["persons"], m_site)});
}

void RuleReader::ReadMultiCard(const JsonNode& node)
{
    node.AllowOnly({"controller", "door", "groups", "enabled"});
    const ChannelInfo& door = ClaimDoor(node, MultiCard);

    AcsMultiCard_t& rule = m_site.multiCards.emplace_back();
    rule.key = QString("%1|%2").arg(door.deviceId).arg(door.number);
    rule.deviceId = door.deviceId;
    rule.doorIndex = door.number;
    rule.doorId = door.id;
    rule.enabled = node["enabled"].Flag(true);

    size_t slot = 0;
    for (const JsonNode& entry : node["groups"].Elements(1, MaxMultiCardGroups)) {
        entry.AllowOnly({"name", "cards"});
        const UserGroup& group = Named(entry["name"], m_site.userGroups);
        rule.groupIds[slot] = static_cast<int32_t>(group.id);
        rule.validCounts[slot++] = entry["cards"].Number(1, static_cast<int>(group.members.size()), 1);
    }
}

} // namespace

void ReadUserGroups(const JsonNode& list, Site& site, SiteTally& tally)
{
    for (const JsonNode& node : list.Elements()) {
        tally.Take(SiteCap::UserGroups, 1, node);
        node.AllowOnly({"name", "persons"});
        UserGroup group;
        group.id = NextId(site.userGroups);
        group.name = NewName(node["name"], site.userGroups);
        group.members = ReadUsers<Tolvane::AcsMultiCardOpenDoorUser>(node["persons"], site);
        site.userGroups.push_back(group);
    }
}

void ReadRules(const JsonNode& rules, Site& site)
{
    rules.AllowOnly({"antiPassBack", "interDoorLock", "firstCard", "multiCard"});
    RuleReader reader(site);
    for (const JsonNode& node : rules["antiPassBack"].Elements())
        reader.ReadAntiPassBack(node);
    for (const JsonNode& node : rules["interDoorLock"].Elements())
        reader.ReadInterDoorLock(node);
    for (const JsonNode& node : rules["firstCard"].Elements())
        reader.ReadFirstCard(node);
    for (const JsonNode& node : rules["multiCard"].Elements())
        reader.ReadMultiCard(node);
}

} // namespace StandIn
