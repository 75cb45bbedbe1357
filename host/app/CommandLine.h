#pragma once

#include "services/Host.h"

namespace StandIn {

struct CommandLine
{
    Host::Options host;
    bool english = true;
};

/// Reads the application's arguments, and needs no display. It answers --help and --version itself and ends the
/// process; for anything that it does not understand it throws std::runtime_error.
CommandLine ReadCommandLine();

} // namespace StandIn
