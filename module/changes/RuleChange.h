#pragma once

#include "CarryChange.h"
#include "RulePutBack.h"

#include <cstddef>
#include <optional>
#include <type_traits>

// What a change of a rule of any kind does when it sends the rule and then stores it.

/// Names the way back, sends the rule to its controller and, once the controller has taken it, stores it. True when
/// both took it; `taken`, when given, says whether the controller did, so that a page can tell the store's refusal
/// from the controller's. Unless the caller commits `rollback`, the controller is then given back what the store holds.
template<class Rule, class Send, class Store>
bool SendThenStore(ControllerRollback& rollback, const Rule& rule, Send&& send, Store&& store, bool* taken = nullptr)
{
    TouchRule(rollback, rule);
    const bool sent = std::invoke(send, rule);
    if (taken)
        *taken = sent;
    return sent && std::invoke(store, rule) == Tolvane::ResultOk;
}

/// Switches a rule on or off with SendThenStore(), as a change of its own. `storeRefused` tells the store's refusal
/// from the controller's.
template<class Rule, class Send, class Store>
ChangeResult SwitchStoredRule(const Rule& wanted, Send&& send, Store&& store)
{
    return CarryChange([&](ControllerRollback& rollback, ChangeResult& result) {
        bool taken = false;
        const bool done = SendThenStore(rollback, wanted, send, store, &taken);
        result.storeRefused = taken && !done;
        return done;
    });
}

/// What a delete of several rules did: `done` once every controller and the store dropped them all.
struct SeveralDeleted : ChangeResult
{
    bool anyRemoved = false; ///< The store dropped one at least.
    /// Where the delete stopped: the index of the key whose rule stayed, when the deleting tells one.
    std::optional<std::size_t> stayed;
    bool offline = false; ///< That rule stayed because its controller was offline, which was sent nothing.
};

/// Deletes the rules one after another, each a change of its own, and stops at the first that stays: `deleteOne`
/// answers true once it has gone from the store, and names its ways back in the rollback. Given a third argument, a
/// `bool&`, it may set it to say that it was sent nothing because its controller is offline.
template<class Key, class DeleteOne>
SeveralDeleted DeleteInTurn(const std::vector<Key>& keys, DeleteOne&& deleteOne)
{
    SeveralDeleted deleted;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        bool offline = false;
        const ChangeResult one = CarryChange([&](ControllerRollback& rollback) -> bool {
            if constexpr (std::is_invocable_v<DeleteOne&, const Key&, ControllerRollback&, bool&>)
                return std::invoke(deleteOne, keys[index], rollback, offline);
            else
                return std::invoke(deleteOne, keys[index], rollback);
        });
        AddDiffering(deleted.differing, one.differing);
        if (!one.done) {
            deleted.stayed = index;
            deleted.offline = offline;
            return deleted;
        }
        deleted.anyRemoved = true;
    }
    deleted.done = true;
    return deleted;
}
