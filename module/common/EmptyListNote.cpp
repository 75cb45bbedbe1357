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

EmptyListNote::EmptyListNote(QWidget* parent)
    : QLabel(parent)
{
    setObjectName("lblEmptyList");
    setAlignment(Qt::AlignCenter);
    // However long the text, the note asks for no width: it is cut to the room it has.
    setMinimumWidth(1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    hide();
}

EmptyListNote* EmptyListNote::Over(QAbstractScrollArea* list)
{
    // A child of the list rather than of its viewport, which would carry it along when the rows scroll.
    auto* note = new EmptyListNote(list);
    note->m_list = list;
    note->m_viewport = list->viewport();
    note->m_viewport->installEventFilter(note);
    return note;
}

void EmptyListNote::ShowReason(const QString& reason)
{
    m_text = reason;
    setVisible(!reason.isEmpty());
    Place();
    Elide();
}

bool EmptyListNote::eventFilter(QObject* watched, QEvent* event)
{
    // The list may be half destroyed by now, so only its viewport is compared.
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Place();
    return QLabel::eventFilter(watched, event);
}

void EmptyListNote::showEvent(QShowEvent* event)
{
    // The list may have been laid out while it was hidden, which moves the viewport without a word.
    QLabel::showEvent(event);
    Place();
}

void EmptyListNote::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void EmptyListNote::Place()
{
    if (!m_list || m_text.isEmpty())
        return;

    const QRect area = m_list->viewport()->geometry();
    const int height = fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom();
    const int top = std::min(area.top() + RowsBottom(m_list) + Gap, area.bottom() + 1 - height);
    setGeometry(area.left(), std::max(area.top(), top), area.width(), height);
    raise();
}

void EmptyListNote::Elide()
{
    const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, contentsRect().width());
    QLabel::setText(shown);
    setToolTip(shown == m_text ? QString() : m_text);
}
