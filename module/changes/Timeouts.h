#pragma once

#include <chrono>

/// How long the module waits for a controller. Only tests change these, and only while nothing waits for one.
struct Timeouts
{
    std::chrono::milliseconds doorRead{5000};
    std::chrono::milliseconds controllerReply{10000};
    std::chrono::milliseconds extractionSilence{30000};
    /// After the last batch of an extraction stage.
    std::chrono::milliseconds extractionPause{200};
    /// How long a controller must be quiet before its line forgets the writes that it gave up on.
    std::chrono::milliseconds answerGrace{3000};
    /// The wait that a door's load gives the controller's report of what it can unlock by.
    std::chrono::milliseconds unlockQuery{5000};
};

inline Timeouts g_timeouts;
