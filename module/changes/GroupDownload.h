#pragma once

#include "changes/Services.h"

/// While this holds, every change of a rule is dropped without a message.
inline bool IsGroupDownloadRunning()
{
    return Services::Rules().IsRuningGroupRightDown();
}
