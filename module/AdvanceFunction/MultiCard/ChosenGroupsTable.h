#pragma once

#include "ChosenGroups.h"
#include "kit/ItemViews.h"

namespace KvGUI {
class KvSpinBox;
}

/// The groups of the multi-card rule in the editor: the operator orders them here, and sets their valid counts and
/// open methods.
///
/// The rows only picture the list of groups. Whenever groups come, go or move, all rows are made anew and the count
/// editor is closed, so that no control can outlive the row that it stood for.
class ChosenGroupsTable : public KvGUI::KvTableView
{
    Q_OBJECT

public:
    enum Column { NameColumn, MembersColumn, ValidCountColumn, OpenMethodColumn, OperationColumn, ColumnCount };

    explicit ChosenGroupsTable(QWidget* parent = nullptr);

    const ChosenGroups& GetGroups() const { return m_groups; }
    void SetGroups(ChosenGroups groups);
    bool Contains(uint32_t groupId) const;
    void Remove(uint32_t groupId);
    void CloseCountEditor();

signals:
    void SignalSelectedUsersClicked(QModelIndex index);
    void SignalDeleteClicked(uint32_t groupId);

protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private slots:
    void OnTableItemBtnClicked();
    void OnSelectedUsersClicked(const QModelIndex& index);
    void OnSelectedUsersValidCountChange(int iValue);

private:
    void AppendRow(const ChosenGroup& group);
    QWidget* MakeOpenMethodBox(int row);
    QWidget* MakeOperationCell();
    void PlaceCountEditor();

    ChosenGroups m_groups;
    QStandardItemModel* m_model;
    KvGUI::KvSpinBox* m_countEditor;
    int m_editingRow = -1;
};
