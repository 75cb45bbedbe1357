#pragma once

#include "CardColors.h"
#include "RuleKind.h"

#include <QGraphicsWidget>

class CEnableButtonItem;

namespace KvGUI {
class KvCheckBoxItem;
class KvSimpleTextItem;
} // namespace KvGUI

/// Draws one rule: a title, up to two lines, a body, and below them a check box, a switch, Edit and Delete.
class RuleCardBase : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum { Type = UserType + 1 };
    static constexpr int Size = 220;

    void SetColors(const CardColors& colors);
    void SetEnableState(bool on);
    /// As if the operator had clicked the box.
    void SetChecked(bool checked) { OnCheckStateChanged(checked); }

    QString GetTitle() const;
    QStringList GetLines() const { return m_lines; }
    QString GetBody() const;
    /// The colour in which the body is drawn.
    QColor GetTextColor() const;

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void SignalItemSelected(bool bSelected);

protected:
    RuleCardBase(const QMetaObject& kind, QGraphicsItem* parent);

    void SetTitle(const QString& deviceName, const QString& name);
    /// The lines between the title and the divider.
    void SetLines(const QStringList& lines) { m_lines = lines; }
    /// The body is either a wrapped text or a list of names, one a line.
    void SetBodyText(const QString& text);
    void SetBodyNames(const QStringList& names);
    /// Draws the title and the body in the skin's warning colour, as the table draws the name of such a rule.
    void SetWarning(bool warning);

    bool IsSwitchedOn() const;
    virtual void ReportChecked(bool checked) = 0;

protected slots:
    void OnItemSelected(bool bSelected);

private slots:
    void OnCheckStateChanged(bool bChecked);
    virtual void OnBtnDeleteClicked() = 0;
    virtual void OnBtnEditCkicked() = 0;
    virtual void OnBtnEnabledClicked() = 0;

private:
    void CreateChildItems();
    void CreateTextItems();
    void AddButton(const QString& image, QPointF position, const char* toolTip, void (RuleCardBase::*slot)());
    void DrawFrame(QPainter* painter, const QStyleOptionGraphicsItem& option) const;
    void DrawBody(QPainter* painter) const;

    const QMetaObject& m_kind;
    KvGUI::KvCheckBoxItem* m_checkBox = nullptr;
    CEnableButtonItem* m_switch = nullptr;
    KvGUI::KvSimpleTextItem* m_title = nullptr;
    KvGUI::KvSimpleTextItem* m_body = nullptr;
    QStringList m_lines;
    CardColors m_colors;
    bool m_warning = false;
};

/// The card of one kind of rule. `Derived` sets the texts in its constructor, and declares the signals
/// SgnSetSelectedChanged(rule), SgnDeleteItem(rule, key), SgnModifyItem(rule) and SgnEnableItem(rule).
template<class Derived, class RuleType>
class RuleCard : public RuleCardBase
{
public:
    using Rule = RuleType;

protected:
    RuleCard(const Rule& rule, QGraphicsItem* parent)
        : RuleCardBase(Derived::staticMetaObject, parent)
        , m_rule(rule)
    {
        OnItemSelected(rule.*RuleKind<Rule>::Selected);
        SetEnableState(rule.*RuleKind<Rule>::Enabled);
    }

private:
    Derived* Self() { return static_cast<Derived*>(this); }

    void ReportChecked(bool checked) override
    {
        m_rule.*RuleKind<Rule>::Selected = checked;
        emit Self()->SgnSetSelectedChanged(m_rule);
    }

    void OnBtnDeleteClicked() override { emit Self()->SgnDeleteItem(m_rule, KeyOf(m_rule)); }
    void OnBtnEditCkicked() override { emit Self()->SgnModifyItem(m_rule); }
    /// The switch stays where it is: the page reloads once the controller has taken the change.
    void OnBtnEnabledClicked() override { emit Self()->SgnEnableItem(Switched(m_rule, !IsSwitchedOn())); }

    Rule m_rule;
};
