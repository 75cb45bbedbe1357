#include "DeptComboBox.h"

#include "DepTreeDlg.h"
#include "DepTreeWidget.h"
#include "kit/ComboBoxes.h"

#include <QLineEdit>
#include <QScreen>

using OstrelUI::DepTreeWidget;

namespace {

constexpr int PopupHeight = 210;
/// From the box's bottom edge up to the popup's top.
constexpr int PopupRise = 240;

// Where the expand arrows of the top level lie.
constexpr int ArrowZoneLeft = 2;
constexpr int ArrowZoneRight = 30;

} // namespace

DeptComboBox::DeptComboBox(QWidget* parent)
    : QWidget(parent)
    , m_pPopup(new DepTreeDlg(this))
    , m_pComboBox(new Plumwick::QoComboBox(this))
{
    m_pComboBox->setEditable(true);
    m_pComboBox->lineEdit()->setPlaceholderText(tr("Pull down selection"));
    m_pComboBox->lineEdit()->setToolTip(tr("Pull down selection"));
    m_pComboBox->setGeometry(rect());

    DepTreeWidget* tree = GetTree();
    tree->m_bShowSearchBar = false;
    tree->m_bEditable = false;
    tree->SetCheckable(false);
    tree->EnablePersonShow(false);

    connect(m_pComboBox, &Plumwick::QoComboBox::SignalMousePress, this, &DeptComboBox::OnClickDepartCombox);
    connect(tree, &DepTreeWidget::sgnClickDepItem, this, &DeptComboBox::OnClickDepartTreeItem);
}

void DeptComboBox::SetUserManager(VornModel::ACSUserDataManager* manager, bool showSearchBar)
{
    m_pComboBox->clearEditText();
    m_pComboBox->setGeometry(rect());

    DepTreeWidget* tree = GetTree();
    tree->m_bShowSearchBar = showSearchBar;
    tree->m_bEditable = false;
    tree->SetUserManager(manager, DepTreeWidget::BareNames);
    tree->ResetCurrentIndex();
    m_pPopup->hide();
}

void DeptComboBox::Reset()
{
    m_pComboBox->clearEditText();
    m_pPopup->hide();
    m_departmentId = 0;
}

void DeptComboBox::SetDepartmentID(uint departmentId, bool notify)
{
    m_departmentId = departmentId;
    if (notify) {
        GetTree()->SetCurrentDepartment(departmentId);
        Choose(departmentId);
    }
}

void DeptComboBox::ShowPopup(bool show)
{
    if (show)
        m_pPopup->setGeometry(PopupGeometry());
    m_pPopup->setVisible(show);
}

DepTreeWidget* DeptComboBox::GetTree() const
{
    return m_pPopup->GetTree();
}

void DeptComboBox::OnClickDepartCombox()
{
    if (isEnabled())
        ShowPopup(!m_pPopup->isVisible());
}

void DeptComboBox::OnClickDepartTreeItem(ulong uDepID)
{
    const int x = mapFromGlobal(QCursor::pos()).x();
    if (x < ArrowZoneLeft || x > ArrowZoneRight)
        Choose(uDepID);
}

void DeptComboBox::Choose(ulong departmentId)
{
    const QString path = GetTree()->GetCurrentDepartmentPath();
    m_pComboBox->lineEdit()->setToolTip(path.isEmpty() ? tr("Pull down selection") : QString());
    m_pComboBox->setEditText(path);
    m_pComboBox->lineEdit()->end(false); // Of a path that is too long for the box, the end names the department.
    m_pPopup->hide();
    m_departmentId = departmentId;

    emit SignalDepartChange(path);
    emit SignalDepartChange(departmentId);
}

QRect DeptComboBox::PopupGeometry() const
{
    const QPoint below = m_pComboBox->mapToGlobal(QPoint(0, m_pComboBox->height()));
    const QPoint above = below - QPoint(0, PopupRise);
    const bool fitsAbove = above.y() >= screen()->availableGeometry().top();
    return {fitsAbove ? above : below, QSize(width(), PopupHeight)};
}
