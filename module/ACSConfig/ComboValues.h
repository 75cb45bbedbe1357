#pragma once

#include <QComboBox>

// A controller can hold a value that a list does not offer. The list then has no current item, and the value goes
// back as it came.

/// Makes the item current; for a negative index, shows the text in place of any item. The box must be editable.
inline void SelectOrShow(QComboBox* combo, int index, const QString& text)
{
    combo->setCurrentIndex(index);
    combo->setEditText(index < 0 ? text : combo->itemText(index));
}

/// The user data of the current item, or `stored` when there is none.
inline uint32_t CurrentCode(const QComboBox* combo, uint32_t stored)
{
    return combo->currentIndex() < 0 ? stored : combo->currentData().toUInt();
}

/// Whatever the widgets around it are.
inline bool IsEnabledItself(const QWidget* widget)
{
    return widget->isEnabledTo(widget->parentWidget());
}
