#pragma once

#include "EventSelection.h"

#include <QStringList>

#include <functional>

/// All that an export needs, by value.
struct ExportJob
{
    QString path;
    EventSelection selection;
    int total = 0; ///< Only measures the progress.
    QStringList headers;
    int rowsPerFile = 50000;
};

enum class ExportResult { Done, OpenFailed, SaveFailed, ReadFailed };

/// Writes the selection to the job's path. Whenever a file is full it goes on in "1_<name>", "2_<name>" and so on
/// beside it. After a failure the files that were full remain. For a worker task. `written` gets the paths of the files
/// that were saved.
ExportResult WriteEventFiles(ExportJob job, const std::function<void(int percent)>& reportProgress,
                             QStringList* written = nullptr);
