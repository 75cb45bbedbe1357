#pragma once

#include "records/Events.h"

#include <QPixmap>

// A search answers the path of a file that exists, or an empty text. The names come from controllers and from the
// store, so one that would lead out of its folder finds nothing.

/// The picture that was taken with the event.
QString FindEventPicture(const EventLogInfo_t& event);
/// The first of a person's photos, whose names are separated by "|".
QString FindPersonPhoto(const QString& photos);

/// The picture in the file, decoded at the size that it is shown at; the skin's default when the path is empty, or the
/// file cannot be read or would decode to more than the bound of a picture, which the log then names.
QPixmap LoadPicture(const QString& path, const QString& skinDefault, const QSize& shown, Qt::AspectRatioMode fit);
