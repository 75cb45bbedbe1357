#include "ColumnFitter.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

ColumnFitter::ColumnFitter(QTreeView* view, std::vector<Width> widths)
    : QObject(view)
    , m_view(view)
    , m_widths(std::move(widths))
{
    view->installEventFilter(this);
}

bool ColumnFitter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            Fit();
    }
    return false;
}

void ColumnFitter::Fit()
{
    // The scroll bar's room is always kept free, so that the columns stay put when a longer page comes.
    int room = m_view->width() - 2 * m_view->frameWidth() - m_view->verticalScrollBar()->sizeHint().width();
    int spare = 0;
    for (const Width& width : m_widths) {
        room -= width.least;
        spare += width.usual - width.least;
    }

    const double share = std::clamp(double(room) / std::max(spare, 1), 0.0, 1.0);
    int column = 0;
    for (const Width& width : m_widths)
        m_view->setColumnWidth(column++, width.least + int((width.usual - width.least) * share));
}
