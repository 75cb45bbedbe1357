/*
 * Lets the operator pick a department from a tree that pops up at an editable combo box. A press
 * on the box toggles the popup; a click in the tree leads to Choose(), which shows the path,
 * closes the popup, keeps the id and reports both. The path is that of the tree's current
 * department, so this has to be set before Choose() runs.
 */
#include "DeptComboBox.h"

#include "DepTreeDlg.h"
#include "DepTreeWidget.h"
#include "common/TextLimits.h"
#include "kit/ComboBoxes.h"

#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

using OstrelUI::DepTreeWidget;

namespace {

constexpr int PopupHeight = 210;
/// From the box's bottom edge up to the popup's top.
constexpr int PopupRise = 240;
/// The popup's frame around the tree, on each side.
constexpr int PopupFrame = 1;
/// What a line edit keeps free on either side of its text.
constexpr int TextInset = 6;

// Where the expand arrows of the top level lie.
constexpr int ArrowZoneLeft = 2;
constexpr int ArrowZoneRight = 30;

} // namespace

DeptComboBox::DeptComboBox(QWidget* parent)
    : QWidget(parent)
    , m_pPopup(new DepTreeDlg(this))
    , m_pComboBox(new Plumwick::QoComboBox(this))
{
    // Comes first, because lineEdit() is null until the box is editable.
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
    // The rebuild inside the tree's SetUserManager() reads this flag, so it is set before that
    // call.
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
    // Without notify only the id is kept: the text, the tree and the listeners are left as they
    // were.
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
    // Measured from the left edge of the box, not of the tree. An x of 30 still counts as the
    // arrow, and 31 chooses.
    const int x = mapFromGlobal(QCursor::pos()).x();
    if (x < ArrowZoneLeft || x > ArrowZoneRight)
        Choose(uDepID);
}

void DeptComboBox::Choose(ulong departmentId)
{
    const QString path = GetTree()->GetCurrentDepartmentPath();
    ShowPath(path);
    m_pPopup->hide();
    // Stored before the signals go out, so that it is already up to date while the listeners run.
    m_departmentId = departmentId;

    emit SignalDepartChange(path);
    emit SignalDepartChange(departmentId);
}

void DeptComboBox::ShowPath(const QString& path)
{
    // Of a path that is too long for the box, the end names the department.
    QLineEdit* edit = m_pComboBox->lineEdit();
    const QMargins margins = edit->textMargins();
    const int room = edit->width() - margins.left() - margins.right() - TextInset;
    const QString shown = PathEnd(edit->fontMetrics(), path, room);
    // An empty path brings the prompt back, a path that fits needs no tip, and a shortened one is
    // given in full.
    edit->setToolTip(path.isEmpty() ? tr("Pull down selection") : shown == path ? QString() : path);
    m_pComboBox->setEditText(shown);
    // Puts the cursor at the start, so that the edit shows the text from its beginning.
    edit->home(false);
}

QRect DeptComboBox::PopupGeometry() const
{
    // With the box's bottom edge at 500, a popup above covers 260 to 469. With the edge at 200 it
    // would start at -40, off a screen that begins at 0, so it opens downwards from 200.
    const QPoint below = m_pComboBox->mapToGlobal(QPoint(0, m_pComboBox->height()));
    const QPoint above = below - QPoint(0, PopupRise);
    const QRect screenRoom = screen()->availableGeometry();
    const bool fitsAbove = above.y() >= screenRoom.top();
    // As wide as the box, or as the names of the departments on show need.
    const QTreeView* view = GetTree()->findChild<QTreeView*>();
    // Called through the base class, as QTreeView makes this method protected.
    const int names = view ? static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(0) + view->indentation()
                                 + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width()
                                 + 2 * PopupFrame
                           : 0;
    QRect geometry(fitsAbove ? above : below,
                   QSize(std::min(std::max(width(), names), screenRoom.width()), PopupHeight));
    // The width is at most the screen's, so the shift cannot push the left edge off the other
    // side.
    if (geometry.right() > screenRoom.right())
        geometry.moveRight(screenRoom.right());
    return geometry;
}
