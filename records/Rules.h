#pragma once

#include "TimeTemplates.h"

#include <QMetaType>
#include <QString>

namespace Tolvane {

/// What an editor was opened for.
enum OperatorRight_e : int { OperatorNone = -1, OperatorView = 0, OperatorAdd = 1, OperatorEdit = 2 };

/// The `operation` of a rule in a download. Only Delete takes the rule off its controller.
namespace RuleOperation {
inline constexpr int32_t None = -1;
inline constexpr int32_t Save = 1;
inline constexpr int32_t Delete = 3;
} // namespace RuleOperation

struct AcsDoorGroup_t
{
    uint32_t key = 0;
    uint32_t ruleId = 0;
    int32_t count = 0;
    std::vector<int32_t> numbers; ///< Reader numbers from 1 (anti-passback) or door indexes from 0 (inter-door lock).
};

struct AcsAntiPassBack
{
    AcsAntiPassBack() = default;
    AcsAntiPassBack(const AcsAntiPassBack&) = default;
    /// Unlike a copy, an assignment leaves strTimeTemplateName, nTimeTemplateIndex and bSelected as they are.
    AcsAntiPassBack& operator=(const AcsAntiPassBack& other);

    uint32_t nID = 0;
    uint32_t nDeviceID = 0;
    QString strDeviceName;
    QString strName;
    int32_t nCentralIndex = 0;
    std::vector<AcsDoorGroup_t> vecDoorGroup; ///< Groups 2k and 2k + 1 are the way in and the way out of route k.
    bool bEnable = false;
    QString strRemark;
    uint32_t nResetTime = 0; ///< In minutes.
    uint32_t nTimeTemplateID = 0;
    QString strTimeTemplateName;
    uint32_t nTimeTemplateIndex = NoTemplateIndex;
    int32_t nDeviceLevel = 0; ///< Non-zero: sent as one configuration of the whole device, not door by door.
    bool bSelected = false;
};

struct AcsMultiDoorLock
{
    uint32_t id = 0;
    uint32_t deviceId = 0;
    QString chosenDeviceName;
    QString deviceName;
    QString name;
    QString remark;
    uint32_t lockIndex = 0;
    uint32_t periodId = 0;
    QString periodName;
    int32_t groupCount = 0;
    std::vector<AcsDoorGroup_t> groups;
    bool enabled = true;
    int32_t operation = RuleOperation::None;
    bool abLock = false; ///< Sent as the device's inter-door configuration, and holds a place for its template.
    bool selected = false;
};

struct AcsFirstEnterCard
{
    enum Status : uint32_t { KeepOpen = 1, Normal = 2 };
    static constexpr uint32_t NoTemplate = 255;

    uint32_t id = 0;
    int32_t deviceId = 0;
    uint32_t doorIndex = 0;
    int64_t doorId = 0;
    uint32_t templateId = 0;
    bool enabled = true;
    uint32_t status = Normal;
    QString doorName;
    QString deviceName;
    QString periodName;
    int32_t operation = RuleOperation::None;
    uint32_t reserved = 0;
    bool selected = false;
};

struct AcsFirstEnterCardUser
{
    uint32_t key = 0;
    uint32_t ruleId = 0;
    uint32_t personNumber = 0;
    int32_t index = -1;
    uint32_t flag = 0;
    QString personId;
    QString name;
    QString department;
    QString extra;
};

struct AcsMultiCardOpenDoorUser
{
    uint32_t key = 0;
    uint32_t groupId = 0;
    uint32_t personNumber = 0;
    uint32_t flag = 1;
    QString personId;
    QString name;
    QString department;
    QString cardText;
};

struct AcsMultiCardOpenDoorUserGroup
{
    uint32_t id = 0;
    uint32_t memberCount = 0;
    QString name;
    uint32_t groupValue = 1;
    std::vector<AcsMultiCardOpenDoorUser> members;
};

using AcsMultiCardOpenDoorUserGroup_t = AcsMultiCardOpenDoorUserGroup;

struct AcsMultiCard
{
    enum OpenMethod : int32_t { Card = 1, Password = 2, Fingerprint = 3, Face = 5 };
    static constexpr uint32_t MaxMembers = 200; ///< Of all groups of a rule together.
    using Slots = std::array<int32_t, 5>;

    QString key; ///< The device id and the door index, joined by "|".
    uint32_t deviceId = 0;
    int32_t doorIndex = 0;
    int64_t doorId = 0;
    QString deviceName;
    QString doorName;
    bool enabled = true;
    bool selected = false;
    Slots validCounts{};
    Slots openMethods{Card, Card, Card, Card, Card};
    Slots groupIds{}; ///< 0 marks an unused slot.
    std::vector<AcsMultiCardOpenDoorUserGroup_t> groups;
    int32_t operation = 0;
};

struct DownloadPersonProgress_t
{
    int done = 0;
    int total = 0;
};

using AcsAntiPassBack_t = AcsAntiPassBack;
using AcsMultiDoorLock_t = AcsMultiDoorLock;
using AcsFirstEnterCard_t = AcsFirstEnterCard;
using AcsMultiCard_t = AcsMultiCard;

} // namespace Tolvane

using Tolvane::AcsAntiPassBack_t;
using Tolvane::AcsDoorGroup_t;
using Tolvane::AcsFirstEnterCard_t;
using Tolvane::AcsMultiCard_t;
using Tolvane::AcsMultiCardOpenDoorUserGroup_t;
using Tolvane::AcsMultiDoorLock_t;

Q_DECLARE_METATYPE(Tolvane::AcsAntiPassBack)
Q_DECLARE_METATYPE(Tolvane::AcsMultiDoorLock)
Q_DECLARE_METATYPE(Tolvane::AcsFirstEnterCard)
Q_DECLARE_METATYPE(Tolvane::AcsMultiCard)
Q_DECLARE_METATYPE(Tolvane::AcsMultiCardOpenDoorUserGroup)
Q_DECLARE_METATYPE(Tolvane::DownloadPersonProgress_t)
Q_DECLARE_METATYPE(Tolvane::OperatorRight_e)
