/*
 * Fits the shared group card and group area to inter-door locks: their skin folder, the limit of
 * two cards, the card title and a toast when a door is added while no card is selected. A rule's
 * doors go in through SetGroups and come out through GetGroupRows, one list for each card in card
 * order.
 */
#include "InterDoorLockGroups.h"

#include "common/Prompts.h"
#include "common/Styling.h"

#include <QLabel>
#include <QLayout>

namespace {

constexpr int PermanentGroups = 1;
constexpr int MaxGroups = 2;

} // namespace

CInterDoorLockGroupCard::CInterDoorLockGroupCard(QWidget* parent)
    : GroupCard(staticMetaObject, SkinFolder::InterDoorLock, PermanentGroups, parent)
{
    TitleLabel()->setMinimumSize(50, 26);
    TitleLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TitleLabel()->parentWidget()->layout()->setContentsMargins(10, 0, 10, 0);
}

QString CInterDoorLockGroupCard::DefaultTitle() const
{
    return tr("InterDoorGroup");
}

void CInterDoorLockGroupCard::ShowTitle(const QString& name)
{
    TitleLabel()->setText(name);
}

CInterDoorLockGroupSelectWidget::CInterDoorLockGroupSelectWidget(QWidget* parent)
    : GroupArea(staticMetaObject, SkinFolder::InterDoorLock, MaxGroups, parent)
{
}

void CInterDoorLockGroupSelectWidget::SetGroups(const Groups& groups)
{
    for (const QVector<DoorGroupItem_t>& doors : groups.mid(0, MaxGroups)) {
        // AddReaders names no card, so each group's card has to be added just before its doors.
        AddGroupCard();
        AddReaders(doors);
    }
}

GroupArea::Groups CInterDoorLockGroupSelectWidget::GetGroupRows() const
{
    Groups groups;
    for (const GroupCard* card : GetCards())
        groups << card->GetReaderRows();
    return groups;
}

bool CInterDoorLockGroupSelectWidget::AddReader(const DoorGroupItem_t& item)
{
    if (!GetSelectedGroupCard())
        ShowToast(tr("Please Select Group or new Group!"));
    // The toast only informs: the base class still gets the item and decides the answer.
    return GroupArea::AddReader(item);
}
