#include "EventSearch.h"

#include "records/AcsDataManager.h"

bool EventSearch::Run(EventSelection selection, int rowsPerPage)
{
    *this = {};
    m_selection = std::move(selection);
    if (!m_selection.IsSifted())
        return m_selection.Read(0, rowsPerPage, m_vecPageRecords, &m_nTotal);

    if (!m_selection.Read(IAcsDataManager::AllPages, 0, m_vecDepRecords))
        return false;
    m_selection.Sift(m_vecDepRecords);
    m_vecDepRecords.shrink_to_fit();
    m_nTotal = int32_t(m_vecDepRecords.size());
    return TurnTo(1, rowsPerPage);
}

bool EventSearch::TurnTo(int page, int rowsPerPage)
{
    // A total of 0 also stands for no Search yet, whose empty condition would match every event.
    if (m_nTotal > 0 && !m_selection.IsSifted())
        return m_selection.Read(page - 1, rowsPerPage, m_vecPageRecords);

    const auto endOfPage = [&](int64_t number) {
        return m_vecDepRecords.begin() + std::min<int64_t>(number * rowsPerPage, m_nTotal);
    };
    m_vecPageRecords.assign(endOfPage(page - 1), endOfPage(page));
    return true;
}
