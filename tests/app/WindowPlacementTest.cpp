/*
 * Checks TWindowPlacement::FitToScreens, which takes a window frame and the available screen
 * rectangles and returns where the window should go. Frames whose title bar can still be reached
 * stay put. Others move onto a screen and, if too large, shrink to it.
 */
#include "app/WindowPlacement.h"
#include "tests/common/TestMain.h"

#include <QTest>

namespace {
// A primary screen with a panel at its foot, and a second one to its right,
// set lower.
const QRect Primary(0, 0, 1920, 1040);
// Spans x 1920 to 3200 and y 200 to 1224, so the band from 0 to 200 to the right of the primary
// lies outside both screens.
const QRect Secondary(1920, 200, 1280, 1024);
const QList<QRect> Both{Primary, Secondary};
const QList<QRect> PrimaryOnly{Primary};
} // namespace

class TWindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsWindowsToScreens_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("fitted");

        // Reachable by the title bar: left alone.
        QTest::newRow("on the primary") << QRect(100, 100, 800, 600) << Both << QRect(100, 100, 800, 600);
        QTest::newRow("on the secondary") << QRect(2000, 250, 800, 600) << Both << QRect(2000, 250, 800, 600);
        QTest::newRow("across both") << QRect(1500, 300, 800, 600) << Both << QRect(1500, 300, 800, 600);
        // About 120 pixels of title bar stay on the primary, which is enough to be left alone. The
        // 40 pixels in the sliver row below are not enough.
        QTest::newRow("hanging off the edge") << QRect(1800, 700, 800, 600) << PrimaryOnly
                                              << QRect(1800, 700, 800, 600);

        // Out of reach: onto the screen it overlaps most, or the primary one.
        QTest::newRow("its monitor unplugged") << QRect(2000, 250, 800, 600) << PrimaryOnly
                                               << QRect(1120, 250, 800, 600);
        QTest::newRow("far off") << QRect(-32000, -32000, 800, 600) << Both << QRect(0, 0, 800, 600);
        // Overlapping nothing, it goes to the primary and is pushed in from the bottom-right: x
        // becomes 1920 - 800 = 1120 and y becomes 1040 - 600 = 440.
        QTest::newRow("below every screen") << QRect(2500, 5000, 800, 600) << Both << QRect(1120, 440, 800, 600);
        QTest::newRow("title bar above the screen") << QRect(100, -10, 800, 600) << Both
                                                    << QRect(100, 0, 800, 600);
        QTest::newRow("title bar under a panel") << QRect(100, 1030, 800, 600) << PrimaryOnly
                                                 << QRect(100, 440, 800, 600);
        QTest::newRow("a sliver of title bar") << QRect(1880, 100, 800, 600) << PrimaryOnly
                                               << QRect(1120, 100, 800, 600);
        // The secondary starts at y 200, so the title bar at 150 moves down to the screen's top.
        QTest::newRow("title bar beside the lower screen") << QRect(2000, 150, 800, 600) << Both
                                                           << QRect(2000, 200, 800, 600);

        // Sizes.
        QTest::newRow("larger than the primary") << QRect(0, 0, 3000, 2000) << Both << QRect(0, 0, 1920, 1040);
        // Too big for the secondary, the frame is clipped to that whole screen.
        QTest::newRow("larger than the secondary") << QRect(2000, 200, 1600, 1200) << Both
                                                   << QRect(1920, 200, 1280, 1024);
        // An empty frame takes a 200 by 120 size at its own position.
        QTest::newRow("no size") << QRect(100, 100, 0, 0) << Both << QRect(100, 100, 200, 120);
        // With no screens the frame comes back unchanged.
        QTest::newRow("no screens known") << QRect(-5000, 0, 800, 600) << QList<QRect>{}
                                          << QRect(-5000, 0, 800, 600);
    }

    void fitsWindowsToScreens()
    {
        QFETCH(QRect, frame);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, fitted);
        QCOMPARE(TWindowPlacement::FitToScreens(frame, screens), fitted);
    }
};

TOVEL_TEST(TWindowPlacementTest)
#include "WindowPlacementTest.moc"
