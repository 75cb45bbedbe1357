/*
 * Shows one of two pixmaps and reports a click by signal. Picture, tooltip and state change
 * together in SetState(), so a click that nobody answers with that call leaves the switch as it
 * was.
 */
#include "CEnableButtonItem.h"

#include <QCoreApplication>
#include <QStyleOptionGraphicsItem>

CEnableButtonItem::CEnableButtonItem(const QPixmap& offImage, const QPixmap& onImage, QGraphicsItem* parent)
    : QGraphicsPixmapItem(offImage, parent)
    , m_offImage(offImage)
    , m_onImage(onImage)
{
    // An item that is neither selectable nor movable ignores the press, and then never sees the release.
    setFlag(ItemIsSelectable);
    // The whole rectangle takes the click, even where the pixmap is transparent.
    setShapeMode(BoundingRectShape);
    setToolTip(SwitchTip(false));
}

QString SwitchTip(bool on)
{
    return on ? QCoreApplication::translate("CEnableButtonItem", "On: the rule is in force. Click to switch it off.")
              : QCoreApplication::translate("CEnableButtonItem",
                                            "Off: the rule is not in force. Click to switch it on.");
}

void CEnableButtonItem::SetState(bool on)
{
    m_on = on;
    setPixmap(on ? m_onImage : m_offImage);
    setToolTip(SwitchTip(on));
}

void CEnableButtonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem unselected = *option;
    // The item has to be selectable, but the base class would draw a dashed outline round it once
    // selected; clearing the flag in a copy prevents that.
    unselected.state &= ~QStyle::State_Selected;
    QGraphicsPixmapItem::paint(painter, &unselected, widget);
}

void CEnableButtonItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    emit SignalClicked();
}
