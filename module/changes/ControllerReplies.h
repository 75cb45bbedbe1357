#pragma once

#include "ControllerLine.h"

/// Waits for the answers to writes that controllers acknowledge one by one, through their lines.
using ControllerReplies = ControllerLine::Writes;
