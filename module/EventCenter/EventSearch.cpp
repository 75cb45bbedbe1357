#include "EventSearch.h"

namespace {

constexpr int RowsPerRead = 10000;

} // namespace

bool EventSearch::Run(EventSelection selection, int rowsPerPage)
{
    *this = {};
    m_selection = std::move(selection);
    if (!m_selection.IsSifted())
        return m_selection.Read(0, rowsPerPage, m_vecPageRecords, &m_nTotal);

    // A page at a time, so that an event that the sifting drops is held no longer than it takes to read it.
    const bool wasRead = m_selection.ReadSifted(RowsPerRead, [this](EventLogInfo_t& event) {
        m_vecDepRecords.Append(std::move(event));
        return true;
    });
    if (!wasRead) {
        m_vecDepRecords = {};
        return false;
    }
    m_nTotal = int32_t(m_vecDepRecords.Size());
    return TurnTo(1, rowsPerPage);
}

bool EventSearch::TurnTo(int page, int rowsPerPage)
{
    // A total of 0 also stands for no Search yet, whose empty condition would match every event.
    if (m_nTotal > 0 && !m_selection.IsSifted())
        return m_selection.Read(page - 1, rowsPerPage, m_vecPageRecords);

    const auto endOfPage = [&](int64_t number) { return std::min<int64_t>(number * rowsPerPage, m_nTotal); };
    m_vecPageRecords.clear();
    for (int64_t index = endOfPage(page - 1); index < endOfPage(page); ++index)
        m_vecPageRecords.push_back(m_vecDepRecords.At(index));
    return true;
}

void EventSearch::SiftedEvents::Append(EventLogInfo_t&& event)
{
    if (m_blocks.empty() || m_blocks.back().size() == BlockSize)
        m_blocks.emplace_back().reserve(BlockSize);
    m_blocks.back().push_back(std::move(event));
}

size_t EventSearch::SiftedEvents::Size() const
{
    return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * BlockSize + m_blocks.back().size();
}
