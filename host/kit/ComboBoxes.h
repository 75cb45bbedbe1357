#pragma once

#include <QComboBox>
#include <QPointer>

namespace KvGUI {

/// "Editable" means that the program can show a text of its own in it. The operator can only choose, and nothing is
/// ever inserted as a new item.
class KvComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KvComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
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

    void showPopup() override;
    void hidePopup() override;

private:
    QPointer<KvComboBoxPopupContainer> m_container;
};

} // namespace KvGUI

namespace Plumwick {

/// Reports presses, so that an owner can drop down a popup of its own from a box without items.
class QoComboBox : public KvGUI::KvComboBox
{
    Q_OBJECT

public:
    explicit QoComboBox(QWidget* parent = nullptr);

    /// Without items, the keys that drop a list down count as a press.
    void showPopup() override;

signals:
    /// Once for each press, on the text or on the arrow.
    void SignalMousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace Plumwick
