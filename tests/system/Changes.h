#pragma once

#include "support/HostFixture.h"

/// One change that an operator can make to the test site and its "Main Gate", with the page on which it is made.
struct Change
{
    using Step = std::function<void(HostFixture&, QWidget* page)>;

    QByteArray name;
    std::function<std::unique_ptr<QWidget>()> makePage;
    /// Brings about what the change starts from.
    Step prepare;
    /// Can be repeated after a failure.
    Step perform;

    /// False for the one that leaves the store and the controllers alone.
    bool writes = true;
    /// The change stands even if its controller misses it: the deletion of a template, whose disable request goes to
    /// one of them only.
    bool onlyPushed = false;
    /// The store takes the change whatever its controllers answer: each holder then ends with what the store holds, or
    /// a message names it.
    bool storedRegardless = false;
    /// Pulling records reads the controller and does not change what it holds.
    bool onlyReads = false;
    /// At all times the page lists what a new one would.
    bool listsTheStore = true;
    /// The page may show a failure by that list alone, as a switch does that stays where it was.
    bool mayFailQuietly = false;
};

const std::vector<Change>& AllChanges();
