/*
 * Declares the card display of inter-door lock rules in three layers: a card per rule, the grid
 * view with its scene, and the page around the grid. Behaviour comes from the shared templates,
 * which each take the concrete class as an argument.
 */
#pragma once

#include "AdvanceFunction/RuleCardPage.h"

class InterDoorLockGraphicsCard final : public RuleCard<InterDoorLockGraphicsCard, AcsMultiDoorLock_t>
{
    Q_OBJECT

public:
    InterDoorLockGraphicsCard(const AcsMultiDoorLock_t& rule, QGraphicsItem* parent);

signals:
    /* The signals are declared in the concrete classes, here and below, because moc does not
       support signals in class templates. Their signatures have to stay in step across the layers. */
    void SgnSetSelectedChanged(const Tolvane::AcsMultiDoorLock_t& rule);
    void SgnDeleteItem(const Tolvane::AcsMultiDoorLock_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsMultiDoorLock_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiDoorLock_t& rule);
};

class InterDoorLockGraphicsScene final : public QGraphicsScene
{
    Q_OBJECT
};

class InterDoorLockGraphicsView final
    : public RuleGrid<InterDoorLockGraphicsView, InterDoorLockGraphicsCard, InterDoorLockGraphicsScene>
{
    Q_OBJECT

public:
    using RuleGrid::RuleGrid;

signals:
    void SgnDeleteItem(const Tolvane::AcsMultiDoorLock_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsMultiDoorLock_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiDoorLock_t& rule);
    void SgnUpdateSelectedState(const Tolvane::AcsMultiDoorLock_t& rule);
};

class InterDoorLockCardView final : public RuleCardPage<InterDoorLockCardView, InterDoorLockGraphicsView>
{
    Q_OBJECT

public:
    using RuleCardPage::RuleCardPage;

    /* Gives the checked rules under the name GetCheckedIds. */
    std::vector<uint32_t> GetCheckedIds() const { return GetSelectedIDs(); }

signals:
    void SgnDeleteItem(const Tolvane::AcsMultiDoorLock_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsMultiDoorLock_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiDoorLock_t& rule);
};
