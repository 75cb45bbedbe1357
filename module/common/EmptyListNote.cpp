#include "EmptyListNote.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QTreeView>

namespace {

constexpr int Gap = 16;

/// Where the last shown row of the list ends, within its viewport; 0 without rows.
int RowsBottom(const QAbstractScrollArea* list)
{
    const auto* tree = qobject_cast<const QTreeView*>(list);
    if (!tree || !tree->model())
        return 0;

    QModelIndex last = tree->model()->index(tree->model()->rowCount() - 1, 0, tree->rootIndex());
    while (last.isValid() && tree->isExpanded(last) && tree->model()->rowCount(last) > 0)
        last = tree->model()->index(tree->model()->rowCount(last) - 1, 0, last);
    return last.isValid() ? std::max(0, tree->visualRect(last).bottom() + 1) : 0;
}

} // namespace

EmptyListNote::EmptyListNote(QAbstractScrollArea* list)
    : QLabel(list)
    , m_list(list)
    , m_viewport(list->viewport())
{
    setObjectName("lblEmptyList");
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    m_viewport->installEventFilter(this);
}

void EmptyListNote::SetText(const QString& text)
{
    m_text = text;
    setVisible(!text.isEmpty());
    Place();
}

bool EmptyListNote::eventFilter(QObject* watched, QEvent* event)
{
    // The list may be half destroyed by now, so only its viewport is compared.
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Place();
    return QLabel::eventFilter(watched, event);
}

void EmptyListNote::Place()
{
    if (m_text.isEmpty())
        return;

    // A child of the list rather than of its viewport, which would carry it along when the rows scroll.
    const QRect area = m_list->viewport()->geometry();
    setText(m_text);
    const int height = sizeHint().height();
    const int top = std::min(area.top() + RowsBottom(m_list) + Gap, area.bottom() + 1 - height);
    setGeometry(area.left(), std::max(area.top(), top), area.width(), height);

    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == m_text ? QString() : m_text);
    raise();
}
