#pragma once

#include "records/Rules.h"

#include <QByteArray>

#include <optional>

// A rule as a change sent it, written down so that a start after a crash can take the change back. The bytes are kept
// in the store: a new field goes at the end, and an older record leaves it as the default record has it.

QByteArray RuleBytes(const AcsAntiPassBack_t& rule);
QByteArray RuleBytes(const AcsMultiDoorLock_t& rule);
QByteArray RuleBytes(const AcsFirstEnterCard_t& rule);
QByteArray RuleBytes(const AcsMultiCard_t& rule);

/// Nothing when the bytes are not a whole rule of the kind.
template<class Rule>
std::optional<Rule> RuleFromBytes(const QByteArray& bytes);
