#pragma once

#include <QtGlobal>

#include <unistd.h>

// Qt WebEngine refuses to start its sandbox as root; tests that load it run
// without one there, and without a GPU in any case.
inline void AllowWebEngine()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        flags += " --disable-gpu";
    if (geteuid() == 0 && !flags.contains("--no-sandbox"))
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}
