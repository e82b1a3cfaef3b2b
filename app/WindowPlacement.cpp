/*
 * Keeps a saved window frame usable on the current screens. FitToScreens first grows the frame to
 * MinimumSize. It then picks a home area: the first area where the title bar can be grabbed,
 * otherwise the area it overlaps most, otherwise the first area. The frame is returned unchanged
 * if it is reachable and fits there; otherwise it is shrunk and clamped onto that area.
 * AvailableAreas supplies the areas with the primary screen first, which makes that the fallback.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
bool TitleBarReachable(const QRect& frame, const QRect& area)
{
    // A strip TitleBarHeight tall along the frame's top. It is reachable when the strip's full
    // height, and at least GrabWidth of its width (or the whole frame width if narrower), lies
    // inside the area.
    const QRect titleBar(frame.left(), frame.top(), frame.width(), TWindowPlacement::TitleBarHeight);
    const QRect visible = titleBar & area;
    return visible.height() == TWindowPlacement::TitleBarHeight &&
           visible.width() >= std::min(TWindowPlacement::GrabWidth, frame.width());
}

qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    // The product is taken in 64 bits so large areas cannot overflow an int.
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}
} // namespace

QRect TWindowPlacement::FitToScreens(const QRect& frame, const QList<QRect>& available)
{
    if (available.isEmpty())
        return frame;
    const QRect window(frame.topLeft(), frame.size().expandedTo(MinimumSize));

    // The first reachable area in list order wins, even if another holds more of the window.
    auto home = std::find_if(available.cbegin(), available.cend(),
                             [&](const QRect& area) { return TitleBarReachable(window, area); });
    const bool reachable = home != available.cend();
    if (!reachable) {
        home = std::max_element(available.cbegin(), available.cend(), [&](const QRect& a, const QRect& b) {
            return Overlap(window, a) < Overlap(window, b);
        });
        // A window on no screen at all goes to the first area.
        if (Overlap(window, *home) == 0)
            home = available.cbegin();
    }

    // The size is capped to the home area, so the clamps below always have a valid range.
    const QSize size = window.size().boundedTo(home->size());
    if (reachable && size == window.size())
        return window;
    // Shrunk or out of reach: wholly on its screen, as near as it was.
    const int x = std::clamp(window.left(), home->left(), home->left() + home->width() - size.width());
    // For example, with one area at (0,0) of 1920x1080 and a 400x300 window at (3000,100), there
    // is no overlap. The home is the first area, x = clamp(3000, 0, 1520) = 1520, and y stays 100.
    const int y = std::clamp(window.top(), home->top(), home->top() + home->height() - size.height());
    return QRect(QPoint(x, y), size);
}

QList<QRect> TWindowPlacement::AvailableAreas()
{
    QList<QRect> areas;
    // The primary screen comes first, so FitToScreens falls back to it.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}
