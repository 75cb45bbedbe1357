/*
 * Shows the chosen groups as rows and writes the operator's changes straight into m_groups, where
 * a row number is also the list position. Remove and the Up and Down buttons go through SetGroups,
 * which rebuilds the rows and so keeps the two in step. One spin box serves all valid counts: a
 * left click on such a cell opens it there, and m_editingRow tells which group gets its value. The
 * Delete button only emits a signal and changes nothing here.
 */
#include "ChosenGroupsTable.h"

#include "AdvanceFunction/RuleTable.h"
#include "MultiCardUnlockEditWidget.h"
#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsStandardItemModel.h"
#include "common/Tables.h"
#include "kit/ComboBoxes.h"
#include "kit/Edits.h"

#include <QMouseEvent>

namespace {

using Cell = ACSTableOperateItemWidget;

// A valid count cell keeps its allowed range under these roles, for the spin box to take over when
// it opens there.
enum CountRole { MinimumRole = Qt::UserRole + 1, MaximumRole };

} // namespace

ChosenGroupsTable::ChosenGroupsTable(QWidget* parent)
    : KvTableView(parent)
    , m_model(new AcsStandardItemModel(0, ColumnCount, this))
    , m_countEditor(new KvGUI::KvSpinBox(viewport()))
{
    SetHeaders(m_model, {MultiCardUnlockEditWidget::tr("UserGroupName"), MultiCardUnlockEditWidget::tr("UserCount"),
                         MultiCardUnlockEditWidget::tr("ValidCount"), MultiCardUnlockEditWidget::tr("OpenType"),
                         MultiCardUnlockEditWidget::tr("Operation")});
    SetUpListView(this, m_model, {140, 80, 80, 80, 80});
    setAlternatingRowColors(false);

    m_countEditor->setAlignment(Qt::AlignCenter);
    m_countEditor->setFrame(false);
    // The editor lies over the cell, so it must paint its own background to hide the number
    // beneath.
    m_countEditor->setAutoFillBackground(true);
    m_countEditor->hide();

    connect(m_countEditor, qOverload<int>(&QSpinBox::valueChanged), this,
            &ChosenGroupsTable::OnSelectedUsersValidCountChange);
    connect(this, &ChosenGroupsTable::SignalSelectedUsersClicked, this, &ChosenGroupsTable::OnSelectedUsersClicked);
}

void ChosenGroupsTable::SetGroups(ChosenGroups groups)
{
    // Closed first, because m_editingRow refers to a position in the old list.
    CloseCountEditor();
    // The new list must be in place before rows are appended: MakeOpenMethodBox reads and writes
    // m_groups at the new row's number.
    m_groups = std::move(groups);
    m_model->setRowCount(0);
    for (const ChosenGroup& group : m_groups)
        AppendRow(group);
}

bool ChosenGroupsTable::Contains(uint32_t groupId) const
{
    return std::any_of(m_groups.begin(), m_groups.end(), [=](const ChosenGroup& group) { return group.id == groupId; });
}

void ChosenGroupsTable::Remove(uint32_t groupId)
{
    ChosenGroups others;
    std::copy_if(m_groups.begin(), m_groups.end(), std::back_inserter(others),
                 [=](const ChosenGroup& group) { return group.id != groupId; });
    SetGroups(std::move(others));
}

void ChosenGroupsTable::AppendRow(const ChosenGroup& group)
{
    auto* name = MakeCell(group.name);
    name->setData(qulonglong{group.id}, Qt::UserRole);
    auto* validCount = new QStandardItem(QString::number(group.validCount));
    validCount->setData(ChosenGroup::MinValidCount, MinimumRole);
    // A group of 3 members allows up to 3, one of 8 members up to 5.
    validCount->setData(qMin(group.memberCount, ChosenGroup::MaxValidCount), MaximumRole);
    // Like a link: nothing else tells that a click edits it.
    QFont underlined;
    underlined.setUnderline(true);
    validCount->setFont(underlined);

    const int row = m_model->rowCount();
    m_model->appendRow({name, new QStandardItem(QString::number(group.memberCount)), validCount});
    // The last two columns hold widgets instead of items, and can be set only now that appendRow
    // has made the row's indexes.
    setIndexWidget(model()->index(row, OpenMethodColumn), MakeOpenMethodBox(row));
    setIndexWidget(model()->index(row, OperationColumn), MakeOperationCell());
}

QWidget* ChosenGroupsTable::MakeOpenMethodBox(int row)
{
    auto* box = new KvGUI::KvComboBox(this);
    box->addItem(QObject::tr("Swipe Card"), int{AcsMultiCard_t::Card});
    box->addItem(MultiCardUnlockEditWidget::tr("Password"), int{AcsMultiCard_t::Password});
    box->addItem(MultiCardUnlockEditWidget::tr("FingerPrint"), int{AcsMultiCard_t::Fingerprint});
    box->addItem(MultiCardUnlockEditWidget::tr("Face"), int{AcsMultiCard_t::Face});
    // findData answers -1 for a method that is not offered; qMax turns that into 0, the Swipe Card
    // entry.
    box->setCurrentIndex(qMax(0, box->findData(m_groups[row].openMethod)));

    // What the box shows is what is saved, also for a stored method that it does not offer.
    const auto takeMethod = [this, box, row] {
        // A box that is no longer its row's widget must not write, since after a rebuild that row
        // may stand for another group.
        if (indexWidget(model()->index(row, OpenMethodColumn)) == box)
            m_groups[row].openMethod = box->currentData().toInt();
    };
    // Stored by hand, because the box is connected only afterwards and its initial choice reaches
    // no handler.
    m_groups[row].openMethod = box->currentData().toInt();
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, takeMethod);
    return box;
}

QWidget* ChosenGroupsTable::MakeOperationCell()
{
    auto* cell = new Cell(this);
    for (const Cell::Type type : {Cell::Up, Cell::Down, Cell::Delete}) {
        cell->AddOperate(type);
        connect(cell->GetButton(type), &QPushButton::clicked, this, &ChosenGroupsTable::OnTableItemBtnClicked);
    }
    return cell;
}

void ChosenGroupsTable::OnTableItemBtnClicked()
{
    CloseCountEditor();
    auto* button = static_cast<QWidget*>(sender());
    // The row is looked up at the click from the button's place in the table, and a negative
    // answer means that it has none.
    const int row = RowOfCellControl(this, button);
    if (row < 0)
        return;

    const int type = Cell::GetOperateType(button->objectName());
    if (type == Cell::Delete) {
        // Returns straight after the signal: a receiver may call Remove, and then row no longer
        // fits the list.
        emit SignalDeleteClicked(m_groups[row].id);
        return;
    }

    const int otherRow = type == Cell::Up ? row - 1 : row + 1;
    // Up in row 0 gives -1, and Down in the last of three rows gives 3; neither has a neighbour to
    // swap with, so the button is just disabled.
    if (otherRow < 0 || otherRow >= m_model->rowCount())
        return button->setEnabled(false);
    std::swap(m_groups[row], m_groups[otherRow]);
    // SetGroups takes its list by value, so it works on a copy and m_groups can be passed to it.
    SetGroups(m_groups);
}

bool ChosenGroupsTable::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (const auto* release = static_cast<QMouseEvent*>(event); release->button() == Qt::LeftButton) {
            // Any left click in the viewport ends the current edit before another may start. A
            // click beside the rows gives an invalid index with column -1, which opens nothing.
            CloseCountEditor();
            if (const QModelIndex index = indexAt(release->pos()); index.column() == ValidCountColumn)
                emit SignalSelectedUsersClicked(index);
        }
    }
    return KvTableView::viewportEvent(event);
}

void ChosenGroupsTable::OnSelectedUsersClicked(const QModelIndex& index)
{
    // Range and value are set while m_editingRow is still -1, since both may emit valueChanged and
    // the handler must ignore that. With a row already set, a 5 left from another cell would be
    // clamped to 3 by a range of 1 to 3 and stored as this group's count.
    m_countEditor->setRange(index.data(MinimumRole).toInt(), index.data(MaximumRole).toInt());
    m_countEditor->setValue(index.data().toInt());
    m_editingRow = index.row();
    PlaceCountEditor();
    m_countEditor->show();
    m_countEditor->setFocus();
    m_countEditor->selectAll();
}

void ChosenGroupsTable::OnSelectedUsersValidCountChange(int iValue)
{
    if (m_editingRow < 0)
        return;
    m_groups[m_editingRow].validCount = iValue;
    // The cell text must follow, because the editor takes its starting value from it the next time
    // it opens.
    m_model->item(m_editingRow, ValidCountColumn)->setText(QString::number(iValue));
}

void ChosenGroupsTable::CloseCountEditor()
{
    m_editingRow = -1;
    m_countEditor->hide();
}

void ChosenGroupsTable::PlaceCountEditor()
{
    // visualRect answers in viewport coordinates, which fit because the editor is a child of the
    // viewport.
    if (m_editingRow >= 0)
        m_countEditor->setGeometry(visualRect(model()->index(m_editingRow, ValidCountColumn)));
}

void ChosenGroupsTable::updateGeometries()
{
    KvTableView::updateGeometries();
    // Comes after the base class has done its layout, so that an open editor follows its cell to
    // the new place.
    PlaceCountEditor();
}
