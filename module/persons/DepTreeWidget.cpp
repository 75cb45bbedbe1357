/*
 * Shows the departments through a proxy that filters them for a search, and turns clicks into
 * signals according to where in the row they fall. Items belong to the source model and the view's
 * indexes to the proxy, so ViewIndex() or mapToSource() has to stand between the two. The
 * manager's signals about departments rebuild the whole tree through InitDepTree(), while a change
 * of persons only renews texts and the total.
 */
#include "DepTreeWidget.h"
#include "ui_DepTreeWidget.h"

#include "DepartmentChecks.h"
#include "TreeItemDelegate.h"
#include "common/Styling.h"
#include "kit/QoAddGroup.h"
#include "models/DepTreeProxyModel.h"

using VornModel::_DepartmentnodeInfo;
using VornModel::ACSUserDataManager;
using VornModel::DepartmentIdOf;
using VornModel::DepTreeModel;

namespace OstrelUI {

namespace {

struct Zone
{
    int left;
    int right;

    bool Contains(int x) const { return left <= x && x <= right; }
};

/// A click here is meant for the item's expand arrow.
bool IsOnArrow(int level, int x)
{
    // Both edges count: at level 2, an x of 30 lies within 22 to 40 and hits the arrow. Level 5
    // has no entry, so nothing there is taken for an arrow.
    constexpr Zone ArrowsByLevel[] = {{2, 20}, {22, 40}, {45, 60}, {64, 80}};
    return level >= 1 && level <= int(std::size(ArrowsByLevel)) && ArrowsByLevel[level - 1].Contains(x);
}

/// A click here makes the item current without choosing it.
bool IsInIndentation(int level, int x)
{
    // Level 3 gives 2 to 55, but OnClicked() tests the arrow first, so only 2 to 44 matters here.
    // Level 0 gives 2 to -5, which no x meets.
    return Zone{2, 20 * level - 5}.Contains(x);
}

} // namespace

DepTreeWidget::DepTreeWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::DepTreeWidget>())
    , m_pDepTreeModel(new DepTreeModel(this))
    , m_pDepProxyModel(new VornModel::DepTreeProxyModel(this))
    , m_pItemDelegate(new TreeItemDelegate(this))
    , m_pAddGroupDlg(new Plumwick::QoAddGroup(this))
{
    ApplyStyleSheet(this, "DepTreeWidget.css", SkinFolder::EventCenter);
    m_ui->setupUi(this);
    // Read from the form now, because InitDepTree() sets this margin to 0 while the search bar is
    // hidden.
    m_searchBarGap = m_ui->backgroundLayout->contentsMargins().top();
    m_pDepProxyModel->SetModel(m_pDepTreeModel);
    SetUpView();
    SetUpAddDialog();

    connect(m_ui->treeDepartment, &KvGUI::KvTreeView::SignalClicked, this, &DepTreeWidget::OnClicked);
    connect(m_ui->m_pSearchTreeBar, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this,
            &DepTreeWidget::OnClickDepartmentTreeSeartchBtn);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalEditFinished, this, &DepTreeWidget::OnEditingFinished);
    connect(m_pItemDelegate, &TreeItemDelegate::closeEditor, this, &DepTreeWidget::OnEditorClosed);
    connect(m_pItemDelegate, &TreeItemDelegate::SignalChecked, this, &DepTreeWidget::OnChecked);
}

DepTreeWidget::~DepTreeWidget()
{
    // An open editor commits as it loses the focus, which is after this object's members have gone.
    m_pItemDelegate->disconnect(this);
}

void DepTreeWidget::SetUserManager(ACSUserDataManager* manager, int treeType)
{
    // Must come before the pointer changes: it works on the old manager, which therefore has to be
    // still alive.
    DisconnectManager();
    m_pUserManager = manager;
    ConnectManager();

    m_pDepTreeModel->SetUserManager(manager);
    m_pDepTreeModel->SetTreeType(treeType != NamesWithCounts);
    InitDepTree();
}

void DepTreeWidget::SetCheckable(bool checkable)
{
    m_pItemDelegate->SetCheckable(checkable);
    m_ui->treeDepartment->viewport()->update();
}

void DepTreeWidget::EnablePersonShow(bool show)
{
    m_pDepTreeModel->EnablePersonShow(show);
}

QString DepTreeWidget::GetCurrentDepartmentPath()
{
    const QModelIndex current = m_ui->treeDepartment->currentIndex();
    const QModelIndex index = current.isValid() ? current : m_ui->treeDepartment->rootIndex();
    // On the way this overwrites m_stuCurDep, which a rename sends out as the remembered record.
    if (!m_pDepTreeModel->GetDepInfo(m_pDepProxyModel->mapToSource(index), m_stuCurDep))
        return {};
    return m_pUserManager->ChangeDepStuToString(m_stuCurDep);
}

void DepTreeWidget::SetCurrentDepartment(ulong departmentId)
{
    const QStandardItem* item = m_pDepTreeModel->GetItem(departmentId);
    // The department exists but the search hides it, so the search is given up; otherwise the view
    // would be left without a current index.
    if (item && !ViewIndex(item).isValid()) {
        m_ui->m_pSearchTreeBar->ClearTextContent();
        OnClickClearTreeSeartchBtn();
    }
    m_ui->treeDepartment->setCurrentIndex(ViewIndex(item));
}

void DepTreeWidget::ResetCurrentIndex()
{
    QTreeView* view = m_ui->treeDepartment;
    if (view->currentIndex().isValid() && view->rootIndex().isValid())
        view->setCurrentIndex(view->rootIndex());
}

void DepTreeWidget::OnDepPersonChange(ulong uDepID)
{
    m_pDepTreeModel->RefreshDepNode(uDepID);
    if (QStandardItem* item = m_pDepTreeModel->GetItem(uDepID)) {
        const ulong oldCount = item->data(DepTreeModel::PersonCountRole).toULongLong();
        // SetItemText() returns the count, to be compared with the one that the item held before
        // the call. If they are equal, the other texts and the total are left alone.
        if (m_pDepTreeModel->SetItemText(item) != oldCount) {
            for (QStandardItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent())
                m_pDepTreeModel->SetItemText(ancestor);
            RefreshChildrenText(item);
            ReportPersonSize();
        }
    }
    OnItemExpanded(m_pDepTreeModel->GetItem(_DepartmentnodeInfo::TopId));
}

void DepTreeWidget::OnClicked(const QModelIndex& iIndex, int iMouseButton)
{
    // Swallows just one click: the flag falls as it is read.
    if (std::exchange(m_bSkipNext, false))
        return;

    const ulong id = DepartmentIdOf(iIndex);
    const int level = Department(id).level;
    const int x = mapFromGlobal(QCursor::pos()).x();
    if (IsOnArrow(level, x))
        return;

    // The menu or a listener can cause a rebuild before the last signal; this index then turns
    // invalid instead of pointing at a row that has gone.
    const QPersistentModelIndex clicked = iIndex;
    // Has to precede sgnClickDepItem: the department picker answers that signal by reading the
    // path of the current department.
    m_ui->treeDepartment->setCurrentIndex(iIndex);
    if (iMouseButton == Qt::RightButton) {
        if (!m_bEditable || !m_pUserManager)
            return;
        ShowMenu(id);
    } else {
        if (IsInIndentation(level, x))
            return;
        emit sgnClickDepItem(id);
    }
    emit SignalClicked(clicked, iMouseButton);
}

void DepTreeWidget::OnChecked(const QModelIndex& iIndex, bool bChecked)
{
    // The state is set on source items, so it also reaches children that the search hides.
    if (QStandardItem* item = m_pDepTreeModel->itemFromIndex(m_pDepProxyModel->mapToSource(iIndex)))
        UpdateCheckState(item, bChecked);
}

void DepTreeWidget::OnClickDepartmentTreeSeartchBtn(QString& strKeyword)
{
    strKeyword = strKeyword.trimmed();
    // The old filter goes first, so a blank keyword simply brings the whole tree back.
    OnClickClearTreeSeartchBtn();
    if (!strKeyword.isEmpty()) {
        m_pDepProxyModel->Search(strKeyword);
        m_ui->treeDepartment->expandAll();
    }
}

void DepTreeWidget::OnClickClearTreeSeartchBtn()
{
    // A click on the search bar does not reach OnClicked(), so a flag left by an edit would
    // swallow the next real click in the tree.
    m_bSkipNext = false;
    m_pDepProxyModel->Search({});
}

void DepTreeWidget::OnItemExpanded(const QStandardItem* item)
{
    // The view takes no clicks while it animates, even if it was hidden when that began.
    QTreeView* view = m_ui->treeDepartment;
    const bool animated = view->isAnimated();
    view->setAnimated(false);
    view->expand(ViewIndex(item));
    view->setAnimated(animated);
}

void DepTreeWidget::InitDepTree()
{
    // Left to the removal of its row, an open editor would commit what has been typed so far.
    m_ui->treeDepartment->reset();
    m_bSkipNext = false;
    m_pDepTreeModel->InitDepTree(false);
    m_ui->treeDepartment->setCurrentIndex(m_pDepProxyModel->index(0, 0));
    OnItemExpanded(m_pDepTreeModel->GetItem(_DepartmentnodeInfo::TopId));
    m_ui->m_pSearchTreeBar->setVisible(m_bShowSearchBar);
    // The gap above the search bar would stand empty above the tree without it.
    QMargins margins = m_ui->backgroundLayout->contentsMargins();
    margins.setTop(m_bShowSearchBar ? m_searchBarGap : 0);
    m_ui->backgroundLayout->setContentsMargins(margins);
    ReportPersonSize();
}

void DepTreeWidget::SetUpView()
{
    KvGUI::KvTreeView* view = m_ui->treeDepartment;
    view->setModel(m_pDepProxyModel);
    view->setItemDelegate(m_pItemDelegate);
    view->SetColumnResizeToContents(0);
    view->setHeaderHidden(true);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    view->setAutoScroll(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setAnimated(true);
    view->setFocusPolicy(Qt::NoFocus);
    // No gesture of the operator starts an edit. StartRename() calls edit() itself, which these
    // triggers do not hold back.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DepTreeWidget::ConnectManager()
{
    if (!m_pUserManager)
        return;

    // Callers disconnect first, as a second set of connections would run each slot twice for one
    // signal.
    connect(m_pUserManager, &ACSUserDataManager::SignalInsertDep, this, &DepTreeWidget::InitDepTree);
    connect(m_pUserManager, &ACSUserDataManager::SignalModifyDep, this, &DepTreeWidget::InitDepTree);
    connect(m_pUserManager, &ACSUserDataManager::SignalRemoveDep, this, &DepTreeWidget::InitDepTree);
    connect(m_pUserManager, &ACSUserDataManager::SignalDepPersonChange, this, &DepTreeWidget::OnDepPersonChange);
}

void DepTreeWidget::DisconnectManager()
{
    // Cuts every connection from the manager to this widget, so a new one belongs in
    // ConnectManager(), or the first change in place would lose it for good.
    if (m_pUserManager)
        m_pUserManager->disconnect(this);
}

void DepTreeWidget::RefreshChildrenText(QStandardItem* item)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        // A person stands under the id of the department.
        if (QStandardItem* child = item->child(row); DepartmentIdOf(child->index()) != DepartmentIdOf(item->index())) {
            m_pDepTreeModel->SetItemText(child);
            RefreshChildrenText(child);
        }
    }
}

void DepTreeWidget::ReportPersonSize()
{
    emit SignalUpdatePersonSize(m_pDepTreeModel->GetPersonSize());
}

QModelIndex DepTreeWidget::ViewIndex(const QStandardItem* item) const
{
    return item ? m_pDepProxyModel->mapFromSource(item->index()) : QModelIndex();
}

_DepartmentnodeInfo DepTreeWidget::Department(ulong departmentId) const
{
    _DepartmentnodeInfo department;
    m_pDepTreeModel->GetDepInfo(departmentId, department);
    return department;
}

} // namespace OstrelUI
