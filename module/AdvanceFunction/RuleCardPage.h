#pragma once

#include "RuleGrid.h"

#include <memory>

namespace Ui {
class RuleCardPage;
}

/// A "Select All" box above a grid of cards.
class RuleCardPageBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor clrDivide MEMBER(m_colors.divide))
    Q_PROPERTY(QColor clrBorderSelect MEMBER(m_colors.borderSelect))
    Q_PROPERTY(QColor clrBorderHover MEMBER(m_colors.borderHover))
    Q_PROPERTY(QColor clrText MEMBER(m_colors.text))
    Q_PROPERTY(QColor clrBorderNormal MEMBER(m_colors.borderNormal))
    Q_PROPERTY(QColor clrTitleText MEMBER(m_colors.titleText))
    Q_PROPERTY(QColor clrBackgroundTop MEMBER(m_colors.backgroundTop))
    Q_PROPERTY(QColor clrBackgroundBtm MEMBER(m_colors.backgroundBottom))

public:
    ~RuleCardPageBase() override;

    /// Those of the next cards.
    CardColors& Colors() { return m_colors; }

protected:
    /// Takes the grid over. The box speaks in the translation context of `kind`.
    RuleCardPageBase(const QMetaObject& kind, RuleGridBase* grid, QWidget* parent);

    RuleGridBase* BaseGrid() const { return m_grid; }
    void PrepareForNewCards();

private slots:
    void OnBtnAllChecked();
    void OnCheckItemSelected();

private:
    virtual int SelectedCount() const = 0;

    std::unique_ptr<Ui::RuleCardPage> m_ui;
    RuleGridBase* m_grid;
    CardColors m_colors;
};

/// The card page of one kind of rule. `Derived` declares the signals SgnDeleteItem(rule, key), SgnModifyItem(rule) and
/// SgnEnableItem(rule).
template<class Derived, class Grid>
class RuleCardPage : public RuleCardPageBase
{
public:
    using Rule = typename Grid::Rule;

    explicit RuleCardPage(QWidget* parent = nullptr, const QMetaObject& kind = Derived::staticMetaObject)
        : RuleCardPageBase(kind, new Grid, parent)
    {
        RelayRuleActions<Derived>(GetGrid(), this);
        ApplyClassStyleSheet(this, Derived::staticMetaObject, RuleKind<Rule>::CardPageFolder);
    }

    Grid* GetGrid() const { return static_cast<Grid*>(BaseGrid()); }

    void SetData(std::vector<Rule> rules)
    {
        PrepareForNewCards();
        GetGrid()->SetData(std::move(rules));
    }

    /// In the order of the page.
    std::vector<RuleKey<Rule>> GetSelectedIDs() const
    {
        std::vector<RuleKey<Rule>> keys;
        for (const Rule& rule : GetGrid()->GetSelectedItems())
            keys.push_back(KeyOf(rule));
        return keys;
    }

private:
    int SelectedCount() const override { return static_cast<int>(GetSelectedIDs().size()); }
};
