#pragma once

#include "Rgb.h"

#include <QColor>
#include <QString>

#include <string_view>

// The platform interfaces speak UTF-8 and RGB triples; Qt speaks QString and QColor.

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}
