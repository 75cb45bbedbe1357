#pragma once

#include "RulePutBack.h"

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
