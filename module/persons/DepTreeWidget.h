#pragma once

#include "records/UserDataManager.h"

#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <memory>

class QStandardItem;

namespace Ui {
class DepTreeWidget;
}

namespace Plumwick {
class QoAddGroup;
}

namespace VornModel {
class DepTreeModel;
class DepTreeProxyModel;
} // namespace VornModel

namespace OstrelUI {

class TreeItemDelegate;

/// The client's departments as a tree, with a search bar and a menu that adds, renames and deletes them.
///
/// A change made elsewhere rebuilds the tree, also under an open menu, question or dialog; so whatever waits for the
/// operator remembers a department by its id, never by its item.
class DepTreeWidget : public QWidget
{
    Q_OBJECT

public:
    enum TreeType { NamesWithCounts = 0, BareNames = 1 };

    explicit DepTreeWidget(QWidget* parent = nullptr);
    ~DepTreeWidget() override;

    /// The tree is empty until this is called.
    void SetUserManager(VornModel::ACSUserDataManager* manager, int treeType);
    /// Only a tree that shows persons has boxes to check.
    void SetCheckable(bool checkable);
    void EnablePersonShow(bool show);

    /// Empty when no department is current.
    QString GetCurrentDepartmentPath();
    /// Emits nothing. An unknown id leaves no department current.
    void SetCurrentDepartment(ulong departmentId);
    void ResetCurrentIndex();

    bool m_bEditable = true;
    /// Takes effect with the next rebuild.
    bool m_bShowSearchBar = true;

public slots:
    void OnDepPersonChange(ulong uDepID);

signals:
    /// For a click, and after a deletion for the department that is current then; 0 for none.
    void sgnClickDepItem(ulong uDepID);
    /// After a rename: the record as the menu found it, and as it was just before the change.
    void sgnUpdateDep(VornModel::Department_NodeInfo_t remembered, VornModel::Department_NodeInfo_t before);
    void sgnDoubleClickDepItem(QString strCurDep); ///< Never emitted.
    void SignalUpdatePersonSize(ulong iPersonSize);
    void SignalClicked(QModelIndex iIndex, int iMouseButton);
    void SignalDblClicked(QModelIndex iIndex);           ///< Never emitted.
    void SignalChecked(QModelIndex iIndex, bool bCheck); ///< Never emitted.

private slots:
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    void OnChecked(const QModelIndex& iIndex, bool bChecked);
    void OnClickDepartmentTreeSeartchBtn(QString& strKeyword);
    void OnClickClearTreeSeartchBtn();
    void OnItemExpanded(const QStandardItem* item);
    void InitDepTree();

    void OnAddDepartment(ulong parentId);
    void OnNewDepartment(qlonglong iParentID, const QString& strName);
    void OnEditingFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void OnEditorClosed();
    void AddTextNotification(const QString& strMsg);

private:
    void SetUpView();
    void ConnectManager();
    void DisconnectManager();
    void RefreshChildrenText(QStandardItem* item);
    void ReportPersonSize();
    /// Invalid for no item, and for one that the search hides.
    QModelIndex ViewIndex(const QStandardItem* item) const;
    /// An empty record when there is no such department.
    VornModel::_DepartmentnodeInfo Department(ulong departmentId) const;

    void SetUpAddDialog();
    void ShowMenu(ulong departmentId);
    void StartRename(ulong departmentId);
    /// Tells the operator why not.
    bool MayRename(const VornModel::_DepartmentnodeInfo& department, const QString& name);
    void DeleteDepartment(ulong departmentId);
    /// Makes a change through the model, which updates its own items: the manager's signal must not rebuild the tree.
    bool ChangeInPlace(const std::function<bool()>& change);

    std::unique_ptr<Ui::DepTreeWidget> m_ui;
    VornModel::DepTreeModel* m_pDepTreeModel;
    VornModel::DepTreeProxyModel* m_pDepProxyModel;
    TreeItemDelegate* m_pItemDelegate;
    Plumwick::QoAddGroup* m_pAddGroupDlg;
    VornModel::ACSUserDataManager* m_pUserManager = nullptr;
    VornModel::_DepartmentnodeInfo m_stuCurDep;
    /// The department whose text has lost its count for the editor's sake.
    ulong m_editedId = 0;
    /// Set when an edit ends without a rename, to swallow the click that may have ended it.
    int m_searchBarGap = 0; ///< The form's, above the search bar.
    bool m_bSkipNext = false;
};

} // namespace OstrelUI
