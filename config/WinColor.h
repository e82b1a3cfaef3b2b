#pragma once

#include <QColor>

// Colours are stored in the settings files as integers laid out 0x00BBGGRR.
class TWinColor
{
public:
    TWinColor() = delete;

    static QColor ToQColor(int value)
    {
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    }

    static int FromQColor(const QColor& color)
    {
        return color.red() | (color.green() << 8) | (color.blue() << 16);
    }
};
