#pragma once

#include "EventSelection.h"

/// The result of the last Search, one page at a time. The store serves the pages, unless the selection is sifted: all
/// of its events are kept here then. After a failure the page is empty.
class EventSearch
{
public:
    /// Counts the events and turns to the first page.
    [[nodiscard]] bool Run(EventSelection selection, int rowsPerPage);
    /// Pages count from 1.
    [[nodiscard]] bool TurnTo(int page, int rowsPerPage);

    const EventSelection& Selection() const { return m_selection; }
    int Total() const { return m_nTotal; }
    const std::vector<EventLogInfo_t>& Page() const { return m_vecPageRecords; }

private:
    /// Blocks that stay where they are once filled: growing moves no event, and needs no room for a second copy.
    class SiftedEvents
    {
    public:
        void Append(EventLogInfo_t&& event);
        size_t Size() const;
        const EventLogInfo_t& At(size_t index) const { return m_blocks[index / BlockSize][index % BlockSize]; }

    private:
        static constexpr size_t BlockSize = 4096;

        std::vector<std::vector<EventLogInfo_t>> m_blocks;
    };

    EventSelection m_selection;
    int32_t m_nTotal = 0;
    SiftedEvents m_vecDepRecords;
    std::vector<EventLogInfo_t> m_vecPageRecords;
};
