#pragma once

#include "Report.h"

#include <functional>
#include <vector>

class QAbstractItemView;

/// Makes one measurement, and whatever it needs before and after.
using Sample = std::function<double()>;

double Median(std::vector<double> values);
/// The medians of both. They take turns, so that the machine's other work falls on both alike.
Reading Compare(int rounds, const Sample& ours, const Sample& floor);

double Milliseconds(const std::function<void()>& work);
/// Until the view shows what the work has changed, and what it has replaced is deleted.
double MillisecondsUntilPainted(QAbstractItemView* view, const std::function<void()>& work);
/// Runs what the event loop has left to do, painting and deleting included.
void FinishEvents();
/// In ms: the longest that the event loop of this thread leaves its events waiting while the work runs it.
double LongestPause(const std::function<void()>& work);

/// In MB, from the text of a process's /proc/<pid>/status.
double PeakResident(const QByteArray& status);
/// In MB: the most that is resident during the work, against what was before.
Reading ResidentDuring(const std::function<void()>& work);
/// In MB. Unlike the resident size it moves with every allocation, so that a leak of a few objects shows.
double HeapInUse();
