#pragma once

#include "DoorTemplates.h"
#include "changes/TemplatePlaces.h"
#include "records/Devices.h"
#include "records/Doors.h"

/// The client's side of one save of a door, from the moment that the record is sent until the controller has answered.
///
/// The record names template places, so they are reserved meanwhile: nothing else can be given one of them. Unless
/// the change is recorded, they are free again when it goes.
class DoorChange
{
public:
    DoorChange(ChannelInfo door, const DoorTemplateIds& templates, TemplatePlaceMap places,
               VornModel::_AcsReaderInfo readers);

    const DoorTemplateIds& Templates() const { return m_templates; }

    [[nodiscard]] bool ReservePlaces();
    /// Only once the controller cannot be following the record that names them.
    void ReleasePlaces();
    /// For a controller that may be following them and could not be put back: the next start counts them anew.
    void LeavePlaces();
    /// Sends the templates to their places, and stores what the door now uses. After a failure the store is as it
    /// was, but for the places reserved, which the controller follows until it is put back.
    [[nodiscard]] bool Record();

private:
    bool GiveBackOldPlaces();
    bool DownloadTemplates() const;
    bool StoreReadersAndTemplates() const;

    ChannelInfo m_door;
    DoorTemplateIds m_templates;
    TemplatePlaceMap m_places;
    VornModel::_AcsReaderInfo m_readers;
    TemplatePlaceChange m_placeChange;
    bool m_reserved = false;
};
