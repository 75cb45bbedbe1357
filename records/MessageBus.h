#pragma once

#include "DeviceConfig.h"

struct HostBusMessage;

/// What a message of the type `Forward` carries: an object that wants to see the message. The time template page calls
/// its operation 1, the first after the destructor, and knows no more of it; its name here is ours.
class IHostBusObject
{
public:
    virtual ~IHostBusObject() = default;
    virtual void OnMessage(const HostBusMessage* message, void* userData) = 0;
};

/// Belongs to the bus, with all that it points to, and is valid only during the callback.
struct HostBusMessage
{
    enum Type : uint32_t { ConfigReply = 0x300, WriteReply = 0x301, Forward = 0x303 };

    struct Subject
    {
        int32_t channel; ///< The door's number on its controller.
        int32_t configKind;
    };

    uint8_t reserved0[8]{};
    uint32_t type = 0;
    uint8_t reserved12[8]{};
    int32_t result = 0; ///< 0 is success.
    int32_t deviceId = 0;
    union {
        Subject subject{};      ///< ConfigReply and WriteReply
        IHostBusObject* object; ///< Forward
    };
    RbSdk::IDevConfigEx* config = nullptr;
};

using HostBusCallback = int (*)(void* source, const HostBusMessage* message, void* userData);

/// The asynchronous channel to the controllers' configuration. Callbacks run on a thread of the bus. The bus copies
/// every object before the call that hands it over returns.
///
/// These are the client's operations at their places in its table of virtual functions, the destructor first.
class IHostMessageBus
{
public:
    virtual ~IHostMessageBus() = default;

    virtual void Subscribe(HostBusCallback callback, void* userData) = 0;
    /// No call arrives once this has returned.
    virtual void Unsubscribe(HostBusCallback callback, void* userData) = 0;
    /// Holds the place of a client's operation that the module never calls, so that the ones below keep theirs.
    virtual void Reserved3() = 0;

    /// Answered by a ConfigReply.
    virtual void RequestDeviceConfig(int deviceId, int channel, int configKind) = 0;
    /// Answered by a WriteReply.
    virtual void SetDeviceConfig(int deviceId, int channel, const RbSdk::IDevConfigEx* config) = 0;
    /// Not answered.
    virtual void SendDeviceConfig(int deviceId, const RbSdk::IDevConfigEx* config) = 0;
    /// Not answered.
    virtual void SendDeviceConfigDirect(int deviceId, const RbSdk::IDevConfigEx* config) = 0;
};
