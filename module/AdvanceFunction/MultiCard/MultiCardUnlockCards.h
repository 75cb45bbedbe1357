/*
 * Declares the card display of multi-card rules in layers: a card for one rule, a grid that shows
 * the cards in a scene, and the page around the grid. The behaviour comes from shared templates
 * that receive these classes as arguments. The classes themselves mainly declare the signals,
 * because Qt's moc does not support Q_OBJECT in a class template. Delete, modify and enable have
 * the same parameters in each layer.
 */
#pragma once

#include "AdvanceFunction/RuleCardPage.h"

class MultiCardUnlockGraphicsCard final : public RuleCard<MultiCardUnlockGraphicsCard, AcsMultiCard_t>
{
    Q_OBJECT

public:
    MultiCardUnlockGraphicsCard(const AcsMultiCard_t& rule, QGraphicsItem* parent);

signals:
    void SgnSetSelectedChanged(const Tolvane::AcsMultiCard_t& rule);
    void SgnDeleteItem(const Tolvane::AcsMultiCard_t& rule, const QString& key);
    void SgnModifyItem(const Tolvane::AcsMultiCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiCard_t& rule);
};

class MultiCardUnlockGraphicsScene final : public QGraphicsScene
{
    Q_OBJECT
};

class MultiCardUnlockGraphicsView final
    : public RuleGrid<MultiCardUnlockGraphicsView, MultiCardUnlockGraphicsCard, MultiCardUnlockGraphicsScene>
{
    Q_OBJECT

public:
    using RuleGrid::RuleGrid;

signals:
    void SgnDeleteItem(const Tolvane::AcsMultiCard_t& rule, const QString& key);
    void SgnModifyItem(const Tolvane::AcsMultiCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiCard_t& rule);
    /* The grid's counterpart of the card's SgnSetSelectedChanged; the page class below declares no
       selection signal of its own. */
    void SgnUpdateSelectedState(const Tolvane::AcsMultiCard_t& rule);
};

class MultiCardUnlockCardView final : public RuleCardPage<MultiCardUnlockCardView, MultiCardUnlockGraphicsView>
{
    Q_OBJECT

public:
    using RuleCardPage::RuleCardPage;

signals:
    void SgnDeleteItem(const Tolvane::AcsMultiCard_t& rule, const QString& key);
    void SgnModifyItem(const Tolvane::AcsMultiCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiCard_t& rule);
};
