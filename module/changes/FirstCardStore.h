#pragma once

#include "FirstCardRules.h"

#include <optional>

// A first-card rule and its persons are two writes to the store. Before the first, an add or an edit writes down in
// the journal what the store held and what the change stores, so that a start after the program ended between them
// takes the store back; only then does the rule's way back send the controller what the store holds.

/// What a first-card add or edit does in the store.
struct FirstCardStoreChange
{
    std::optional<AcsFirstEnterCard_t> previous; ///< None for an add.
    FirstCardUsers previousUsers;
    AcsFirstEnterCard_t rule;
    FirstCardUsers users;
};

/// Before the change's first write to the store. 0 when the client keeps no journal, or refuses to write it.
int64_t BeginFirstCardStoreChange(const FirstCardStoreChange& change);
/// Takes the store back to what it held before the change, however far the change had come, and ends its record.
/// False while the store refuses; it may be tried any number of times.
bool TakeBackFirstCardStore(const FirstCardStoreChange& change, int64_t changeId);
/// True while the store holds the rule and the persons that the change wrote.
bool HoldsAllOfFirstCardStore(const FirstCardStoreChange& change);
