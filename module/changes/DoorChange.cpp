#include "DoorChange.h"

#include "LineWrites.h"
#include "changes/Services.h"

#include <algorithm>

using Tolvane::ResultOk;

namespace {

/// Followed by the door number, it is the person under whom a super password is filed.
constexpr auto SuperPasswordPerson = "9999999";

QString BindingKey(int64_t deviceId, int channel)
{
    return QString("%1$1$0$%2").arg(deviceId).arg(channel);
}

bool SaveSuperPassword(const ChannelInfo& door, const QString& password)
{
    AcsDoorPassword_t record;
    record.deviceId = door.deviceId;
    record.doorNumbers = {door.number};
    record.enabled = true;
    record.password = password.toStdString();
    record.personId = SuperPasswordPerson + std::to_string(door.number);
    return Services::Data().SaveDoorSuperPassword(record) == 0;
}

bool SaveVideoBinding(const ChannelInfo& door, int64_t cameraId, int cameraChannel)
{
    VornModel::_BingIPCInfo binding;
    binding.doorKey = BindingKey(door.deviceId, door.number);
    if (cameraId != VornModel::_BingIPCInfo::NoCamera)
        binding.cameraKey = BindingKey(cameraId, cameraChannel);
    return Services::Users().AddDoorBindIPC(uint32_t(door.id), binding) == 0;
}

} // namespace

DoorChange::DoorChange(ChannelInfo door, const DoorTemplateIds& templates, TemplatePlaceMap places,
                       VornModel::_AcsReaderInfo readers)
    : m_door(std::move(door))
    , m_templates(templates)
    , m_places(std::move(places))
    , m_readers(std::move(readers))
{
}

bool DoorChange::Prepare(const Kept& kept)
{
    return ReservePlaces() && StoreKept(kept);
}

bool DoorChange::StoreKept(const Kept& kept)
{
    if (kept.camera && !SaveVideoBinding(m_door, kept.camera->first, kept.camera->second))
        return false;
    if (kept.superPassword && !SaveSuperPassword(m_door, *kept.superPassword))
        return false;
    if (kept.name && *kept.name != m_door.name && Services::Devices().SetChannelName(m_door.id, *kept.name) != 0)
        return false;
    return true;
}

// Places are counted per user, so each field takes its template's place anew and later gives back the old one, also
// when the two are the same. A template that only moves to another field is thus never without its place.
bool DoorChange::ReservePlaces()
{
    const auto take = [this](uint32_t id) {
        return id == NoTemplateId || m_placeChange.Take(id, m_door.deviceId, m_places.at(id));
    };
    m_reserved = m_reserved || std::all_of(m_templates.begin(), m_templates.end(), take);
    return m_reserved;
}

void DoorChange::ReleasePlaces()
{
    m_placeChange.Undo();
    m_reserved = false;
}

void DoorChange::LeavePlaces()
{
    m_placeChange.Leave();
    m_reserved = false;
}

bool DoorChange::Record()
{
    if (!ReservePlaces())
        return false;
    const size_t reserved = m_placeChange.Mark();
    const bool recorded = DownloadTemplates() && GiveBackOldPlaces() && StoreReadersAndTemplates();
    if (recorded)
        m_placeChange.Commit();
    else
        m_placeChange.UndoTo(reserved);
    return recorded;
}

bool DoorChange::GiveBackOldPlaces()
{
    const DoorTemplateIds stored = StoredDoorTemplates(m_door.id);
    return std::all_of(stored.begin(), stored.end(), [this](uint32_t id) {
        return id == NoTemplateId || m_placeChange.GiveBack(id, m_door.deviceId);
    });
}

bool DoorChange::DownloadTemplates() const
{
    const QString text = DownloadText(m_templates, m_places);
    return text.isEmpty() || ControllerLine::SendDoorTemplates(m_door.deviceId, m_door.number, text);
}

bool DoorChange::StoreReadersAndTemplates() const
{
    const auto doorId = uint32_t(m_door.id);
    VornModel::_AcsReaderInfo oldReaders;
    const bool hadReaders = Services::Rules().GetDoorReaderByDoorID(doorId, oldReaders);

    if (Services::Rules().AddDoorReader(doorId, m_readers) != ResultOk)
        return false;
    if (StoreDoorTemplates(doorId, m_templates))
        return true;

    if (hadReaders)
        Services::Rules().AddDoorReader(doorId, oldReaders);
    else
        Services::Users().RemoveDoorReader(doorId);
    return false;
}
