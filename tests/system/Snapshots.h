#pragma once

#include <QStringList>

class HostFixture;
class QWidget;

// What the store, a controller and the screen hold, each in a form that can be compared and, but for the controller's,
// read in a failure message.

/// Templates with their places, door templates, the rules of every kind with their persons, and the user groups.
QStringList StoredSettings(HostFixture& host);
/// Without the lines of the template places.
QStringList WithoutPlaces(QStringList settings);
int StoredEventCount(HostFixture& host);
/// The lines that one holds and the other does not, as "-" and "+" lines, for a failure message.
QStringList Difference(const QStringList& from, const QStringList& to);
/// As the device manager names it.
QString DeviceName(HostFixture& host, int64_t deviceId);
/// What the controller's doors follow.
QByteArray ControllerMemory(HostFixture& host, int64_t deviceId);
/// The same with the template places that these stored settings hold, as once the places that a change owes are
/// settled.
QByteArray ControllerMemory(HostFixture& host, int64_t deviceId, const QStringList& settings);
/// The rows of the page's visible lists, with the positions of their switches.
QStringList ShownRows(const QWidget* page);
