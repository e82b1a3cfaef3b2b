#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a window with remembered bounds may go on the screens there are now:
// a monitor may have been unplugged, or the settings hold bad values.
class TWindowPlacement
{
public:
    TWindowPlacement() = delete;

    // `frame` is the window's outer rectangle, title bar at its top;
    // `available` the screens' available areas, the primary screen's first.
    // A window whose title bar can be reached stays where it is; one larger
    // than its screen shrinks to it; one out of reach moves onto the screen
    // it overlaps most, or onto the primary screen when it overlaps none.
    static QRect FitToScreens(const QRect& frame, const QList<QRect>& available);
    // The available areas of the screens there are, the primary screen's first.
    static QList<QRect> AvailableAreas();

    // The band at the top of a window that must lie on one screen, at least
    // GrabWidth wide, for the window to be dragged back by its title bar.
    static constexpr int TitleBarHeight = 24;
    static constexpr int GrabWidth = 64;
    // Smaller remembered sizes are bad values: such a window would not show.
    static constexpr QSize MinimumSize{200, 120};
};
