#include "ChangeTable.h"

namespace StandIn {

int64_t ChangeTable::Begin(int64_t deviceId, const std::string& kind, const QByteArray& record)
{
    int64_t id = 0;
    const bool written = m_db.WriteAccount([&] {
        if (m_db.Execute("INSERT INTO change_under_way (device_id, kind, record) VALUES (?, ?, ?)", deviceId, kind,
                         record.toBase64().toStdString())
            != 1)
            return false;
        id = m_db.Number("SELECT last_insert_rowid()").value_or(0);
        return id != 0;
    });
    return written ? id : 0;
}

bool ChangeTable::End(int64_t changeId)
{
    return m_db.WriteAccount([&] { return m_db.Execute("DELETE FROM change_under_way WHERE id = ?", changeId) >= 0; });
}

std::vector<ChangeUnderWay> ChangeTable::UnderWay()
{
    const auto read = [](Row row) {
        ChangeUnderWay change;
        std::string record;
        row.Read(change.id, change.deviceId, change.kind, record);
        change.record = QByteArray::fromBase64(QByteArray::fromStdString(record));
        return change;
    };
    return m_db.Select("SELECT id, device_id, kind, record FROM change_under_way ORDER BY id", read);
}

} // namespace StandIn
