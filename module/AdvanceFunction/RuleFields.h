#pragma once

#include <cstdint>

class QComboBox;
class QLineEdit;
class QTextEdit;

// The fields that the rule editors have in common.

/// Keeps the characters that a rule's name cannot have out of it, and cuts both texts to their byte budgets.
void LimitRuleTexts(QLineEdit* name, QTextEdit* remark);

/// Offers every time template, with its id as item data. The first is chosen when none has the id.
void FillTemplateCombo(QComboBox* combo, uint32_t chosenId);
