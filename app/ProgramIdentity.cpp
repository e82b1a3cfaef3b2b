#include "app/ProgramIdentity.h"

// TOVEL_DESKTOP_ID comes from CMake, which names the installed desktop entry and icon after it.
QString TProgramIdentity::DesktopId()
{
    return QStringLiteral(TOVEL_DESKTOP_ID);
}
