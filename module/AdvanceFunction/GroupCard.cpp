/*
 * Shows one group as a titled table in which each row holds an owner, a reader or door, and a
 * remove icon. The model is the only store of the rows: the visible text is the name and
 * Qt::UserRole holds the key or code, from which RowAt rebuilds an item. Clicks on the card's
 * parts are turned into signals for selecting, removing a row or closing the group. The card does
 * not close itself; it only reports its number.
 */
#include "GroupCard.h"
#include "ui_GroupCard.h"

#include "RuleKind.h"
#include "RuleTable.h"
#include "common/Tables.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

using KitRole = KvGUI::struTreeViewData;

namespace {

enum Column { OwnerColumn, ReaderColumn, RemoveColumn, ColumnCount };

constexpr auto DeleteText = QT_TRANSLATE_NOOP("RulePages", "Delete");

} // namespace

GroupCard::GroupCard(const QMetaObject& kind, const char* skinFolder, int permanentGroups, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::GroupCard>())
    , m_model(new KvGUI::KvStandardItemModel(0, ColumnCount, this))
    , m_permanentGroups(permanentGroups)
{
    ApplyClassStyleSheet(this, kind, skinFolder);
    setObjectName(kind.className());
    m_ui->setupUi(this);
    // Without this attribute, a QWidget subclass does not paint the background its style sheet
    // sets.
    setAttribute(Qt::WA_StyledBackground);
    SetUpTable();

    m_ui->btnClose->setToolTip(KindText(kind, DeleteText));
    connect(m_ui->btnClose, &QPushButton::clicked, this, &GroupCard::OnTabGroupClose);
    // Mouse events go to the child under the pointer, so the parts are watched to let a click on
    // the title or table select the card. The viewport is listed because a table gets its mouse
    // events there.
    for (QWidget* part : std::initializer_list<QWidget*>{m_ui->lblGroupName, m_ui->wdtTop, m_ui->wdtLeft,
                                                         m_ui->tbvGroupView, m_ui->tbvGroupView->viewport()})
        part->installEventFilter(this);
}

GroupCard::~GroupCard() = default;

void GroupCard::SetUpTable()
{
    KvGUI::KvTableView* table = m_ui->tbvGroupView;
    table->setModel(m_model);
    table->setHeaderHidden(true);
    // Lets the narrow remove column go below the minimum width of the style.
    table->header()->setMinimumSectionSize(0);
    table->header()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->SetVerizontalGridVisible(false);
    connect(table, &KvGUI::KvTableView::SignalPixmapClicked, this, &GroupCard::OnOperateBtnClicked);
    connect(table, &KvGUI::KvTableView::SignalClicked, this, &GroupCard::OnTableClicked);
}

void GroupCard::ResetColumnWidths()
{
    SetColumnWidths(m_ui->tbvGroupView, {65, 75, 25});
}

void GroupCard::AddReaderRow(const DoorGroupItem_t& item)
{
    auto* remove = new QStandardItem;
    remove->setData(KindText(*metaObject(), DeleteText), KitRole::PixmapToolTipRole);
    remove->setData(CellPixmaps(SkinFolder::Rules, "remove"), KitRole::PixmapRole);
    // The key and code travel in the cells beside the names, in the form RowAt reads back. The
    // model takes ownership of the items.
    m_model->appendRow({MakeCell(item.ownerName, item.ownerKey), MakeCell(item.name, item.code), remove});
    ResetColumnWidths();
}

void GroupCard::ClearReaderRows()
{
    m_model->setRowCount(0);
}

bool GroupCard::RemoveReaderRow(const QString& code)
{
    for (int row = 0; row < GetReaderCount(); ++row) {
        // Returning at once matters: the removal shifts the later rows, and only the first match
        // is to go.
        if (RowAt(row).code == code)
            return m_model->removeRow(row);
    }
    return false;
}

int GroupCard::GetReaderCount() const
{
    return m_model->rowCount();
}

DoorGroupItem_t GroupCard::RowAt(int row) const
{
    const QStandardItem* owner = m_model->item(row, OwnerColumn);
    const QStandardItem* reader = m_model->item(row, ReaderColumn);
    return {owner->data(Qt::UserRole).toString(), owner->text(), reader->data(Qt::UserRole).toString(), reader->text()};
}

QVector<DoorGroupItem_t> GroupCard::GetReaderRows() const
{
    QVector<DoorGroupItem_t> rows;
    for (int row = 0; row < GetReaderCount(); ++row)
        rows << RowAt(row);
    return rows;
}

QVector<QString> GroupCard::GetReaderCodes() const
{
    QVector<QString> codes;
    for (const DoorGroupItem_t& row : GetReaderRows()) {
        // A row without a code has nothing that a listener could look up.
        if (!row.code.isEmpty())
            codes << row.code;
    }
    return codes;
}

void GroupCard::SetGroupID(int id)
{
    m_groupId = id;
    // With permanentGroups at 2, groups 1 and 2 hide the button and group 3 shows it. Cards are
    // renumbered after a removal, so this is worked out anew each time.
    m_ui->btnClose->setVisible(id > m_permanentGroups);
    // Replaces any name the card had, so a name of its own must be set after the number.
    SetGroupName(DefaultTitle() + QLatin1Char(' ') + QString::number(id));
}

void GroupCard::SetGroupName(const QString& name)
{
    if (name.isEmpty())
        return;
    m_name = name;
    ShowTitle(name);
}

QLabel* GroupCard::TitleLabel() const
{
    return m_ui->lblGroupName;
}

void GroupCard::SetSelected(bool selected)
{
    // Stores the new state and leaves if nothing changed, which spares the restyling below.
    if (std::exchange(m_selected, selected) == selected)
        return;

    for (QWidget* part : std::initializer_list<QWidget*>{m_ui->wgtRoot, m_ui->lblGroupName}) {
        part->setProperty("Selected", selected);
        // A style sheet rule on a dynamic property takes effect only when the widget is polished
        // again after the change.
        part->style()->polish(part);
        part->update();
    }
}

bool GroupCard::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed. The base filter's result lets it go on, so the table still
    // handles its own click.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit SignalSmallGroupSelected(this);
    return QWidget::eventFilter(watched, event);
}

void GroupCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResetColumnWidths();
}

void GroupCard::OnOperateBtnClicked(const QModelIndex& miItem, KitRole::KvItemDataRole enumItemRole)
{
    if (enumItemRole != KitRole::PixmapRole || !miItem.isValid())
        return;

    // Read before the row goes; afterwards the same index would name the next row or none.
    const QString code = RowAt(miItem.row()).code;
    m_model->removeRow(miItem.row());
    if (!code.isEmpty())
        emit SignalDeleteSmallGroupItem(code);
}

void GroupCard::OnTableClicked(const QModelIndex& miItem)
{
    // The same click may just have removed the row.
    if (miItem.isValid() && miItem.row() < GetReaderCount())
        emit SignalClickSmallGroupItem(RowAt(miItem.row()).ownerKey);
}

void GroupCard::OnTabGroupClose()
{
    emit SignalCloseSmallGroupWidget(m_groupId);
}
