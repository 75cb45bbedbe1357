#pragma once

#include <QEventLoop>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>

class HostFixture;
class QAbstractItemView;
class QWidget;

/// An operator without a plan, on a site that changes behind the screen.
///
/// The input is posted to the windows, never sent: so it meets the same popups and modal dialogs as a real operator's,
/// and the walk goes on inside whatever event loop a click has opened.
class Walker
{
public:
    Walker(HostFixture& host, QWidget* mainWindow, quint32 seed);

    /// Returns when the steps are done and every dialog has been closed.
    void Walk(int steps);

    /// The classes of the windows that were worked.
    const QSet<QString>& VisitedWindows() const { return m_visited; }

private:
    void Step();
    void Disturb();
    void Work(QWidget* control);
    void ClickAt(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void DragAcross(QWidget* widget);
    void TypeInto(QWidget* field);

    QWidget* FrontWindow() const;
    QPoint PointIn(const QRect& rect);
    QPoint PointOnARow(const QAbstractItemView* view);
    bool OneIn(int chances) { return m_random.bounded(chances) == 0; }

    template<class List>
    auto AnyOf(const List& list)
    {
        return list[m_random.bounded(static_cast<int>(list.size()))];
    }

    HostFixture& m_host;
    QWidget* m_mainWindow;
    QRandomGenerator m_random;
    QEventLoop m_loop;
    QTimer m_pace;
    int m_stepsLeft = 0;
    QSet<QString> m_visited;
};
