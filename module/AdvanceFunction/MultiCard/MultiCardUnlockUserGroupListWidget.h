#pragma once

#include "records/Rules.h"

#include <QWidget>

#include <memory>

class EmptyListNote;
class QStandardItemModel;

namespace Ui {
class MultiCardUnlockUserGroupListWidget;
}

/// Lists, searches and deletes user groups.
class MultiCardUnlockUserGroupListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiCardUnlockUserGroupListWidget(QWidget* parent = nullptr);
    ~MultiCardUnlockUserGroupListWidget() override;

    /// Ends the search and shows every stored group.
    void ReloadGroups();
    /// False when the group stays, and the operator has been told why. The row itself remains until
    /// ShowMultiCardUserGroup(), so that the rows keep their numbers while several are deleted.
    bool DeleteGroupRow(int row);
    /// Names the rules that use the group, in a sentence; empty when none does.
    QString RulesUsing(uint32_t groupId) const;

signals:
    void SignalShowAddMultiCardUserGroup(const Tolvane::AcsMultiCardOpenDoorUserGroup_t& stuMultiCardUserGroupData,
                                         Tolvane::OperatorRight_e emOperator);

public slots:
    void ShowMultiCardUserGroup();

private slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnBtnSearchClicked(QString& strSearchText);
    void OnTableItemBtnClicked();

private:
    using Groups = std::vector<AcsMultiCardOpenDoorUserGroup_t>;

    Groups::const_iterator GroupOfRow(int row) const;
    void AskToDelete(int row, uint32_t groupId);

    std::unique_ptr<Ui::MultiCardUnlockUserGroupListWidget> m_ui;
    QStandardItemModel* m_model;
    EmptyListNote* m_listNote;
    Groups m_groups;
};
