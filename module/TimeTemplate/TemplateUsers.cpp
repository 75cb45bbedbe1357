#include "TemplateUsers.h"

#include "changes/Lookups.h"
#include "changes/Services.h"

#include <QCoreApplication>

namespace {

/// Beyond these the notice says how many more there are.
constexpr int NamedUsers = 6;

struct TemplateUsers
{
    Q_DECLARE_TR_FUNCTIONS(TemplateUsers)
};

void AddDoors(uint32_t templateId, QStringList& users)
{
    std::vector<ChannelInfo> channels;
    Services::Devices().GetAllChannels(channels);
    for (const ChannelInfo& channel : channels) {
        if (channel.type != ChannelType::Door)
            continue;
        uint32_t fields[5] = {};
        Services::Data().GetDoorTimeTemplates(channel.id, fields[0], fields[1], fields[2], fields[3], fields[4]);
        if (std::find(std::begin(fields), std::end(fields), templateId) != std::end(fields))
            users << TemplateUsers::tr("the door %1 on %2")
                         .arg(QString::fromStdString(channel.name), DeviceName(channel.deviceId));
    }
}

void AddRules(uint32_t templateId, QStringList& users)
{
    Tolvane::RightManagerAnalyse& rules = Services::Rules();
    std::vector<AcsAntiPassBack_t> antiPassBack;
    rules.QueryAntiPassBackInfo(rules.GetAntiPassBackCount(), 1, {}, antiPassBack);
    for (const AcsAntiPassBack_t& rule : antiPassBack) {
        if (rule.nTimeTemplateID == templateId)
            users << TemplateUsers::tr("the anti-passback rule %1").arg(rule.strName);
    }
    std::vector<AcsMultiDoorLock_t> locks;
    rules.QueryMultiDoorLockInfo(rules.GetMultiDoorLockCount(), 1, {}, locks);
    for (const AcsMultiDoorLock_t& rule : locks) {
        if (rule.periodId == templateId)
            users << TemplateUsers::tr("the inter-door lock %1").arg(rule.name);
    }
    std::vector<AcsFirstEnterCard_t> firstCard;
    rules.QueryFirstEnterInfo(rules.GetFirstEnterCount(), 1, {}, firstCard);
    for (const AcsFirstEnterCard_t& rule : firstCard) {
        if (rule.templateId != templateId)
            continue;
        int64_t doorId = 0;
        const QString door = rules.GetDoorName(rule.deviceId, int(rule.doorIndex), doorId);
        users << TemplateUsers::tr("the first-card rule of the door %1 on %2").arg(door, DeviceName(rule.deviceId));
    }
}

} // namespace

QStringList UsersOfTemplate(uint32_t templateId)
{
    QStringList users;
    AddDoors(templateId, users);
    AddRules(templateId, users);
    return users;
}

QString InUseNotice(const QString& notice, uint32_t templateId, const QString& name)
{
    QStringList users = UsersOfTemplate(templateId);
    if (users.isEmpty())
        return notice + '\n' + TemplateUsers::tr("It is the time template \"%1\".").arg(name);
    const int more = users.size() - NamedUsers;
    if (more > 0) {
        users = users.mid(0, NamedUsers);
        users << TemplateUsers::tr("%n more", nullptr, more);
    }
    return notice + '\n' + TemplateUsers::tr("The time template \"%1\" is used by %2.").arg(name, users.join(", "));
}
