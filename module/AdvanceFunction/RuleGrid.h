#pragma once

#include "RuleCard.h"

#include <QGraphicsView>

/// Lays cards out in rows. Every layout makes new cards, and records for which the scene has no room get none.
class RuleGridBase : public QGraphicsView
{
    Q_OBJECT

public:
    /// For the cards of the next layout.
    void SetColors(const CardColors& colors) { m_colors = colors; }
    /// A fixed scene has room for a whole page of cards, whatever the size of the view.
    void SetFixedSceneRect(bool fixed);
    void Refresh();

    /// Takes a Qt::CheckState; the partial one changes nothing.
    void SelectAll(int state);
    virtual int GetCount() const = 0;
    /// In the order of their records.
    const std::vector<RuleCardBase*>& GetCards() const { return m_cards; }

signals:
    void SgnCheckItemsSelected(int iCheckNum);

protected:
    /// Takes the scene over.
    RuleGridBase(QGraphicsScene* scene, QWidget* parent);

    virtual RuleCardBase* CreateCard(int index) = 0;

    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

protected slots:
    void OnSceneRectChanged(const QRectF& rect);

private:
    void UpdateSceneRect();
    void ClearScene();
    void ReleaseRetiredCards();

    std::vector<RuleCardBase*> m_cards;
    std::vector<RuleCardBase*> m_retiredCards;
    int m_eventDepth = 0;
    bool m_fixedSceneRect = false;
    CardColors m_colors;
};

/// Makes `target`, an object that is or will be a `Target`, repeat the three actions that `source` reports.
template<class Target, class Source, class Base>
void RelayRuleActions(Source* source, Base* target)
{
    using Rule = typename Source::Rule;
    const auto to = [target] { return static_cast<Target*>(target); };
    QObject::connect(source, &Source::SgnDeleteItem, target,
                     [to](const Rule& rule) { emit to()->SgnDeleteItem(rule, KeyOf(rule)); });
    QObject::connect(source, &Source::SgnModifyItem, target,
                     [to](const Rule& rule) { emit to()->SgnModifyItem(rule); });
    QObject::connect(source, &Source::SgnEnableItem, target,
                     [to](const Rule& rule) { emit to()->SgnEnableItem(rule); });
}

/// The grid of one kind of rule. `Derived` declares the signals SgnDeleteItem(rule, key), SgnModifyItem(rule),
/// SgnEnableItem(rule) and SgnUpdateSelectedState(rule).
template<class Derived, class Card, class Scene>
class RuleGrid : public RuleGridBase
{
public:
    using Rule = typename Card::Rule;

    explicit RuleGrid(QWidget* parent = nullptr)
        : RuleGridBase(new Scene, parent)
    {
        ApplyClassStyleSheet(this, Derived::staticMetaObject, RuleKind<Rule>::Folder);
    }

    void SetData(std::vector<Rule> rules)
    {
        m_rules = std::move(rules);
        Refresh();
    }

    int GetCount() const override { return static_cast<int>(m_rules.size()); }

    std::vector<Rule> GetSelectedItems() const
    {
        std::vector<Rule> selected;
        std::copy_if(m_rules.begin(), m_rules.end(), std::back_inserter(selected), std::mem_fn(Selected));
        return selected;
    }

protected:
    void OnSetSelectedChanged(const Rule& changed)
    {
        const auto rule = std::find_if(m_rules.begin(), m_rules.end(),
                                       [&](const Rule& candidate) { return KeyOf(candidate) == KeyOf(changed); });
        if (rule != m_rules.end()) {
            (*rule).*Selected = changed.*Selected;
            if (changed.*Selected)
                emit static_cast<Derived*>(this)->SgnUpdateSelectedState(*rule);
        }
        emit SgnCheckItemsSelected(std::count_if(m_rules.begin(), m_rules.end(), std::mem_fn(Selected)));
    }

private:
    static constexpr auto Selected = RuleKind<Rule>::Selected;

    RuleCardBase* CreateCard(int index) override
    {
        auto* card = new Card(m_rules[index], nullptr);
        connect(card, &Card::SgnSetSelectedChanged, this, &RuleGrid::OnSetSelectedChanged);
        RelayRuleActions<Derived>(card, this);
        return card;
    }

    std::vector<Rule> m_rules;
};
