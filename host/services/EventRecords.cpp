#include "EventRecords.h"

#include "records/UserDataManager.h"

namespace StandIn {

namespace {

void AddSource(EventFilter::Sources& sources, const DeviceRecord& device, const std::string& doorName)
{
    if (doorName.empty())
        sources.wholeDevices.insert(device.id);
    for (const ChannelInfo& channel : device.channels) {
        if (channel.name == doorName)
            (channel.type == ChannelType::Door ? sources.doors : sources.inputs).emplace(device.id, channel.number);
    }
}

EventFilter::Sources SourcesOf(const EventLogQueryCond_t& condition, const DeviceList& devices)
{
    EventFilter::Sources sources;
    for (size_t i = 0; i < condition.vecDevice.size(); ++i) {
        for (const auto& [id, device] : devices.devices) {
            if (device.name == condition.vecDevice[i])
                AddSource(sources, device, i < condition.vecDoor.size() ? condition.vecDoor[i] : std::string());
        }
    }
    return sources;
}

} // namespace

EventFilter FilterOf(const EventLogQueryCond_t& condition, const DeviceList& devices, int cardShowType)
{
    EventFilter filter;
    filter.from = condition.strStartTime;
    filter.until = condition.strEndTime;
    filter.personId = condition.strPersonID;
    filter.cardNumber = condition.strCardNo;
    filter.decimalCards = cardShowType == VornModel::CardShowType::Decimal;
    filter.personName = condition.strPersonName;
    filter.codes = DecodeNumbers(condition.strEventCodes);
    if (!condition.vecDevice.empty())
        filter.sources = SourcesOf(condition, devices);
    return filter;
}

void GivePresentNames(EventLogInfo_t& event, const DeviceList& devices)
{
    const DeviceRecord* device = devices.Device(event.nDeviceID);
    if (!device)
        return;

    event.strDeviceName = device->name;
    const int channelType = event.nEventCode == ExternalAlarmCode ? ChannelType::AlarmInput : ChannelType::Door;
    if (const ChannelInfo* channel = device->Channel(channelType, event.nDoorNo))
        event.strDoorName = channel->name;
}

EventLogInfo_t EventOf(const DrawRecordInfo_t& record, int64_t deviceId)
{
    EventLogInfo_t event;
    event.nDeviceID = deviceId;
    event.nDoorNo = record.channelNumber;
    event.strPicName = record.pictureName;
    event.strTime = record.time;
    event.strTimeEx = record.timeEx;
    event.strPersonID = record.personId;
    event.strPersonName = record.personName;
    event.strCardNo = record.cardNumber;
    event.nVerifyStyle = record.verifyStyle;
    event.nInOut = record.inOut;
    event.nEventCode = record.eventCode;
    event.strRemark = record.temperatureText;
    return event;
}

} // namespace StandIn
