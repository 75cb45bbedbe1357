#pragma once

#include "EventSelection.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

/// The result of the last Search, one page at a time. The store serves the pages, unless the selection is sifted: all
/// of its events are kept here then. After a failure the page is empty.
///
/// A Search reads on a worker, which gets its own copy of the selection and hands what it finds to the UI thread: the
/// first page as soon as its events are known, and the count and the rest when it is done. Meanwhile the previous
/// result is gone, and nothing but a new Search may be asked of it. A later page that the store serves is read on a
/// worker too, and while it is read nothing but a new Search may be asked either. The UI thread never waits for a
/// worker: one that is given up on still reads to its end, unheard, and the next starts when it has ended, so that
/// one worker at a time reads.
class EventSearch : public QObject
{
    Q_OBJECT

public:
    EventSearch();
    /// Waits for the worker, which gives up at its next event: the store that it reads may go with the search's owner.
    ~EventSearch() override;

    /// Counts the events and turns to the first page.
    void Run(const EventSelection& selection, int rowsPerPage);
    /// Gives the result up, as if there had been no Search.
    void Clear();
    /// True also while a page is read.
    bool IsRunning() const { return m_running; }
    /// Pages count from 1. A page that the store serves is read on a worker, and SignalPageTurned() follows.
    void TurnTo(int page, int rowsPerPage);

    const EventSelection& Selection() const { return m_selection; }
    int Total() const { return m_nTotal; }
    const std::vector<EventLogInfo_t>& Page() const { return m_vecPageRecords; }

signals:
    /// Page() holds the first page, which may yet grow.
    void SignalPageFound();
    /// Total() holds the count, and Page() the first page in full. Not read when the store has failed.
    void SignalEnded(bool wasRead);
    /// Page() holds the page that TurnTo() asked for, empty when the store has failed.
    void SignalPageTurned(int page, bool wasRead);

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

    using Cancelled = std::shared_ptr<std::atomic<bool>>;

    // On the worker.
    void ReadPage(const EventSelection& selection, int rowsPerPage, const Cancelled& cancelled);
    void ReadSifted(EventSelection selection, int rowsPerPage, const Cancelled& cancelled);
    void ReadLaterPage(const EventSelection& selection, int page, int rowsPerPage, const Cancelled& cancelled);
    /// Gives up on the worker that runs, and starts the work once it has ended.
    void StartWorker(std::function<void(const Cancelled&)> work);
    void OnWorkerEnded();
    /// Runs the work on the UI thread, unless the search is given up meanwhile.
    void HandOver(const Cancelled& cancelled, std::function<void()> work);

    EventSelection m_selection;
    int32_t m_nTotal = 0;
    SiftedEvents m_vecDepRecords;
    std::vector<EventLogInfo_t> m_vecPageRecords;
    bool m_running = false;
    QFutureWatcher<void> m_worker;
    /// From the start of a worker until the watcher has told of its end.
    bool m_workerRuns = false;
    Cancelled m_cancelled;
    /// The work of the latest Search or TurnTo, while an earlier worker still reads.
    std::function<void()> m_next;
};
