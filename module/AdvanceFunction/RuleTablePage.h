#pragma once

#include "RuleKind.h"
#include "RuleTable.h"

/// A table and nothing else: the page around it has the pager.
class RuleTableFrame : public QWidget
{
    Q_OBJECT

public:
    explicit RuleTableFrame(QWidget* parent);

    KvGUI::KvTableView* GetView() const { return m_view; }

private:
    KvGUI::KvTableView* m_view;
};

/// Names in the client's log a rule that is taken out of the store because its controller or door is gone.
void LogDroppedRule(const char* page, const QString& key, int64_t deviceId);

/// The table page of one kind of rule. `Derived` declares the signals SgnDeleteItem(rule, key), SgnModifyItem(rule) and
/// SgnEnableItem(rule). They carry copies, so that a receiver may reload the table.
template<class Derived, class RuleType, class Frame = RuleTableFrame>
class RuleTablePage : public Frame
{
public:
    using Rule = RuleType;

    void SetData(std::vector<Rule> rules)
    {
        m_table.Clear();
        m_rules.clear();
        for (Rule& rule : rules) {
            if (FillDisplayNames(rule))
                InsertTableRow(rule);
            else
                DiscardOrphan(rule);
        }
        m_table.ResetColumnWidths();
    }

    /// In row order.
    std::vector<RuleKey<Rule>> GetCheckedIDs() const
    {
        std::vector<RuleKey<Rule>> keys;
        for (size_t row = 0; row < m_rules.size(); ++row) {
            if (m_table.IsChecked(row))
                keys.push_back(KeyOf(m_rules[row]));
        }
        return keys;
    }

protected:
    RuleTablePage(std::vector<RuleTable::Column> columns, QWidget* parent)
        : Frame(parent)
        , m_table(Frame::GetView(), std::move(columns))
    {
        this->setObjectName(Derived::staticMetaObject.className());
        ApplyClassStyleSheet(this, Derived::staticMetaObject, RuleKind<Rule>::Folder);

        QObject::connect(&m_table, &RuleTable::SignalSwitchClicked, this,
                         [this](int row, bool on) { emit Self()->SgnEnableItem(Switched(m_rules[row], on)); });
        QObject::connect(&m_table, &RuleTable::SignalEditClicked, this,
                         [this](int row) { emit Self()->SgnModifyItem(Rule(m_rules[row])); });
        QObject::connect(&m_table, &RuleTable::SignalDeleteClicked, this,
                         [this](int row) { emit Self()->SgnDeleteItem(Rule(m_rules[row]), KeyOf(m_rules[row])); });
    }

    /// False when the rule's controller or door is gone.
    virtual bool FillDisplayNames(Rule& rule) const = 0;
    /// For a rule that gets no row because FillDisplayNames() answered false.
    virtual void DiscardOrphan(const Rule& rule) = 0;
    /// The cells between the check box and the controls.
    virtual QList<QStandardItem*> MakeCells(const Rule& rule) const = 0;

    RuleTable& Table() { return m_table; }

    void resizeEvent(QResizeEvent* /*event*/) override { m_table.ResetColumnWidths(); }

private:
    Derived* Self() { return static_cast<Derived*>(this); }

    void InsertTableRow(const Rule& rule)
    {
        m_rules.push_back(rule);
        m_table.AppendRow(QVariant(KeyOf(rule)).toString(), MakeCells(rule), rule.*RuleKind<Rule>::Enabled);
    }

    RuleTable m_table;
    std::vector<Rule> m_rules; ///< One for each row of the model.
};
