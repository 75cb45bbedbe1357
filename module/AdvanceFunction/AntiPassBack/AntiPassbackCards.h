/*
 * Binds the generic card, grid and page templates to anti-passback rules. As moc does not support
 * signals in class templates, each concrete class declares its own, and a request to delete,
 * modify or enable a rule has the same signal name on the card, the grid and the page.
 */
#pragma once

#include "AdvanceFunction/RuleCardPage.h"

class AntiPassbackGraphicsWidget final : public RuleCard<AntiPassbackGraphicsWidget, AcsAntiPassBack_t>
{
    Q_OBJECT

public:
    AntiPassbackGraphicsWidget(const AcsAntiPassBack_t& rule, QGraphicsItem* parent);

signals:
    /* moc keeps argument types as they are spelled, so the namespace matters to string-based
       connections. */
    void SgnSetSelectedChanged(const Tolvane::AcsAntiPassBack_t& rule);
    void SgnDeleteItem(const Tolvane::AcsAntiPassBack_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsAntiPassBack_t& rule);
    void SgnEnableItem(const Tolvane::AcsAntiPassBack_t& rule);
};

/* Adds only a meta-object of its own to QGraphicsScene. */
class AntiPassbackListScene final : public QGraphicsScene
{
    Q_OBJECT
};

class AntiPassbackListsView final
    : public RuleGrid<AntiPassbackListsView, AntiPassbackGraphicsWidget, AntiPassbackListScene>
{
    Q_OBJECT

public:
    using RuleGrid::RuleGrid;

signals:
    void SgnDeleteItem(const Tolvane::AcsAntiPassBack_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsAntiPassBack_t& rule);
    void SgnEnableItem(const Tolvane::AcsAntiPassBack_t& rule);
    void SgnUpdateSelectedState(const Tolvane::AcsAntiPassBack_t& rule);
};

class AntiPassbackCardView final : public RuleCardPage<AntiPassbackCardView, AntiPassbackListsView>
{
    Q_OBJECT

public:
    explicit AntiPassbackCardView(QWidget* parent);

signals:
    void SgnDeleteItem(const Tolvane::AcsAntiPassBack_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsAntiPassBack_t& rule);
    void SgnEnableItem(const Tolvane::AcsAntiPassBack_t& rule);
};
