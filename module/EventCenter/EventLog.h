#pragma once

#include "util/DPrintLog.h"

/// Writes a printf-style line to the client's log, where the whole event center goes by the name of its page.
#define LOG_EVENT_CENTER(function, level, ...)                                                                         \
    kvl::DPrintLog::instance()->Log("Ostrel\\EventCenter\\EventCenterWidget", __LINE__, function, "",                  \
                                    kvl::DPrintLog::level, __VA_ARGS__)
