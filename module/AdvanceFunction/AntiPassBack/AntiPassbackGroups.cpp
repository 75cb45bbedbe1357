/*
 * Shows the two sides of a route as cards, fills them with readers and collects these again in
 * card order.
 */
#include "AntiPassbackGroups.h"

#include "common/Styling.h"

#include <QLabel>

namespace {

constexpr int PermanentGroups = 2;
constexpr int MaxGroups = 16;
constexpr int TitleWidth = 100;

} // namespace

CAntiPassbackGroupCard::CAntiPassbackGroupCard(QWidget* parent)
    : GroupCard(staticMetaObject, SkinFolder::Rules, PermanentGroups, parent)
{
}

QString CAntiPassbackGroupCard::DefaultTitle() const
{
    return tr("Group");
}

void CAntiPassbackGroupCard::ShowTitle(const QString& name)
{
    // The label is cut to 100 pixels, so the tooltip carries the full name.
    TitleLabel()->setText(TitleLabel()->fontMetrics().elidedText(name, Qt::ElideRight, TitleWidth));
    TitleLabel()->setToolTip(name);
}

CAntiPassbackGroupSelectWidget::CAntiPassbackGroupSelectWidget(QWidget* parent)
    : GroupArea(staticMetaObject, SkinFolder::Rules, MaxGroups, parent)
{
    HideTitleBar();
}

void CAntiPassbackGroupSelectWidget::SetGroups(const Groups& groups)
{
    AddGroupCard(InGroupName());
    AddGroupCard(OutGroupName());
    for (int index = 0; index < qMin(groups.size(), PermanentGroups); ++index) {
        // AddReaders() is given no card, so the target is selected beforehand: groups[0] belongs
        // to the In card, groups[1] to the Out card, and further groups are ignored.
        SelectGroupCard(GetCards()[index]);
        AddReaders(groups[index]);
    }
}

GroupArea::Groups CAntiPassbackGroupSelectWidget::GetGroups() const
{
    Groups groups;
    for (const GroupCard* card : GetCards()) {
        // Empty cards are skipped, so two groups come back only when both sides have readers.
        if (card->GetReaderCount() > 0)
            groups << card->GetReaderRows();
    }
    return groups;
}

void CAntiPassbackGroupSelectWidget::SelectGroupCardByName(const QString& name)
{
    for (GroupCard* card : GetCards())
        card->SetSelected(card->GetGroupName() == name);
}
