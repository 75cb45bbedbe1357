#pragma once

#include <QStringList>

class QWidget;

/// What an operator would find cut or misplaced in a window that is on show: each finding names the widget by its
/// path of object names, and says what is wrong.
///
/// A text is cut when the room that its widget gives it is narrower, or lower, than the text needs. That is no
/// finding when the text is elided on purpose and its tooltip carries the whole of it, unless a column of the same
/// table has the room that the cut one lacks. The title of every column of a table counts, also where the table has to
/// be scrolled sideways to show it. A widget must also lie inside its window, and a widget that its layout
/// squeezes below its least size overlaps its neighbours. An enabled control must be reached by Tab, unless it takes no
/// focus on purpose, and a selected row must stand out from the rows beside it by a contrast of 1.5:1 at least.
QStringList ScreenFindings(const QWidget* window);
