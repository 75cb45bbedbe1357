#pragma once

#include "DoorTemplates.h"
#include "changes/TemplatePlaces.h"
#include "records/Devices.h"
#include "records/Doors.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>

/// The client's side of one save of a door, from the moment that the record is sent until the controller has answered.
///
/// The record names template places, so they are reserved meanwhile: nothing else can be given one of them. Unless
/// the change is recorded, they are free again when it goes.
class DoorChange
{
public:
    DoorChange(ChannelInfo door, const DoorTemplateIds& templates, TemplatePlaceMap places,
               VornModel::_AcsReaderInfo readers);

    /// What the client, and not the controller, keeps about a door, as an edit of the door form leaves it.
    struct Kept
    {
        std::optional<std::string> name;               ///< A new name.
        std::optional<QString> superPassword;          ///< Stored when switched on.
        std::optional<std::pair<int64_t, int>> camera; ///< A new binding: the camera's id, or none, and its channel.
    };

    const DoorTemplateIds& Templates() const { return m_templates; }

    /// Reserves the template places and stores what the client keeps, before the record goes to the controller.
    [[nodiscard]] bool Prepare(const Kept& kept);
    [[nodiscard]] bool ReservePlaces();
    /// Only once the controller cannot be following the record that names them.
    void ReleasePlaces();
    /// For a controller that may be following them and could not be put back: the next start counts them anew.
    void LeavePlaces();
    /// Sends the templates to their places, and stores what the door now uses. After a failure the store is as it
    /// was, but for the places reserved, which the controller follows until it is put back.
    [[nodiscard]] bool Record();

private:
    bool StoreKept(const Kept& kept);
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
