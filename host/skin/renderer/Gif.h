#pragma once

#include <QImage>
#include <QVector>

/// An endless animation of frames of one size. Qt reads this format but does not write it.
///
/// The format has no partial transparency: such pixels are blended with the backdrop, and all others stay clear.
QByteArray EncodeGif(const QVector<QImage>& frames, const QColor& backdrop, int frameMilliseconds);
