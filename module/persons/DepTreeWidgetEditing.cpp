// The department tree's menu, and the three changes that it starts.

#include "ui_DepTreeWidget.h"

#include "DepTreeWidget.h"
#include "DepartmentNames.h"
#include "common/Prompts.h"
#include "common/TextLimits.h"
#include "kit/KvMenu.h"
#include "kit/KvMessageBox.h"
#include "kit/QoAddGroup.h"
#include "models/DepTreeModel.h"

using KvGUI::KvMessageBox;
using Plumwick::QoAddGroup;
using VornModel::_DepartmentnodeInfo;
using VornModel::DepartmentIdOf;

namespace OstrelUI {

namespace {

constexpr int MaxNewNameLength = 20;
/// The add dialog's parent id for the top level.
constexpr qlonglong NoParent = -1;

} // namespace

void DepTreeWidget::SetUpAddDialog()
{
    m_pAddGroupDlg->SetTitle(tr("New Department"));
    m_pAddGroupDlg->SetToolTip(tr("Please input the department name!"));
    m_pAddGroupDlg->SetMaxLen(MaxNewNameLength);
    m_pAddGroupDlg->SetLenCheckType(QoAddGroup::CountCharacters);
    m_pAddGroupDlg->SetNameRegExp(QRegExp(NamePattern(NameRule::NoSemicolon)));

    connect(m_pAddGroupDlg, &QoAddGroup::SignalNewName, this, &DepTreeWidget::OnNewDepartment);
    connect(m_pAddGroupDlg, &QoAddGroup::SignalSaveAndNew, this, &DepTreeWidget::OnNewDepartment);
}

void DepTreeWidget::ShowMenu(ulong departmentId)
{
    m_stuCurDep = Department(departmentId);

    KvGUI::KvMenu menu(this);
    const auto entry = [&menu](bool offered, const QString& text) { return offered ? menu.addAction(text) : nullptr; };
    const QAction* add = entry(m_stuCurDep.level < _DepartmentnodeInfo::MaxLevel, QObject::tr("Add Department"));
    const QAction* rename = entry(departmentId != 0, QObject::tr("Edit Name"));
    const QAction* remove = entry(departmentId != 0, QObject::tr("Del Department"));

    const QAction* chosen = menu.exec(QCursor::pos());
    // This must stay ahead of the comparisons: an entry that was not offered is null, and so is
    // the choice when the menu is dismissed. At the lowest level, a dismissed menu would otherwise
    // match add.
    if (!chosen)
        return;
    if (chosen == add)
        OnAddDepartment(departmentId);
    else if (chosen == rename)
        StartRename(departmentId);
    else if (chosen == remove)
        DeleteDepartment(departmentId);
}

void DepTreeWidget::OnAddDepartment(ulong parentId)
{
    // The menu withholds its entry at MaxLevel, but the record is read again because it may have
    // changed while the menu was open.
    if (Department(parentId).level >= _DepartmentnodeInfo::MaxLevel) {
        AddTextNotification(tr("There are most 5 levels."));
        return;
    }

    m_pAddGroupDlg->SetParentGroupID(parentId == 0 ? NoParent : qlonglong(parentId));
    // One dialog serves every addition, so the last name is wiped before it shows again.
    // OnNewDepartment() runs while exec() is waiting.
    m_pAddGroupDlg->EmptyEditLine();
    m_pAddGroupDlg->exec();
}

void DepTreeWidget::OnNewDepartment(qlonglong iParentID, const QString& strName)
{
    const bool atTop = iParentID == NoParent;
    const ulong parentId = atTop ? 0 : iParentID;
    // The parent may have been deleted while the dialog was open.
    if (!atTop && !m_pDepTreeModel->GetItem(parentId))
        return;
    // A name at the top must differ from every department's, a deeper one only from those under
    // the same parent. With a Sales under one office, sales is refused at the top but accepted
    // under another office.
    if (atTop ? IsExistDepartmentName(*m_pUserManager, strName)
              : IsExistChildName(*m_pUserManager, parentId, strName)) {
        AddTextNotification(tr("The department already exists."));
        return;
    }

    if (ChangeInPlace([&] { return m_pDepTreeModel->AddDep(parentId, strName); })) {
        // Reached only when the department was stored; after a refusal the dialog is not told that
        // it can close.
        m_pAddGroupDlg->CanCloseDialog();
        OnItemExpanded(m_pDepTreeModel->GetItem(parentId));
    }
}

void DepTreeWidget::StartRename(ulong departmentId)
{
    QStandardItem* item = m_pDepTreeModel->GetItem(departmentId);
    // Covers a department that has been deleted in the meantime as well as one that the search
    // hides.
    if (!ViewIndex(item).isValid())
        return;

    // Lets OnEditorClosed() find the item again and restore the full text that the next line cuts
    // down to the bare name.
    m_editedId = departmentId;
    item->setText(item->data(VornModel::DepTreeModel::NameRole).toString());
    m_ui->treeDepartment->edit(ViewIndex(item));
}

void DepTreeWidget::OnEditingFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
{
    // The flag is shared with OnClicked(): after a refused or unchanged name, the next click or
    // the next finished edit, whichever comes first, is dropped and clears it.
    if (!iIndex.isValid() || std::exchange(m_bSkipNext, false))
        return;

    // Taken before the change, for afterwards the old name could no longer be read from the model.
    const _DepartmentnodeInfo before = Department(DepartmentIdOf(iIndex));
    const QString name = strNewText.trimmed();
    if (strNewText == strOldText || !MayRename(before, name)) {
        m_bSkipNext = true;
        return;
    }

    if (ChangeInPlace([&] { return m_pDepTreeModel->ModifyDep(before.id, name); }))
        emit sgnUpdateDep(m_stuCurDep, before);
    m_stuCurDep = before;
}

bool DepTreeWidget::MayRename(const _DepartmentnodeInfo& department, const QString& name)
{
    const bool atTop = department.level == 1;
    if (name.isEmpty())
        AddTextNotification(tr("Please input department."));
    else if (atTop && IsExistDepartmentName(*m_pUserManager, name))
        AddTextNotification(tr("The one level department already exists."));
    else if (!atTop && IsExistSiblingName(*m_pUserManager, department, name))
        AddTextNotification(tr("The department already exists."));
    else
        return true;
    return false;
}

void DepTreeWidget::OnEditorClosed()
{
    // Restores the text whether or not the name was changed. The id is cleared as it is read, and
    // a department that has gone meanwhile has no item to restore.
    if (QStandardItem* item = m_pDepTreeModel->GetItem(std::exchange(m_editedId, 0)))
        m_pDepTreeModel->SetItemText(item);
}

void DepTreeWidget::DeleteDepartment(ulong departmentId)
{
    const auto answer = KvMessageBox::ShowInformation(this, tr("Prompt"), tr("Are you sure to delete the department?"),
                                                      KvMessageBox::Yes | KvMessageBox::No);
    if (answer != KvMessageBox::Yes)
        return;

    // Checked after the answer, since persons may be added while the question is open.
    if (m_pUserManager->CheckPersonIsExist(departmentId))
        AddTextNotification(tr("Can't delete the department because there are persons."));
    else if (ChangeInPlace([&] { return m_pDepTreeModel->DelDep(departmentId); }))
        emit sgnClickDepItem(DepartmentIdOf(m_ui->treeDepartment->currentIndex()));
}

bool DepTreeWidget::ChangeInPlace(const std::function<bool()>& change)
{
    // Signals sent while change() runs do not get here; later ones do again, even if the change
    // failed. An exception from change() would leave the widget disconnected.
    DisconnectManager();
    const bool stored = change();
    ConnectManager();
    return stored;
}

void DepTreeWidget::AddTextNotification(const QString& strMsg)
{
    ShowToast(strMsg);
}

} // namespace OstrelUI
