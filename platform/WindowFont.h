#pragma once

#include "WindowLook.h"

#include <QFont>
#include <QString>

// The window's type at a zoom, in percent of its original size, to the nearest pixel: the
// window's own, and what draws its graph on an image.
inline QFont windowFont(int percent = 100)
{
    QFont font(QString::fromLatin1(windowFontFamily));
    font.setPixelSize((windowFontPixels * percent + 50) / 100);
    return font;
}
