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
    EventSelection m_selection;
    int32_t m_nTotal = 0;
    std::vector<EventLogInfo_t> m_vecDepRecords;
    std::vector<EventLogInfo_t> m_vecPageRecords;
};
