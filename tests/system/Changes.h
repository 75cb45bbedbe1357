#pragma once

#include "support/HostFixture.h"

/// One change that an operator can make to the test site and its "Main Gate", with the page on which it is made.
struct Change
{
    using Step = std::function<void(HostFixture&, QWidget* page)>;

    QByteArray name;
    /// The class name of the page.
    QByteArray page;
    std::function<std::unique_ptr<QWidget>()> makePage;
    /// Brings about what the change starts from.
    Step prepare;
    /// Can be repeated after a failure.
    Step perform;
    /// Of a change that is carried out piece by piece and stops at the first piece that fails, so that the pieces
    /// before it stand: the first piece alone. Empty for a change that stands or falls as a whole.
    Step performFirstPiece = {};
    /// The last piece alone, for a change whose pieces may stand in either order: each piece stands or falls whole.
    Step performLastPiece = {};

    /// The controllers that it writes to, by their device ids. The sweep fails the writes of each in turn.
    QList<int64_t> controllers{TestSite::MainGate};
    /// False for those that leave the store alone.
    bool writes = true;
    /// The change stands even if its controller misses it: the deletion of a template, whose disable request goes to
    /// one of them only.
    bool onlyPushed = false;
    /// The store takes the change whatever its controllers answer: each holder then ends with what the store holds, or
    /// a message names it.
    bool storedRegardless = false;
    /// What it sends is followed by no door: the disable request of a deleted template, which no place holds.
    bool unfollowed = false;
    /// Pulling records reads the controller and does not change what it holds.
    bool onlyReads = false;
    /// At all times the page lists what a new one would.
    bool listsTheStore = true;
    /// The page may show a failure by that list alone, as a switch does that stays where it was.
    bool mayFailQuietly = false;
};

const std::vector<Change>& AllChanges();
