#pragma once

#include <QtGlobal>

// Tests that load the web engine run it without a GPU. (Without its sandbox
// as root the program itself arranges.)
inline void AllowWebEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
}
