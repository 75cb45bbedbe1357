#pragma once

#include "Database.h"

#include <memory>

namespace StandIn {

/// A picture of some tables in memory, for look-ups that come by the thousand. It is loaded when first asked for, and
/// never changes: a write drops it, and whoever still holds it keeps a consistent view. Readers wait for no writer.
template<class Picture>
class Cached
{
public:
    using Loader = Picture (*)(Database&);

    Cached(Database& db, Loader load)
        : m_db(db)
        , m_load(load)
    {
    }

    std::shared_ptr<const Picture> Get()
    {
        if (auto picture = std::atomic_load(&m_picture))
            return picture;

        const Database::Lock lock = m_db.Hold();
        auto picture = std::make_shared<const Picture>(m_load(m_db));
        std::atomic_store(&m_picture, picture);
        return picture;
    }

    /// Database::Write() for a change to the pictured tables.
    bool Write(const std::function<bool()>& change)
    {
        const Database::Lock lock = m_db.Hold();
        const bool written = m_db.Write(change);
        Drop();
        return written;
    }

    template<class... Args>
    bool WriteOne(std::string_view sql, const Args&... args)
    {
        return Write([&] { return m_db.Execute(sql, args...) >= 0; });
    }

    /// Only while the database is held.
    void Drop() { std::atomic_store(&m_picture, {}); }

private:
    Database& m_db;
    Loader m_load;
    std::shared_ptr<const Picture> m_picture;
};

/// The value under a key, or null.
template<class Map, class Key>
auto Lookup(Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace StandIn
