/*
 * Builds a plain Qt tree view as the floor against which our tables are compared. The skin is off
 * from before the view is made until after it is destroyed, because the guard is BareTable's first
 * member. The caller appends rows first and adds the cell widgets last, since they are set only on
 * rows that exist.
 */
#include "BareQt.h"

#include "kit/Skin.h"
#include "support/Gestures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

constexpr int RowHeight = 30;
constexpr QSize ButtonSize(18, 18);

class TallRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        // The header's section sizes set the column widths, so only the height counts here.
        return {0, RowHeight};
    }
};

} // namespace

WithoutSkin::WithoutSkin()
{
    qApp->setStyleSheet({});
    QApplication::setStyle("Fusion");
}

WithoutSkin::~WithoutSkin()
{
    KvGUI::InstallSkin();
}

BareTable::BareTable(int columns, QSize size)
    : m_model(0, columns)
{
    QPixmap image(ButtonSize);
    image.fill(Qt::gray);
    m_icon = image;

    m_view.setModel(&m_model);
    // A view does not own its delegate, so the parent has to delete it.
    m_view.setItemDelegate(new TallRows(&m_view));
    m_view.setUniformRowHeights(true);
    m_view.setRootIsDecorated(false);
    m_view.header()->setDefaultSectionSize(size.width() / columns);
    Show(&m_view, size);
}

void BareTable::AddCellWidgets(int buttons)
{
    for (int row = 0; row < m_model.rowCount(); ++row) {
        auto* cell = new QWidget(m_view.viewport());
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins({});
        for (int n = 0; n < buttons; ++n) {
            auto* button = new QPushButton(m_icon, {}, cell);
            button->setFlat(true);
            button->setFixedSize(ButtonSize);
            layout->addWidget(button);
        }
        m_view.setIndexWidget(m_model.index(row, m_model.columnCount() - 1), cell);
    }
}
