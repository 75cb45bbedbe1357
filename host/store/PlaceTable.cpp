#include "PlaceTable.h"

using VornLogic::AcsDeviceTemplate_t;

namespace StandIn {

std::vector<AcsDeviceTemplate_t> PlaceTable::Templates(int64_t deviceId)
{
    const auto read = [](Row row) {
        AcsDeviceTemplate_t entry;
        row.Read(entry.id, entry.place, entry.name);
        return entry;
    };
    return m_db.Select("SELECT id, coalesce(place, 0), name FROM time_template "
                       "LEFT JOIN template_place ON template_id = id AND device_id = ? ORDER BY id",
                       read, deviceId);
}

int PlaceTable::HeldPlace(uint32_t templateId, int64_t deviceId)
{
    return static_cast<int>(
        m_db.Number("SELECT place FROM template_place WHERE device_id = ? AND template_id = ?", deviceId, templateId)
            .value_or(0));
}

int PlaceTable::PlaceFor(uint32_t templateId, int64_t deviceId)
{
    const Database::Lock lock = m_db.Hold();
    if (const int held = HeldPlace(templateId, deviceId))
        return held;

    int place = 1;
    for (const int64_t taken :
         m_db.Numbers("SELECT place FROM template_place WHERE device_id = ? ORDER BY 1", deviceId))
        place += taken == place ? 1 : 0;
    return place <= AcsDeviceTemplate_t::MaxPlaces ? place : 0;
}

std::vector<int64_t> PlaceTable::DevicesHolding(uint32_t templateId)
{
    return m_db.Numbers("SELECT device_id FROM template_place WHERE template_id = ? ORDER BY 1", templateId);
}

bool PlaceTable::Take(uint32_t templateId, int64_t deviceId, int place)
{
    return m_db.Write([&] {
        const int wanted = place != 0 ? place : PlaceFor(templateId, deviceId);
        const int held = HeldPlace(templateId, deviceId);
        if (wanted < 1 || wanted > AcsDeviceTemplate_t::MaxPlaces || (held != 0 && held != wanted))
            return false;
        return m_db.Execute("INSERT INTO template_place VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE "
                            "SET users = users + 1 WHERE template_id = excluded.template_id",
                            deviceId, wanted, templateId)
               > 0;
    });
}

bool PlaceTable::GiveBack(uint32_t templateId, int64_t deviceId)
{
    return m_db.Write([&] {
        m_db.Execute("UPDATE template_place SET users = users - 1 WHERE device_id = ? AND template_id = ?", deviceId,
                     templateId);
        m_db.Execute("DELETE FROM template_place WHERE device_id = ? AND users = 0", deviceId);
        return true;
    });
}

bool PlaceTable::Settle(uint32_t templateId, int64_t deviceId, int place)
{
    return m_db.Write([&] {
        const int64_t users =
            m_db.Number(
                    "SELECT (SELECT count(*) FROM anti_passback WHERE device_id = ?1 AND template_id = ?2)"
                    " + (SELECT count(*) FROM first_card WHERE device_id = ?1 AND template_id = ?2)"
                    " + (SELECT count(*) FROM inter_door_lock WHERE device_id = ?1 AND template_id = ?2 AND ab_lock)"
                    " + (SELECT coalesce(sum((remote_check = ?2) + (normally_open = ?2) + (normally_closed = ?2)"
                    " + (memory_mode = ?2) + (secondary_open = ?2)), 0) FROM door_templates"
                    " JOIN channel ON channel.id = door_id WHERE channel.device_id = ?1)",
                    deviceId, templateId)
                .value_or(0);
        if (users == 0 || templateId == 0) {
            m_db.Execute("DELETE FROM template_place WHERE device_id = ? AND template_id = ?", deviceId, templateId);
            return true;
        }
        if (HeldPlace(templateId, deviceId) == 0 && place >= 1 && place <= AcsDeviceTemplate_t::MaxPlaces)
            m_db.Execute("INSERT OR IGNORE INTO template_place VALUES (?, ?, ?, 0)", deviceId, place, templateId);
        m_db.Execute("UPDATE template_place SET users = ? WHERE device_id = ? AND template_id = ?", users, deviceId,
                     templateId);
        return HeldPlace(templateId, deviceId) != 0;
    });
}

} // namespace StandIn
