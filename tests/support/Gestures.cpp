/*
 * Turns an operator's gestures into mouse and key events for the tests, and offers help with
 * waiting, worker threads and modal dialogs. The clicks end in ClickAt, which refuses a widget
 * that is hidden or disabled. Gestures on item views first scroll to the item through Reveal.
 * Problems go to Fail, which records them without stopping the test.
 */
#include "Gestures.h"

#include "common/ACSTableOperateItemWidget.h"
#include "common/AcsComboBoxTreeCtrl.h"
#include "kit/ComboBoxes.h"
#include "kit/Edits.h"
#include "models/GroupTreeCtrl.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrentRun>

namespace {

// Both properties depend on the parents too, so a button on a page that is not current counts as
// hidden.
bool IsReachable(const QWidget* widget)
{
    if (widget->isVisible() && widget->isEnabled())
        return true;
    Fail(QString("%1 \"%2\" is hidden or disabled").arg(widget->metaObject()->className(), widget->objectName()));
    return false;
}

void ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    if (IsReachable(widget))
        QTest::mouseClick(widget, button, {}, position);
}

/// The visible part of the index, after scrolling to it.
QRect Reveal(QAbstractItemView* view, const QModelIndex& index)
{
    if (!index.isValid())
        Fail("There is no such item in " + view->objectName());
    // Scrolls first, because visualRect depends on the scroll position. The cut with the viewport
    // keeps the center clickable: a cell 1000 pixels wide in a viewport of 400 would have its
    // center at x = 499, but its visible part has it at 199.
    view->scrollTo(index);
    return view->visualRect(index) & view->viewport()->rect();
}

QPoint ButtonIndicator(const QWidget* widget)
{
    // A check box or radio button reacts only on its indicator and label. If it is stretched wide,
    // its center may lie on empty space, so the click goes to the indicator at the left.
    const bool hasIndicator = widget->inherits("QCheckBox") || widget->inherits("QRadioButton");
    return hasIndicator ? QPoint(widget->contentsRect().left() + 6, widget->height() / 2) : widget->rect().center();
}

} // namespace

void Fail(const QString& message)
{
    // The place reported is always this one, so the message has to tell what went wrong. qFail
    // returns, and callers that must not go on have to return themselves.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

bool WaitUntil(const std::function<bool()>& condition, const QString& what)
{
    constexpr int Patience = 60'000;
    const QDeadlineTimer deadline(Patience);
    // Wakes the loop now and then, so that the deadline is seen when nothing else happens.
    QTimer wake;
    // Fires every 100 ms, the patience of 60000 ms divided by 600.
    wake.start(Patience / 600);
    while (!condition()) {
        // Looked at only after the condition, so a condition that comes true at the last moment
        // still counts.
        if (deadline.hasExpired()) {
            Fail("Waited in vain for " + what);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves out deferred deletes posted at this loop level, so a condition that
        // waits for an object to go would never come true without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Occupies the only thread left in the global pool, so that tasks started from now on stay queued
// until the destructor runs. Tasks already under way are finished first.
HeldWorkers::HeldWorkers()
    : m_workers(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QSemaphore started;
    m_holder = QtConcurrent::run([this, &started] {
        started.release();
        m_release.acquire();
    });
    // Returns only when the holder is running, so no later task can get the thread before it.
    started.acquire();
}

HeldWorkers::~HeldWorkers()
{
    // Has to come before the wait, since the holder ends only once it can acquire this.
    m_release.release();
    m_holder.waitForFinished();
    QThreadPool::globalInstance()->setMaxThreadCount(m_workers);
}

WaitDialogCount::WaitDialogCount()
{
    QCoreApplication::installTranslator(this);
}

WaitDialogCount::~WaitDialogCount()
{
    QCoreApplication::removeTranslator(this);
}

// Counts wait dialogs by the text they ask to have translated. The null string returned lets Qt go
// on to the other translators or the source text, so nothing changes on screen.
QString WaitDialogCount::translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                                   int /*n*/) const
{
    if (qstrcmp(context, "KvGUI::KvWaitDialog") == 0 && qstrcmp(sourceText, "Please wait") == 0)
        ++m_made;
    return {};
}

void Show(QWidget* window, QSize size)
{
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        Fail("The window did not appear");
}

void Click(QWidget* widget)
{
    ClickAt(widget, ButtonIndicator(widget));
}

void Click(const QObject* parent, const QString& childName)
{
    Click(Child(parent, childName));
}

void Click(QGraphicsItem* item)
{
    QGraphicsView* view = item->scene()->views().constFirst();
    // Scrolls before mapping, since mapFromScene depends on the scroll position. The item must be
    // in a scene that has a view; the first one is used.
    view->ensureVisible(item);
    ClickAt(view->viewport(), view->mapFromScene(item->sceneBoundingRect().center()));
}

void Click(QAbstractItemView* view, const QModelIndex& index, Qt::MouseButton button)
{
    ClickAt(view->viewport(), Reveal(view, index).center(), button);
}

void ClickCheckBox(QAbstractItemView* view, const QModelIndex& index)
{
    // Describes the cell as a delegate would, so that the style itself tells where it draws the
    // check box.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = Reveal(view, index);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    ClickAt(view->viewport(),
            view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center());
}

void ClickHeaderCheckBox(QAbstractItemView* view)
{
    const auto* header = Child<QHeaderView>(view);
    // Aims at the middle of the first section, which is taken to begin at the header's left edge.
    ClickAt(header->viewport(), QPoint(header->sectionSize(0) / 2, header->height() / 2));
}

// Tries the columns from the left and clicks the first control of this type, so callers need not
// know its column.
void ClickRowControl(QAbstractItemView* view, int row, int type)
{
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        const QModelIndex index = view->model()->index(row, column);
        const auto* cell = qobject_cast<ACSTableOperateItemWidget*>(view->indexWidget(index));
        if (cell && cell->GetWidget(type)) {
            Reveal(view, index);
            return Click(cell->GetWidget(type));
        }
    }
    Fail(QString("Row %1 has no control of type %2").arg(row).arg(type));
}

void Type(QLineEdit* field, const QString& text)
{
    if (!IsReachable(field))
        return;
    field->selectAll();
    // Deletes the old text by key, so an empty text simply clears the field.
    QTest::keyClick(field, Qt::Key_Delete);
    // Goes by code points, so a character made of two UTF-16 units arrives as one key event. The
    // field inserts the event's text, which is why the same key code does for all.
    for (const uint character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A, QString::fromUcs4(&character, 1), {});
}

void Search(const QObject* parent, const QString& text, const QString& boxName)
{
    auto* box = Child<KvGUI::KvSearchEdit>(parent, boxName);
    Type(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void Choose(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return Fail(QString("\"%1\" does not offer \"%2\"").arg(combo->objectName(), text));
    if (IsReachable(combo)) {
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so it is
        // emitted here, even if the index was already current.
        emit combo->activated(index);
    }
}

void PickNode(const QObject* parent, const QString& name)
{
    const auto* picker = Child<AcsComboBoxTreeCtrl>(parent);
    Click(picker->findChild<Plumwick::QoComboBox*>(QString(), Qt::FindDirectChildrenOnly));
    QTreeView* tree = Child<VornComponent::GroupTreeCtrl>(picker)->GetView();
    Click(tree, IndexOf(tree, name));
}

// Searches child items too and returns the first exact match, or an invalid index, which Reveal
// reports as a failure.
QModelIndex IndexOf(const QAbstractItemView* view, const QString& text, int column)
{
    const QAbstractItemModel* model = view->model();
    return model->match(model->index(0, column), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}

// Reads the top-level rows only, from top to bottom.
QStringList ColumnTexts(const QAbstractItemView* view, int column)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

// A modal dialog keeps open from returning, so the work is done from a timer that fires inside the
// dialog's event loop.
void Detail::WithDialog(const QMetaObject& type, const std::function<void()>& open,
                        const std::function<void(QDialog*)>& work)
{
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(type.cast(QApplication::activeModalWidget()));
        if (!dialog)
            return;
        // Stops before the work, which may run an event loop itself and would otherwise be entered
        // again.
        poll.stop();
        opened = true;
        work(dialog);
        // The work may have closed or even deleted the dialog. If it is still open it is closed
        // here, so that open can return.
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    poll.start(1);
    open();
    if (!opened)
        Fail(QString("No %1 opened").arg(type.className()));
}
