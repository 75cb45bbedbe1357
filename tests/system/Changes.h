#pragma once

#include "support/HostFixture.h"

/// One change that an operator can make on the test site, from the page on which it is made.
struct Change
{
    using Step = std::function<void(HostFixture&, QWidget* page)>;

    QByteArray name;
    std::function<std::unique_ptr<QWidget>()> makePage;
    /// Brings about what the change starts from.
    Step prepare;
    /// Can be repeated after a failure.
    Step perform;

    int64_t deviceId = TestSite::MainGate;
    /// The change stands even if its controller misses it.
    bool onlyPushed = false;
    /// The page lists what is stored, so it can show a failure by what it lists.
    bool listsTheStore = true;
};

const std::vector<Change>& AllChanges();
