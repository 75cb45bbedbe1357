#include "AntiPassBackRules.h"

#include "changes/Services.h"

#include <QCoreApplication>

namespace {

constexpr int RulesPerCentralController = 3;

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(AntiPassBackListWidget)

public:
    static QString NoRoute() { return tr("No AntiPass"); }

    static QString Route(const AcsDoorGroup_t& in, const AcsDoorGroup_t& out)
    {
        return ReaderNamesText(in) + ' ' + tr("and") + ReaderNamesText(out) + tr(" AntiPass") + tr("; ");
    }

private:
    static QString ReaderNamesText(const AcsDoorGroup_t& group)
    {
        constexpr int Digits = 2;
        QStringList numbers;
        for (const int number : group.numbers)
            numbers << QString::number(number).left(Digits);
        return numbers.isEmpty() ? QString() : tr("Reader") + numbers.join(tr("/"));
    }
};

std::vector<std::string> ReaderTexts(const AcsDoorGroup_t& group)
{
    std::vector<std::string> texts;
    for (const int number : group.numbers)
        texts.push_back(std::to_string(number));
    return texts;
}

} // namespace

DoorTable MarkRuleDoors(const AcsAntiPassBack_t& rule, bool twoWay)
{
    DoorTable doors;
    for (const AcsDoorGroup_t& group : rule.vecDoorGroup) {
        for (const int reader : group.numbers) {
            const int door = (reader - 1) / (twoWay ? 2 : 1);
            if (door < 0 || door >= static_cast<int>(doors.size()))
                break;
            doors.set(door);
        }
    }
    return doors;
}

std::vector<OpenDoorRoute> BuildRoutes(const AcsAntiPassBack_t& rule, int doorCount)
{
    const std::vector<AcsDoorGroup_t>& groups = rule.vecDoorGroup;
    if (groups.empty())
        return {};

    const auto resetTime = static_cast<int32_t>(rule.nResetTime);
    OpenDoorRoute route{{}, static_cast<int32_t>(rule.nTimeTemplateIndex), resetTime};
    std::vector<OpenDoorRoute> routes;
    for (size_t in = 0; in + 1 < groups.size(); in += 2) {
        route.groups = {{ReaderTexts(groups[in]), resetTime}, {ReaderTexts(groups[in + 1]), resetTime}};
        routes.push_back(route);
    }
    if (doorCount > 1 && doorCount > static_cast<int>(routes.size()))
        routes.resize(doorCount, route);
    return routes;
}

AntiPassBackDeviceCfg BuildDeviceConfig(const AcsAntiPassBack_t& rule)
{
    AntiPassBackDeviceCfg config;
    config.index = rule.nCentralIndex;
    for (const AcsDoorGroup_t& group : rule.vecDoorGroup)
        config.groups.push_back({static_cast<int32_t>(group.numbers.size()), ReaderTexts(group)});
    config.templatePlace = Services::Data().GetTemplateIndexOnDevice(rule.nTimeTemplateID, rule.nDeviceID) - 1;
    config.enable = rule.bEnable && !config.groups.empty();
    config.name = rule.strName.toLocal8Bit().toStdString();
    return config;
}

void BuildRuleDescription(AcsAntiPassBack_t& rule)
{
    if (rule.nDeviceLevel != 0 || !rule.strRemark.isEmpty())
        return;

    const std::vector<AcsDoorGroup_t>& groups = rule.vecDoorGroup;
    if (groups.empty()) {
        rule.bEnable = false;
        rule.strRemark = Texts::NoRoute();
    }
    for (size_t in = 0; in + 1 < groups.size(); in += 2)
        rule.strRemark += Texts::Route(groups[in], groups[in + 1]);
}

QList<int64_t> FullControllers()
{
    QList<int64_t> deviceOfEachRule;
    Services::Rules().GetUniqueIDs(Tolvane::AntiPassBackTable, deviceOfEachRule);

    std::vector<int64_t> withSubControllers;
    Services::Expander().GetAllInExpandListDevice(withSubControllers);
    for (const int64_t deviceId : withSubControllers) {
        if (deviceOfEachRule.count(deviceId) < RulesPerCentralController)
            deviceOfEachRule.removeAll(deviceId);
    }
    return deviceOfEachRule;
}

std::vector<AcsAntiPassBack_t> StoredRulesOfDevice(int64_t deviceId)
{
    std::vector<AcsAntiPassBack_t> all;
    Services::Rules().QueryAntiPassBackInfo(Services::Rules().GetAntiPassBackCount(), 1, {}, all);

    std::vector<AcsAntiPassBack_t> rules;
    std::copy_if(all.begin(), all.end(), std::back_inserter(rules),
                 [&](const AcsAntiPassBack_t& rule) { return rule.nDeviceID == deviceId; });
    return rules;
}
