#pragma once

#include <QColor>

/// A style sheet cannot reach a graphics item, so it sets these on a page, which hands them down to its cards.
struct CardColors
{
    QColor divide;
    QColor borderNormal;
    QColor borderSelect;
    QColor borderHover;
    QColor titleText;
    QColor text;
    QColor backgroundTop;
    QColor backgroundBottom;
};
