#pragma once

#include <QComboBox>

namespace KvGUI {

/// "Editable" means that the program can show a text of its own in it. The operator can only choose, and nothing is
/// ever inserted as a new item.
class KvComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KvComboBox(QWidget* parent = nullptr);
};

class KvComboBoxPopupContainer : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

/// Drops down a widget in place of a list.
class KvCustomComboBox : public KvComboBox
{
    Q_OBJECT

public:
    explicit KvCustomComboBox(QWidget* parent = nullptr);

    void SetPopupContainer(KvComboBoxPopupContainer* container);
};

} // namespace KvGUI

namespace Plumwick {

/// Reports presses, so that an owner can drop down a popup of its own from a box without items.
class QoComboBox : public KvGUI::KvComboBox
{
    Q_OBJECT

public:
    explicit QoComboBox(QWidget* parent = nullptr);

signals:
    /// Once for each press, on the text or on the arrow.
    void SignalMousePress();
};

} // namespace Plumwick
