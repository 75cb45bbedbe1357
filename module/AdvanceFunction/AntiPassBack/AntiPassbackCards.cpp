/*
 * Puts an anti-passback rule on a card and sets up the page that holds the cards; the text is
 * worked out in the card's constructor.
 */
#include "AntiPassbackCards.h"

#include "AntiPassBackInForce.h"
#include "AntiPassBackListWidget.h"
#include "changes/Lookups.h"

AntiPassbackGraphicsWidget::AntiPassbackGraphicsWidget(const AcsAntiPassBack_t& rule, QGraphicsItem* parent)
    : RuleCard(rule, parent)
{
    QStringList lines{TemplateName(rule.nTimeTemplateID)};
    if (rule.nResetTime != 0)
        lines << tr("%1 min reset").arg(rule.nResetTime);

    SetTitle(DeviceName(rule.nDeviceID), rule.strName);
    SetLines(lines);
    const std::optional<QString> followed = RuleFollowedInstead(rule);
    // An empty name in followed still means that the rule is not in force, so the test is for a
    // value, not for text; the remark then moves below the notice.
    SetBodyText(followed ? NotInForceText(DeviceName(rule.nDeviceID), *followed) + '\n' + rule.strRemark
                         : rule.strRemark);
    SetWarning(followed.has_value());
}

AntiPassbackCardView::AntiPassbackCardView(QWidget* parent)
    : RuleCardPage(parent, AntiPassBackListWidget::staticMetaObject)
{
    // The names by which a skin addresses them on this page.
    findChild<QWidget*>("widget")->setObjectName("wdgSelectAll");
    findChild<QWidget*>("m_chAll")->setObjectName("m_selectAll");
    GetGrid()->setObjectName("m_pAntiPassbackTableCard");
}
