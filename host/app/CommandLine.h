#pragma once

#include "services/Host.h"

#include <QStringList>

namespace StandIn {

struct CommandLine
{
    Host::Options host;
    bool english = true;
    /// The program's name and Qt's own options, each written as Qt takes it.
    QStringList qtArguments;
    /// What -platform and -style asked for; empty when they were not given.
    QString platform;
    QString style;
};

/// Reads the application's arguments, and needs no display. It answers --help and --version itself and ends the
/// process; for anything that it does not understand it throws std::runtime_error.
CommandLine ReadCommandLine();

} // namespace StandIn
