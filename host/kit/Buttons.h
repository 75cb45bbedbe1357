#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// The kit's buttons differ from Qt's in what the skin makes of their class names.

namespace KvGUI {

/// Wide enough that the buttons at the foot of a form match, whatever their texts.
class KvFormButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
};

/// The main action of a form.
class KvPushButton : public KvFormButton
{
    Q_OBJECT

public:
    using KvFormButton::KvFormButton;
};

/// A lesser action beside the main one.
class KvSubPushButton : public KvFormButton
{
    Q_OBJECT

public:
    using KvFormButton::KvFormButton;
};

class KvCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
};

class KvRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;
};

} // namespace KvGUI

namespace Plumwick {

/// The one important action of a page.
class KvImpPushButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

} // namespace Plumwick

/// A button that is nothing but a picture.
class PixmapButtonEx : public QPushButton
{
    Q_OBJECT

public:
    explicit PixmapButtonEx(QWidget* parent = nullptr);

    /// A null picture falls back to the normal one.
    void load(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed, const QPixmap& disabled,
              const QPixmap& checked);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& CurrentPicture() const;

    QPixmap m_normal;
    QPixmap m_hovered;
    QPixmap m_pressed;
    QPixmap m_disabled;
    QPixmap m_checked;
};
