#pragma once

#include "records/Rules.h"

#include <QByteArray>

#include <optional>

// A rule as a change sent it, written down so that a start after a crash can take the change back. The bytes are a
// record of WayBackRecord.h, kept in the store: a change of a rule's fields raises its version.

QByteArray RuleBytes(const AcsAntiPassBack_t& rule);
QByteArray RuleBytes(const AcsMultiDoorLock_t& rule);
QByteArray RuleBytes(const AcsFirstEnterCard_t& rule);
QByteArray RuleBytes(const AcsMultiCard_t& rule);

/// Nothing when the bytes are not a whole rule of the kind. Reads the unmarked records too, from before
/// version 1 of the journal's format.
template<class Rule>
std::optional<Rule> RuleFromBytes(const QByteArray& bytes);
