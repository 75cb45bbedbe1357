/*
 * Drives a Qt interface with random mouse and key input while the data behind it changes. A timer
 * calls Step, which finds the window in front and picks one of its controls by weight, or now and
 * then disturbs the host instead of leaving it still. Once the steps are used up, Step closes one
 * window after another until the main window is in front, then ends the loop that Walk waits in.
 * The random choices share one seeded generator, so adding or reordering a draw changes the rest
 * of a walk for the same seed.
 */
#include "Walker.h"

#include "changes/Lookups.h"
#include "kit/KvWaitDialog.h"
#include "support/HostFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QWindow>

namespace {

constexpr int StepsPerDisturbance = 30;
// Devices are deleted only above this number, so a deletion leaves at least four and Disturb still
// has one to pick.
constexpr size_t FewestDevices = 4;

const QStringList Texts{"", "7", "250", "Gate", "a'b%_", "<b>北门</b>", "=1+1", QString(70, u'ü')};

/// How often a widget is picked, against the others. Those that end a piece of work are picked least.
int WeightOf(const QWidget* widget)
{
    if (!widget->isEnabled() || widget->visibleRegion().isEmpty())
        return 0;
    // Needs a widget with a parent; WeightedControls passes only descendants of the window.
    if (widget->parentWidget()->inherits("Plumwick::CNavigationBarCtrl"))
        return 1;
    if (widget->objectName().contains(
            QRegularExpression("close|cancel|del", QRegularExpression::CaseInsensitiveOption)))
        return 1;

    // The first match wins, so QHeaderView must stand before its base class QAbstractItemView, or
    // headers would get 24 instead of 1.
    static const std::pair<const char*, int> weights[] = {
        {"QHeaderView", 1}, {"QAbstractItemView", 24}, {"QGraphicsView", 24},  {"QMenu", 8},
        {"QTabBar", 6},     {"QComboBox", 6},          {"QAbstractButton", 4}, {"QLineEdit", 3},
        {"QScrollBar", 2},  {"QTextEdit", 1},          {"CDayEdit", 2},
    };
    for (const auto& [type, weight] : weights) {
        if (widget->inherits(type))
            return weight;
    }
    return 0;
}

// Enters each control as often as its weight, so an even pick from the list is a weighted one: a
// tab bar (6) and a line edit (3) give nine entries, and the tab bar is hit six times in nine.
// Weight 0 adds nothing.
std::vector<QWidget*> WeightedControls(const QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->window() == window)
            controls.insert(controls.end(), WeightOf(widget), widget);
    }
    return controls;
}

// Posts to the native window, so Qt itself finds the widget under the point. The position is
// therefore translated from widget to window coordinates, and the window must already have a
// handle. The queue takes ownership of the event.
void PostMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPoint inWindow = widget->mapTo(widget->window(), position);
    QCursor::setPos(widget->mapToGlobal(position));
    QApplication::postEvent(widget->window()->windowHandle(),
                            new QMouseEvent(type, inWindow, inWindow, widget->mapToGlobal(position), button, held, {}));
}

void PostKey(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
{
    QApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

} // namespace

Walker::Walker(HostFixture& host, QWidget* mainWindow, quint32 seed)
    : m_host(host)
    , m_mainWindow(mainWindow)
    , m_random(seed)
{
    QObject::connect(&m_pace, &QTimer::timeout, [this] { Step(); });
}

void Walker::Walk(int steps)
{
    m_stepsLeft = steps;
    // The timer also fires inside nested event loops, so steps go on while a modal dialog is open.
    m_pace.start(1);
    m_loop.exec();
    m_pace.stop();
}

void Walker::Step()
{
    QWidget* window = FrontWindow();
    m_visited << window->metaObject()->className();

    // Clicking about in a file dialog would do things to real files.
    if (auto* files = qobject_cast<QFileDialog*>(window)) {
        Child<QLineEdit>(files, "fileNameEdit")->setText(m_host.Path(QString::number(m_random.generate())));
        // Queued, because Qt does not fire a timer again while its handler runs: a dialog opened
        // from within this call would stall the walk.
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    } else if (m_stepsLeft <= 0 && window == m_mainWindow) {
        m_loop.quit();
    } else if (m_stepsLeft <= 0) {
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    } else if (qobject_cast<KvGUI::KvWaitDialog*>(window)) {
        // Waiting uses up no steps, and disturbances are ten times rarer per tick than during
        // work.
        if (OneIn(10 * StepsPerDisturbance))
            Disturb();
    } else {
        --m_stepsLeft;
        if (OneIn(StepsPerDisturbance))
            Disturb();
        const std::vector<QWidget*> controls = WeightedControls(window);
        // Escape is likelier in a popup, and is the only input when nothing can be worked.
        if (controls.empty() || OneIn(window == QApplication::activePopupWidget() ? 8 : 150))
            PostKey(window, Qt::Key_Escape);
        else
            Work(AnyOf(controls));
    }
}

void Walker::Disturb()
{
    std::vector<int64_t> devices;
    m_host->Devices().GetAllDeviceIds(devices);
    const int64_t device = AnyOf(devices);
    const std::vector<ChannelInfo> doors = DoorsOf(device);
    // The countdown varies the names, as in "Gate250", but it stands still during a wait dialog,
    // so a name can repeat.
    const QString name = AnyOf(Texts) + QString::number(m_stepsLeft);

    // The lambdas capture locals by reference and must run before this method returns. Each has
    // one chance in nine; a further OneIn(3) makes a deletion one in 27 at most.
    const std::vector<std::function<void()>> disturbances{
        [&] { m_host->RenameDevice(device, name); },
        [&] { doors.empty() || m_host->RenameDoor(AnyOf(doors).id, name); },
        [&] { m_host->SetOnline(device, !OneIn(3)); },
        [&] { devices.size() > FewestDevices&& OneIn(3) && m_host->DeleteDevice(device); },
        [&] {
            OneIn(3) && m_host->AddController(devices.back() + 1, name, {name + " 1", name + " 2"});
        },
        [&] { m_host->DeletePerson(TestSite::PersonId(m_random.bounded(1, 100))); },
        [&] { m_host->SetGroupDownloadRunning(OneIn(6)); },
        [&] { m_host->ControllerOf(device).RefuseWrite(m_random.bounded(1, 4)); },
        [&] { m_host->RefuseStoreWrite(m_random.bounded(1, 4)); },
    };
    AnyOf(disturbances)();
}

void Walker::Work(QWidget* control)
{
    if (auto* view = qobject_cast<QAbstractItemView*>(control); view && !control->inherits("QHeaderView")) {
        ClickAt(view->viewport(), PointOnARow(view), OneIn(20) ? Qt::RightButton : Qt::LeftButton);
    } else if (auto* grid = qobject_cast<QGraphicsView*>(control); grid && !grid->items().isEmpty()) {
        const QGraphicsItem* item = AnyOf(grid->items());
        ClickAt(grid->viewport(), grid->mapFromScene(item->sceneBoundingRect().center()));
    } else if (control->inherits("CDayEdit")) {
        DragAcross(control);
    } else {
        // Staying within the visible part's bounds avoids points that are scrolled or clipped
        // away.
        ClickAt(control, PointIn(control->visibleRegion().boundingRect()));
        if (control->inherits("QLineEdit") || control->inherits("QTextEdit"))
            TypeInto(control);
    }
}

void Walker::ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button)
{
    PostMouse(widget, QEvent::MouseMove, position, Qt::NoButton, {});
    PostMouse(widget, QEvent::MouseButtonPress, position, button, button);
    PostMouse(widget, QEvent::MouseButtonRelease, position, button, {});
    if (OneIn(15)) {
        PostMouse(widget, QEvent::MouseButtonDblClick, position, button, button);
        PostMouse(widget, QEvent::MouseButtonRelease, position, button, {});
    }
}

void Walker::DragAcross(QWidget* widget)
{
    // The end may lie outside the widget: for one 200 wide and 100 high, x runs from -50 to 249
    // and y from -80 to 179.
    const QPoint end = PointIn(widget->rect().adjusted(-50, -80, 50, 80));
    PostMouse(widget, QEvent::MouseButtonPress, PointIn(widget->rect()), Qt::LeftButton, Qt::LeftButton);
    PostMouse(widget, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    PostMouse(widget, QEvent::MouseButtonRelease, end, Qt::LeftButton, {});
}

void Walker::TypeInto(QWidget* field)
{
    PostKey(field, Qt::Key_A, {}, Qt::ControlModifier);
    PostKey(field, Qt::Key_Delete);
    // The key code is the same for every character; the text carried by the event is what gets
    // inserted.
    for (const QChar character : AnyOf(Texts))
        PostKey(field, Qt::Key_A, character);
    if (OneIn(3))
        PostKey(field, Qt::Key_Return);
}

// Popups come before modal dialogs, and those before modeless ones, matching which of them
// receives input first.
QWidget* Walker::FrontWindow() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QDialog* dialog : m_mainWindow->findChildren<QDialog*>()) {
        if (dialog->isWindow() && dialog->isVisible())
            return dialog;
    }
    return m_mainWindow;
}

QPoint Walker::PointIn(const QRect& rect)
{
    // The upper bound is exclusive, so a width of 10 gives offsets 0 to 9.
    return rect.topLeft() + QPoint{m_random.bounded(rect.width()), m_random.bounded(rect.height())};
}

/// Half of the time on the left of a row, where its check box is.
QPoint Walker::PointOnARow(const QAbstractItemView* view)
{
    QPoint point = PointIn(view->viewport()->rect());
    // Below the last row, the height is halved until a row is met, such as 400, 200, 100; in an
    // empty view it ends at 0.
    while (point.y() > 0 && !view->indexAt(point).isValid())
        point.ry() /= 2;
    if (OneIn(2))
        point.setX(view->visualRect(view->indexAt(point).siblingAtColumn(0)).left() + m_random.bounded(4, 24));
    return point;
}
