#include "CEnableButtonItem.h"

#include <QStyleOptionGraphicsItem>

CEnableButtonItem::CEnableButtonItem(const QPixmap& offImage, const QPixmap& onImage, QGraphicsItem* parent)
    : QGraphicsPixmapItem(offImage, parent)
    , m_offImage(offImage)
    , m_onImage(onImage)
{
    // An item that is neither selectable nor movable ignores the press, and then never sees the release.
    setFlag(ItemIsSelectable);
    setShapeMode(BoundingRectShape);
}

void CEnableButtonItem::SetState(bool on)
{
    m_on = on;
    setPixmap(on ? m_onImage : m_offImage);
}

void CEnableButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem unselected = *option;
    unselected.state &= ~QStyle::State_Selected;
    QGraphicsPixmapItem::paint(painter, &unselected, widget);
}

void CEnableButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    emit SignalClicked();
}
