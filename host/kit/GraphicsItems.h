#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QPen>
#include <QPixmap>

#include <array>

namespace KvGUI {

/// A picture that acts as a button: a click is a press and a release within it, and does not reach its parent.
class KvClickableItem : public QGraphicsObject
{
    Q_OBJECT

public:
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    enum class State { Normal, Hovered, Pressed, Disabled };

    explicit KvClickableItem(QGraphicsItem* parent);

    virtual QPixmap Picture(State state) const = 0;
    virtual void OnClicked() = 0;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_pressed = false;
};

class KvCheckBoxItem : public KvClickableItem
{
    Q_OBJECT

public:
    explicit KvCheckBoxItem(QGraphicsItem* parent);

    bool IsChecked() const;
    /// Emits nothing.
    void SetChecked(bool checked);

signals:
    /// Only for the operator's click.
    void SignalCheckStateChanged(bool checked);

private:
    QPixmap Picture(State state) const override;
    void OnClicked() override;

    bool m_checked = false;
};

class KvIconButtonItem : public KvClickableItem
{
    Q_OBJECT

public:
    KvIconButtonItem(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed, const QPixmap& disabled,
                     QGraphicsItem* parent);

signals:
    void SignalClicked();

private:
    QPixmap Picture(State state) const override;
    void OnClicked() override;

    std::array<QPixmap, 4> m_pictures;
};

/// Plain text within a rectangle; what does not fit ends in an ellipsis.
class KvSimpleTextItem : public QGraphicsItem
{
public:
    KvSimpleTextItem(const QString& text, QGraphicsItem* parent);

    QString GetText() const;
    void SetText(const QString& text);
    void SetTextPen(const QPen& pen);
    void SetFont(const QFont& font);
    void SetRect(const QRectF& rect);
    void SetWordWrap(bool wrap);
    /// True when the rectangle shows less than the whole text.
    bool IsCut() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QStringList Lines(const QFont& font) const;

    QString m_text;
    QPen m_pen;
    QFont m_font;
    QRectF m_rect;
    bool m_wordWrap = false;
};

} // namespace KvGUI
