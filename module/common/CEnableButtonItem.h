#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>

/// The on/off switch of a rule card. A click does not move it: its card decides.
class CEnableButtonItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    CEnableButtonItem(const QPixmap& offImage, const QPixmap& onImage, QGraphicsItem* parent);

    bool GetState() const { return m_on; }
    void SetState(bool on);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SignalClicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_on = false;
    QPixmap m_offImage;
    QPixmap m_onImage;
};

/// What a rule's switch says of itself, on a card and in a table.
QString SwitchTip(bool on);
