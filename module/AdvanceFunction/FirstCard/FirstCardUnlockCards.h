#pragma once

#include "AdvanceFunction/RuleCardPage.h"

class FirstCardUnlockGraphicsCard final : public RuleCard<FirstCardUnlockGraphicsCard, AcsFirstEnterCard_t>
{
    Q_OBJECT

public:
    FirstCardUnlockGraphicsCard(const AcsFirstEnterCard_t& rule, QGraphicsItem* parent);

signals:
    void SgnSetSelectedChanged(const Tolvane::AcsFirstEnterCard_t& rule);
    void SgnDeleteItem(const Tolvane::AcsFirstEnterCard_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsFirstEnterCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsFirstEnterCard_t& rule);
};

class FirstCardUnlockGraphicsScene final : public QGraphicsScene
{
    Q_OBJECT
};

class FirstCardUnlockGraphicsView final
    : public RuleGrid<FirstCardUnlockGraphicsView, FirstCardUnlockGraphicsCard, FirstCardUnlockGraphicsScene>
{
    Q_OBJECT

public:
    using RuleGrid::RuleGrid;

signals:
    void SgnDeleteItem(const Tolvane::AcsFirstEnterCard_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsFirstEnterCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsFirstEnterCard_t& rule);
    void SgnUpdateSelectedState(const Tolvane::AcsFirstEnterCard_t& rule);
};

class FirstCardUnlockCardView final : public RuleCardPage<FirstCardUnlockCardView, FirstCardUnlockGraphicsView>
{
    Q_OBJECT

public:
    using RuleCardPage::RuleCardPage;

signals:
    void SgnDeleteItem(const Tolvane::AcsFirstEnterCard_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsFirstEnterCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsFirstEnterCard_t& rule);
};
