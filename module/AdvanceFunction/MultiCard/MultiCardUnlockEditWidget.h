#pragma once

#include "ChosenGroups.h"
#include "kit/KvDialog.h"

#include <memory>

class EmptyListNote;
class MultiCardSaving;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class MultiCardUnlockEditWidget;
}

/// Adds or edits one multi-card rule: its door, and up to four user groups in order. The page saves it.
class MultiCardUnlockEditWidget : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    /// Saves through its parent, the multi-card page; with another parent it saves nothing.
    explicit MultiCardUnlockEditWidget(QWidget* parent);
    ~MultiCardUnlockEditWidget() override;

    /// The mode is an OperatorRight_e; null stands for an empty rule. False means that the dialog must not be shown,
    /// and the operator has been told why.
    [[nodiscard]] bool SetMultiCard(const AcsMultiCard_t* rule, int mode);

protected:
    void mousePressEvent(QMouseEvent* event) override;

protected slots:
    void OnCloseBtmClicked() override;

private slots:
    void OnOKBtnClicked();
    void OnBtnCancelClicked();
    void OnBtnSearchClicked(QString& strSearchText);
    void OnClearClicked();
    void OnDeleteClicked(uint32_t groupId);
    void OnUnSelectTableItemChanged(QStandardItem* item);
    void OnSeletedDoorNode(int64_t UniqueID);

private:
    bool IsAdding() const { return m_mode == Tolvane::OperatorAdd; }
    void ListGroups(const QString& keyword);
    void EnableGroupList(bool enable);
    ChosenGroup ListedGroup(int row) const;
    /// False when the group is refused, and the operator has been told why.
    bool Choose(const ChosenGroup& group);
    void ClearChoice();
    void SyncCheckMarks();
    void ShowChoiceState();
    /// What keeps the input from being saved; empty when nothing does.
    QString Objection() const;

    std::unique_ptr<Ui::MultiCardUnlockEditWidget> m_ui;
    MultiCardSaving* m_page;
    QStandardItemModel* m_listedGroups;
    EmptyListNote* m_chosenNote;
    int m_mode = Tolvane::OperatorAdd;
    AcsMultiCard_t m_rule;
    int64_t m_doorId = 0;
};
