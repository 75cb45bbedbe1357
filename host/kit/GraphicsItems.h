#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QPen>

namespace KvGUI {

class KvCheckBoxItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit KvCheckBoxItem(QGraphicsItem* parent);

    bool IsChecked() const;
    /// Emits nothing.
    void SetChecked(bool checked);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    /// Only for the operator's click.
    void SignalCheckStateChanged(bool checked);
};

class KvIconButtonItem : public QGraphicsObject
{
    Q_OBJECT

public:
    KvIconButtonItem(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed, const QPixmap& disabled,
                     QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SignalClicked();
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

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace KvGUI
