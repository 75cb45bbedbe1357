/*
 * Turns an event into a row of table items, and a row back into the details of its event. Beside
 * the shown texts, the items carry raw values under two extra roles, which MakeEventRow() writes
 * and DetailOfRow() reads, so a column and role changed in one must change in the other. The
 * delegate paints the selection itself, so that the colour set on the items stays visible.
 */
#include "EventRows.h"

#include "EventVocabulary.h"
#include "changes/Services.h"

#include <QPainter>
#include <QStandardItem>

namespace {

// What these roles hold depends on the column: under Operation they are the picture's path and the
// remark, under Time the device ID and strTimeEx.
constexpr int ValueRole = Qt::UserRole;
constexpr int SecondValueRole = Qt::UserRole + 1;

constexpr QRgb AlarmColour = qRgb(255, 110, 110); // A purer red is too dark to read on the table.
constexpr QRgb NormalColour = qRgb(255, 255, 255);
constexpr QRgb UnnormalColour = qRgb(202, 152, 2);
constexpr QRgb HighlightColour = qRgb(35, 38, 42);

QColor ColourOf(int category)
{
    if (category == EventCategory::Normal)
        return NormalColour;
    // A category other than the two named ones gets the alarm colour.
    return category == EventCategory::Unnormal ? UnnormalColour : AlarmColour;
}

} // namespace

QList<QStandardItem*> MakeEventRow(const EventLogInfo_t& event, const QString& picturePath)
{
    int category = EventCategory::Alarm;
    // The texts stand in the order of EventColumn, up to the one before Operation. A new column
    // needs its text at the same place, or all later ones shift.
    const QString texts[EventColumn::Operation] = {
        QString::fromStdString(event.strTime),
        QString::fromStdString(event.strPersonID),
        QString::fromStdString(event.strPersonName),
        Services::Users().GetShowCardNumber(QString::fromStdString(event.strCardNo)),
        QString::fromStdString(event.strDeviceName),
        QString::fromStdString(event.strDoorName),
        EventVocabulary::GetEventName(event.nEventCode, category),
        EventVocabulary::GetVerifyStyleName(event.nVerifyStyle),
        EventVocabulary::GetInOutName(event.nInOut),
        QString::fromStdString(event.strRemark),
    };

    // Only now is the category known: GetEventName() sets it while the texts above are built.
    const QBrush colour(ColourOf(category));
    // The items have no owner yet; the caller has to give the row to a model or delete them.
    QList<QStandardItem*> row;
    for (const QString& text : texts) {
        row << new QStandardItem(text);
        row.last()->setForeground(colour);
    }
    // Operation shows no text, but it needs an item, since its roles are set below.
    row << new QStandardItem;

    // The values sit where there is room, not where they belong by meaning: the device ID under
    // Time, the door number under PersonId.
    row[EventColumn::Time]->setData(qulonglong(event.nDeviceID), ValueRole);
    row[EventColumn::Time]->setData(QString::fromStdString(event.strTimeEx), SecondValueRole);
    row[EventColumn::PersonId]->setData(qlonglong(event.nDoorNo), ValueRole);
    row[EventColumn::Event]->setData(qlonglong(event.nEventCode), ValueRole);
    row[EventColumn::VerifyStyle]->setData(event.nVerifyStyle, ValueRole);
    row[EventColumn::InOut]->setData(event.nInOut, ValueRole);
    row[EventColumn::Operation]->setData(picturePath, ValueRole);
    row[EventColumn::Operation]->setData(texts[EventColumn::Remarks], SecondValueRole);
    return row;
}

EventDetailInfo_t DetailOfRow(const QAbstractItemModel& model, int row)
{
    const auto text = [&](int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role).toString();
    };

    EventDetailInfo_t detail;
    detail.time = text(EventColumn::Time);
    // A controller "Gate" and a door "North" give "Gate_North".
    detail.source = text(EventColumn::Controller) + '_' + text(EventColumn::Door);
    // The name is looked up again from the stored code, not taken from the cell's text.
    detail.event = EventVocabulary::GetEventName(model.index(row, EventColumn::Event).data(ValueRole).toInt());
    detail.remark = text(EventColumn::Operation, SecondValueRole);
    detail.personId = text(EventColumn::PersonId);
    // The cell holds the number in its shown form, so it is turned back into the actual one.
    // Without a person the card number is left unset.
    if (!detail.personId.isEmpty())
        detail.cardNumber = Services::Users().GetActualCardNumber(text(EventColumn::Card));
    detail.picturePath = text(EventColumn::Operation, ValueRole);
    return detail;
}

void clsLogListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem changed = option;
    if (option.state.testFlag(QStyle::State_Selected)) {
        // A style sheet's colours for a selection beat the palette's, so the base must not know that there is one.
        painter->fillRect(option.rect, HighlightColour);
        // Hovering goes too, since its style could cover the fill just painted. The fill has to
        // come before the base paints the text.
        changed.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
        changed.features.setFlag(QStyleOptionViewItem::Alternate, false);
    }
    KvBaseViewItemDelegate::paint(painter, changed, index);
}
