#pragma once

#include "EventDetailInfo.h"
#include "kit/ItemViews.h"
#include "records/Events.h"

namespace EventColumn {
enum : int { Time, PersonId, Name, Card, Controller, Door, Event, VerifyStyle, InOut, Remarks, Operation, Count };
} // namespace EventColumn

/// The items of an event's row, in the colour of its category.
QList<QStandardItem*> MakeEventRow(const EventLogInfo_t& event, const QString& picturePath);
EventDetailInfo_t DetailOfRow(const QAbstractItemModel& model, int row);

/// Lets a selected row keep the colour of its category.
class clsLogListItemDelegate : public KvGUI::KvBaseViewItemDelegate
{
    Q_OBJECT

public:
    using KvBaseViewItemDelegate::KvBaseViewItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
