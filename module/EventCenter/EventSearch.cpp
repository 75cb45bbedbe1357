/*
 * Runs a search on a background worker and keeps its result for the UI thread. Run() and TurnTo()
 * pass their work to StartWorker(); the worker's results come back through HandOver(), and only
 * there, on the UI thread, do they enter the members. Each piece of work has a cancel flag of its
 * own, shared by the worker and the results it has queued. At most one piece of work waits in
 * m_next for the running worker to end.
 */
#include "EventSearch.h"

#include "common/RunWithWaitDialog.h"

namespace {

// How many rows a sifted search asks of the store at a time, whatever the size of a shown page.
constexpr int RowsPerRead = 10000;

} // namespace

EventSearch::EventSearch()
{
    connect(&m_worker, &QFutureWatcherBase::finished, this, &EventSearch::OnWorkerEnded);
}

EventSearch::~EventSearch()
{
    // The flag is set before the wait, so that a sifted read stops at its next event instead of
    // reading all matches. The wait is needed because the worker calls methods of this object.
    if (m_cancelled)
        *m_cancelled = true;
    m_next = {};
    m_worker.waitForFinished();
}

void EventSearch::Run(const EventSelection& selection, int rowsPerPage)
{
    m_selection = selection;
    m_nTotal = 0;
    m_vecDepRecords = {};
    m_vecPageRecords.clear();
    // The work holds its own copy of the selection, so a later change of m_selection does not
    // reach the worker.
    StartWorker([this, selection, rowsPerPage](const Cancelled& cancelled) {
        if (selection.IsSifted())
            ReadSifted(selection, rowsPerPage, cancelled);
        else
            ReadPage(selection, rowsPerPage, cancelled);
    });
}

void EventSearch::Clear()
{
    // The worker that runs, if any, reads on unheard.
    if (m_cancelled)
        *m_cancelled = true;
    m_next = {};
    // m_workerRuns stays as it is: a worker may still read, and the next work has to wait for it.
    m_running = false;
    m_selection = {};
    m_nTotal = 0;
    m_vecDepRecords = {};
    m_vecPageRecords.clear();
}

void EventSearch::StartWorker(std::function<void(const Cancelled&)> work)
{
    if (m_cancelled)
        *m_cancelled = true;
    m_running = true;
    // A new flag rather than the old one reset, which would bring the cancelled worker's results
    // back to life.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    // Replaces work that still waits: if A reads while B and then C are asked for, B never starts.
    m_next = [this, work = std::move(work), cancelled = m_cancelled] {
        m_workerRuns = true;
        m_worker.setFuture(RunInBackground([work, cancelled] {
            if (!*cancelled)
                work(cancelled);
        }));
    };
    // m_next is emptied before the work starts, or OnWorkerEnded() would start it a second time.
    if (!m_workerRuns)
        std::exchange(m_next, {})();
}

void EventSearch::OnWorkerEnded()
{
    // Cleared before the next start, which sets it again; the other way round, a running worker
    // would go unnoticed.
    m_workerRuns = false;
    if (m_next)
        std::exchange(m_next, {})();
}

void EventSearch::ReadPage(const EventSelection& selection, int rowsPerPage, const Cancelled& cancelled)
{
    auto page = std::make_shared<std::vector<EventLogInfo_t>>();
    int32_t total = 0;
    const bool wasRead = selection.Read(0, rowsPerPage, *page, &total);
    HandOver(cancelled, [this, page, total, wasRead] {
        m_vecPageRecords = std::move(*page);
        m_nTotal = wasRead ? total : 0;
        // Cleared before the signals, so that their receivers already find the search at rest.
        m_running = false;
        emit SignalPageFound();
        emit SignalEnded(wasRead);
    });
}

void EventSearch::ReadSifted(EventSelection selection, int rowsPerPage, const Cancelled& cancelled)
{
    // A page at a time, so that an event that the sifting drops is held no longer than it takes to read it.
    auto found = std::make_shared<SiftedEvents>();
    // Copies the events, because the worker goes on appending to `found` while the UI thread uses
    // the page.
    const auto firstPage = [&] {
        auto page = std::make_shared<std::vector<EventLogInfo_t>>();
        for (size_t index = 0; index < std::min(found->Size(), size_t(rowsPerPage)); ++index)
            page->push_back(found->At(index));
        return page;
    };
    const bool wasRead = selection.ReadSifted(RowsPerRead, [&](EventLogInfo_t& event) {
        found->Append(std::move(event));
        // Equality makes this happen once: with 50 rows a page, at the 50th event and not again at
        // the 51st.
        if (found->Size() == size_t(rowsPerPage)) {
            HandOver(cancelled, [this, page = firstPage()] {
                m_vecPageRecords = std::move(*page);
                emit SignalPageFound();
            });
        }
        return !*cancelled;
    });
    // A cancelled read also answers true, with only part of the events, so the flag has to be
    // asked.
    if (*cancelled)
        return;

    // With 30 events and 50 rows a page no early page was sent, so SignalPageFound() is still due
    // at the end.
    const bool pageFound = found->Size() >= size_t(rowsPerPage);
    HandOver(cancelled, [this, found, page = wasRead ? firstPage() : nullptr, pageFound] {
        m_running = false;
        // A null `page` stands for a failed read. Moving the vector out leaves the pointer set, so
        // the tests below still hold.
        m_vecPageRecords = page ? std::move(*page) : std::vector<EventLogInfo_t>();
        m_vecDepRecords = page ? std::move(*found) : SiftedEvents();
        m_nTotal = int32_t(m_vecDepRecords.Size());
        // After a failure it is sent again, as the early page has just been replaced by an empty
        // one.
        if (!pageFound || !page)
            emit SignalPageFound();
        emit SignalEnded(page != nullptr);
    });
}

void EventSearch::HandOver(const Cancelled& cancelled, std::function<void()> work)
{
    // The destructor waits for the worker, so the search is still there; what it has not yet run goes with it. What
    // comes from a search that has been given up waits for nothing and changes nothing.
    QMetaObject::invokeMethod(
        this,
        [cancelled, work = std::move(work)] {
            // Asked when the work's turn comes, not when it is queued, so a result already under
            // way is dropped as well.
            if (!*cancelled)
                work();
        },
        Qt::QueuedConnection);
}

void EventSearch::TurnTo(int page, int rowsPerPage)
{
    // A total of 0 also stands for no Search yet, whose empty condition would match every event.
    if (m_nTotal > 0 && !m_selection.IsSifted()) {
        StartWorker([this, selection = m_selection, page, rowsPerPage](const Cancelled& cancelled) {
            ReadLaterPage(selection, page, rowsPerPage, cancelled);
        });
        return;
    }

    // Of 120 events at 50 a page, page 3 runs from 100 to 120, and page 4 from 120 to 120, which
    // is empty. The product is 64 bits wide, so it does not overflow.
    const auto endOfPage = [&](int64_t number) { return std::min<int64_t>(number * rowsPerPage, m_nTotal); };
    m_vecPageRecords.clear();
    for (int64_t index = endOfPage(page - 1); index < endOfPage(page); ++index)
        m_vecPageRecords.push_back(m_vecDepRecords.At(index));
    // Sent before TurnTo() returns, unlike for a page that the store serves.
    emit SignalPageTurned(page, true);
}

void EventSearch::ReadLaterPage(const EventSelection& selection, int page, int rowsPerPage, const Cancelled& cancelled)
{
    auto events = std::make_shared<std::vector<EventLogInfo_t>>();
    // The store counts pages from 0. No count is asked for, so the total of the search stays.
    const bool wasRead = selection.Read(page - 1, rowsPerPage, *events);
    HandOver(cancelled, [this, events, page, wasRead] {
        m_vecPageRecords = std::move(*events);
        m_running = false;
        emit SignalPageTurned(page, wasRead);
    });
}

void EventSearch::SiftedEvents::Append(EventLogInfo_t&& event)
{
    // The reserved room keeps a block from moving while it fills. At() relies on every block but
    // the last being full.
    if (m_blocks.empty() || m_blocks.back().size() == BlockSize)
        m_blocks.emplace_back().reserve(BlockSize);
    m_blocks.back().push_back(std::move(event));
}

size_t EventSearch::SiftedEvents::Size() const
{
    // Three blocks with 10 events in the last make 2 * 4096 + 10 = 8202.
    return m_blocks.empty() ? 0 : (m_blocks.size() - 1) * BlockSize + m_blocks.back().size();
}
