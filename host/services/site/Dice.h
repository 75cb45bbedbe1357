#pragma once

#include <QRandomGenerator>

namespace StandIn {

/// Chance that a seed repeats.
class Dice
{
public:
    explicit Dice(uint32_t seed)
        : m_generator(seed)
    {
    }

    /// From 0 to count - 1.
    int Below(int count) { return m_generator.bounded(count); }
    bool Chance(int percent) { return Below(100) < percent; }

    template<class List>
    const auto& Pick(const List& list)
    {
        return list[Below(static_cast<int>(std::size(list)))];
    }

    /// From a table whose entries have a `weight`.
    template<class Table>
    const auto& PickByWeight(const Table& table)
    {
        int total = 0;
        for (const auto& entry : table)
            total += entry.weight;

        auto entry = std::begin(table);
        for (int roll = Below(total); roll >= entry->weight; ++entry)
            roll -= entry->weight;
        return *entry;
    }

private:
    QRandomGenerator m_generator;
};

} // namespace StandIn
