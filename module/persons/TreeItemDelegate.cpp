/*
 * Paints the first column of a tree, supplies its line editor and turns clicks on check boxes into
 * signals. Painting and hit testing both fill a style option from the index and ask the style for
 * the box's rectangle, so the drawn box and the clickable one agree. A finished rename leaves as a
 * signal with both texts and does not touch the model. A toggled box is written to the model
 * between two SignalDelayUpdate() signals and then reported by SignalChecked().
 */
#include "TreeItemDelegate.h"

#include "common/TextLimits.h"
#include "kit/Edits.h"
#include "kit/Skin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace OstrelUI {

namespace {

/// In characters and in bytes of UTF-8 alike.
constexpr int MaxNameLength = 31;

// An option need not name a widget; the application's style stands in then.
const QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Pass an option that went through initStyleOption(), because the style lays out the parts by the
// item's features, icon and text.
QRect RectOf(QStyle::SubElement element, const QStyleOptionViewItem& option)
{
    return StyleOf(option)->subElementRect(element, &option, option.widget);
}

QColor TextColor(bool enabled)
{
    if (KvGUI::GetSkinVersion().contains(QLatin1String("White"), Qt::CaseInsensitive))
        return enabled ? 0x4A4A4A : 0xABB2BD;
    return enabled ? 0xDDDDDD : 0x787878;
}

void DrawBox(QPainter* painter, QStyleOptionViewItem option, const QRect& rect)
{
    option.rect = rect;
    option.state.setFlag(QStyle::State_HasFocus, false);
    // The style's primitive reads these flags and not checkState, so one of the three is set and
    // the other two are cleared. A partly checked box gives NoChange.
    option.state.setFlag(QStyle::State_Off, option.checkState == Qt::Unchecked);
    option.state.setFlag(QStyle::State_NoChange, option.checkState == Qt::PartiallyChecked);
    option.state.setFlag(QStyle::State_On, option.checkState == Qt::Checked);
    StyleOf(option)->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, painter, option.widget);
}

void DrawIcon(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect)
{
    QIcon::Mode mode = option.state.testFlag(QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
    // Tested last, so that a disabled item looks disabled even when it is selected.
    if (!option.state.testFlag(QStyle::State_Enabled))
        mode = QIcon::Disabled;
    const QIcon::State state = option.state.testFlag(QStyle::State_Open) ? QIcon::On : QIcon::Off;
    option.icon.paint(painter, rect, option.decorationAlignment, mode, state);
}

void DrawText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect)
{
    painter->setFont(option.font);
    painter->setPen(TextColor(option.state.testFlag(QStyle::State_Enabled)));
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(option.text, Qt::ElideRight, rect.width(), Qt::TextSingleLine));
}

} // namespace

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0) {
        KvBaseViewItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const bool hasBox = item.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
    const QRect box = hasBox ? RectOf(QStyle::SE_ItemViewItemCheckIndicator, item) : QRect();

    painter->save();
    painter->setClipRect(item.rect);
    StyleOf(item)->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
    if (m_bCheckable && hasBox)
        DrawBox(painter, item, box);
    // The style leaves room for a box whenever the item has a check state. Outside check mode no
    // box is drawn, and the icon moves left by its width: 16 pixels for a box of 16, and 0 without
    // a box, as an empty QRect has no width.
    DrawIcon(painter, item,
             RectOf(QStyle::SE_ItemViewItemDecoration, item).translated(m_bCheckable ? 0 : -box.width(), 0));
    DrawText(painter, item, RectOf(QStyle::SE_ItemViewItemText, item));
    painter->restore();
}

QWidget* TreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& /*index*/) const
{
    auto* editor = new KvGUI::KvLineEdit(parent);
    editor->setValidator(MakeNameValidator(NameRule::DeviceText, editor));
    editor->setMaxLength(MaxNameLength);
    // The maximum length counts characters only, so the bytes are checked at each change: eleven
    // characters of three bytes make 33, over the limit of 31.
    connect(editor, &QLineEdit::textChanged, this, &TreeItemDelegate::OnTextChanged);
    return editor;
}

void TreeItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast relies on createEditor(), which makes nothing but line edits. setText() emits
    // textChanged() too, so a name from the model also passes the byte check.
    static_cast<QLineEdit*>(editor)->setText(index.data().toString());
}

void TreeItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const
{
    emit SignalEditFinished(index, static_cast<QLineEdit*>(editor)->text(), index.data().toString());
}

void TreeItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

bool TreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (!m_bCheckable || !IsClickOnBox(event, option, index))
        return KvBaseViewItemDelegate::editorEvent(event, model, option, index);

    // Returning true without calling the base class keeps it from handling the same click a second
    // time.
    Toggle(model, index);
    return true;
}

void TreeItemDelegate::OnTextChanged()
{
    if (auto* editor = qobject_cast<QLineEdit*>(sender()))
        CutToBytes(editor, editor->maxLength());
}

bool TreeItemDelegate::IsClickOnBox(const QEvent* event, QStyleOptionViewItem option, const QModelIndex& index) const
{
    // The type has to be known before the cast to QMouseEvent below.
    if (event->type() != QEvent::MouseButtonRelease || !index.flags().testFlag(Qt::ItemIsEnabled))
        return false;

    const auto* click = static_cast<const QMouseEvent*>(event);
    initStyleOption(&option, index);
    return click->button() == Qt::LeftButton && option.features.testFlag(QStyleOptionViewItem::HasCheckIndicator)
           && RectOf(QStyle::SE_ItemViewItemCheckIndicator, option).contains(click->pos());
}

void TreeItemDelegate::Toggle(QAbstractItemModel* model, const QModelIndex& index)
{
    const int state = index.data(Qt::CheckStateRole).toInt();
    bool check = state != Qt::Checked;
    // A first click on a partly checked box checks it and remembers the index. If the box is
    // partly checked again at a later click, removeOne() finds the index, forgets it and the box
    // is unchecked. Persistent indexes keep following their items when rows move.
    if (state == Qt::PartiallyChecked) {
        check = !m_lstPartialIndex.removeOne(index);
        if (check)
            m_lstPartialIndex.append(index);
    }

    emit SignalDelayUpdate(true);
    model->setData(index, check ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    emit SignalDelayUpdate(false);
    emit SignalChecked(index, check);
}

} // namespace OstrelUI
