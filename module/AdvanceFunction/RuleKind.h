#pragma once

#include "changes/RuleRecord.h"
#include "common/Styling.h"

// What lets one card, grid, table and page serve the four kinds of rules, whose records name things differently.

template<class Rule>
struct RuleKind;

template<>
struct RuleKind<AcsAntiPassBack_t> : RuleRecord<AcsAntiPassBack_t>
{
    static constexpr auto Folder = SkinFolder::Rules;
    static constexpr auto CardPageFolder = SkinFolder::Rules;
};

template<>
struct RuleKind<AcsMultiDoorLock_t> : RuleRecord<AcsMultiDoorLock_t>
{
    static constexpr auto Folder = SkinFolder::InterDoorLock;
    static constexpr auto CardPageFolder = SkinFolder::InterDoorLockCards;
};

template<>
struct RuleKind<AcsFirstEnterCard_t> : RuleRecord<AcsFirstEnterCard_t>
{
    static constexpr auto Folder = SkinFolder::FirstCard;
    static constexpr auto CardPageFolder = SkinFolder::FirstCard;
};

template<>
struct RuleKind<AcsMultiCard_t> : RuleRecord<AcsMultiCard_t>
{
    static constexpr auto Folder = SkinFolder::MultiCard;
    static constexpr auto CardPageFolder = SkinFolder::MultiCard;
};

/// A text that the kinds have in common, marked with the context "RulePages". A translation in the context of the
/// class that shows it comes first.
QString KindText(const QMetaObject& shownBy, const char* source);

/// Applies the style sheet that is named after the class, on top of one that the kinds share.
void ApplyClassStyleSheet(QWidget* widget, const QMetaObject& type, const char* folder, const QString& sharedFile = {});
