#pragma once

#include <QString>

// The name the desktop knows the program by. The build installs the desktop
// entry under it; docks match the program's windows and its launcher progress
// to that entry through it, and file types are associated with it.
class TProgramIdentity
{
public:
    TProgramIdentity() = delete;

    // Without the ".desktop" suffix, as QGuiApplication::setDesktopFileName takes it.
    static QString DesktopId();
    static QString DesktopFileName() { return DesktopId() + QStringLiteral(".desktop"); }
};
