#pragma once

#include "TimeTemplates.h"

#include <QMetaType>

// The configuration objects that travel over the message bus. The client's SDK fixes their layout: the reserved
// fields hold bytes that we do not interpret and must hand back as they came.

namespace RbSdk {

enum ConfigKind : int32_t { DoorConfigKind = 2, HolidayPlanConfigKind = 3 };

class IDevConfigEx
{
public:
    virtual ~IDevConfigEx() = default;
    /// A copy that the caller owns, or null.
    virtual IDevConfigEx* Clone() const = 0;

    int32_t kind;

protected:
    explicit IDevConfigEx(ConfigKind kind)
        : kind(kind)
    {
    }
    IDevConfigEx(const IDevConfigEx&) = default;
    IDevConfigEx& operator=(const IDevConfigEx&) = default;
};

/// Sets, or with `enable` 0 disables, the holiday plan of one template on a controller.
struct DevSetACSHolidayPlan final : IDevConfigEx
{
    static constexpr uint32_t MaxDoors = 64;

    struct Section
    {
        int32_t enable = 0;
        AcsTimeSection_t time;
    };

    DevSetACSHolidayPlan();
    DevSetACSHolidayPlan* Clone() const override;

    uint8_t reserved12[8]{};
    uint32_t templateId = 0;
    std::string templateName;
    int32_t enable = 0;
    int32_t planIndex = 0;
    int32_t count = 0;
    std::array<Section, AcsDayTimeSection_t::MaxSections> sections{};
    uint8_t reserved180[56]{};
    uint32_t doorCount = 0;
    std::array<uint32_t, MaxDoors> doorNumbers{};
};

} // namespace RbSdk

/// One period of a day with its own unlock method. A period that is switched off has an all-zero time.
struct AcsDoorTimeSection_t
{
    AcsTimeSection_t time;
    uint32_t unlockMethod = 0;
};

/// The settings of one door, as its controller holds them. The one-byte fields are 0 for off.
struct AcsDoorCfgData final : RbSdk::IDevConfigEx
{
    enum State : uint32_t { Normal = 0, KeptClosed = 1, KeptOpen = 2 };
    static constexpr int32_t NoInterDoorLock = -1;
    using Day = std::array<AcsDoorTimeSection_t, AcsDayTimeSection_t::MaxSections>;

    AcsDoorCfgData();
    AcsDoorCfgData* Clone() const override;

    /// Everything after the object header, reserved bytes included.
    QByteArray ToBytes() const;
    /// The reverse of ToBytes(). False, with nothing changed, when the size is wrong.
    bool LoadBytes(const QByteArray& bytes);

    uint8_t reserved12[7]{};
    uint8_t normallyOpenSupported = 0;
    uint8_t normallyClosedSupported = 0;
    uint8_t reserved21[51]{};
    uint32_t state = Normal;
    uint8_t reserved76[20]{};
    uint32_t unlockMethod = 0;
    uint8_t remoteCheckAlways = 0;
    uint8_t reserved101[19]{};
    uint32_t normallyOpenIndex = NoTemplateIndex;
    uint32_t normallyClosedIndex = NoTemplateIndex;
    uint8_t reserved128[4]{};
    uint32_t holdTimeMs = 0;
    uint8_t reserved136[40]{};
    uint32_t closeTimeoutSeconds = 0;
    uint8_t reserved180[8]{};
    uint8_t breakInAlarm = 0;
    uint8_t reserved189 = 0;
    uint8_t timeoutAlarm = 0;
    uint8_t duressAlarm = 0;
    std::array<Day, AcsDayTimeSection_t::DaysPerWeek> unlockByPeriod{}; ///< Sunday first.
    uint8_t reserved976[8]{};
    uint8_t doorSensor = 0;
    uint8_t reserved985[15]{};
    uint8_t remoteCheckByPeriod = 0;
    uint8_t reserved1001[3]{};
    uint32_t remoteCheckIndex = NoTemplateIndex;
    uint8_t lockTongue = 0;
    uint8_t reserved1009[3]{};
    int32_t interDoorLock = NoInterDoorLock;
    uint8_t superPassword = 0;
    uint8_t reserved1017[2]{};
    uint8_t hasQrvFields = 0; ///< Set in a write that carries the fields below.
    uint8_t memoryMode = 0;
    uint8_t reserved1021[3]{};
    uint32_t memoryModeIndex = NoTemplateIndex;
    uint8_t secondaryOpen = 0;
    uint8_t reserved1029[3]{};
    uint32_t secondaryOpenIndex = NoTemplateIndex;
    uint8_t clearPassCount = 0; ///< A command: the controller acts on it and does not keep it.
    uint8_t reserved1037[3]{};
    uint32_t volume = 0;
    uint32_t enterVoice = 0;
    uint32_t exitVoice = 0;
    uint8_t reserved1052[4]{};
};

Q_DECLARE_METATYPE(RbSdk::IDevConfigEx*)
