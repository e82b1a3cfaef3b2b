/*
 * Drives the main window through the editor fixture to check how its placement is read from and
 * written back to the interface settings, and how it handles activation, dropped files and
 * forwarded command lines. Each test sets the static TInterfaceConfig or TBehaviourConfig values
 * before fixture.Start(), because the form reads them while it starts. Values set after Start only
 * matter to later calls such as StorePlacement. The data-driven cases pair a *_data table with the
 * test of the same name, and QFETCH pulls in one row per run.
 */
#include "app/AppInstances.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/WindowPlacement.h"
#include "config/BehaviourConfig.h"
#include "config/InterfaceConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QUrl>

class TMainFormTest : public QObject
{
    Q_OBJECT

private slots:
    // One row per stored WindowState value. The minimised row expects a normal window, not a
    // minimised one, so a window closed while minimised never comes back hidden.
    void restoresPlacement_data()
    {
        QTest::addColumn<int>("windowState");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("minimised comes back normal") << 1 << false;
        QTest::newRow("maximised") << 2 << true;
    }

    // Width and height are compared only in the non-maximised rows, since a maximised window takes
    // the screen's size rather than the stored 640x480.
    void restoresPlacement()
    {
        QFETCH(int, windowState);
        QFETCH(bool, maximized);
        TEditorFixture fixture;
        TInterfaceConfig::Values.Width = 640;
        TInterfaceConfig::Values.Height = 480;
        TInterfaceConfig::Values.WindowState = windowState;
        fixture.Start();
        QCOMPARE(fixture.Form()->isMaximized(), maximized);
        QVERIFY(!fixture.Form()->isMinimized());
        if (!maximized)
            QCOMPARE(fixture.Form()->size(), QSize(640, 480));
    }

    // storedState is the int expected in WindowState, and boundsStored tells whether the 700x500
    // size reached Width. Normal stores 0 with the bounds; maximised stores 2 without them; full
    // screen with inFullScreen set stores 0 without them.
    void storesPlacement_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<bool>("inFullScreen");
        QTest::addColumn<int>("storedState");
        QTest::addColumn<bool>("boundsStored");
        QTest::newRow("normal") << Qt::WindowNoState << false << 0 << true;
        QTest::newRow("maximised keeps the normal bounds") << Qt::WindowMaximized << false << 2 << false;
        QTest::newRow("full screen stores normal") << Qt::WindowFullScreen << true << 0 << false;
    }

    void storesPlacement()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(bool, inFullScreen);
        QFETCH(int, storedState);
        QFETCH(bool, boundsStored);
        TEditorFixture fixture;
        // Cleared before Start because the form reads it there; the maximised row relies on the
        // window staying maximised.
        TBehaviourConfig::Values.FullScreenWhenMaximize = false;
        fixture.Start();
        // Width is set to 1 after Start, so the comparison with 700 below shows only whether
        // StorePlacement wrote the bounds, not what Start left there.
        TInterfaceConfig::Values.Width = 1;
        fixture.Form()->resize(700, 500);
        fixture.Form()->setWindowState(state);

        fixture.Form()->StorePlacement(inFullScreen);
        QCOMPARE(TInterfaceConfig::Values.WindowState, storedState);
        QCOMPARE(TInterfaceConfig::Values.Width == 700, boundsStored);
    }

    // Placed and stored by frame, it crept by the frame's size on every run.
    void placementRoundTripsAsTheClientArea()
    {
        // The geometry compared is the client area, so the stored 150,120 500x400 must come back
        // as the client rectangle. Two restarts in a row prove the rectangle is stable: after the
        // second one it is still exactly 60,70 520x410.
        TEditorFixture fixture;
        TInterfaceConfig::Values.Left = 150;
        TInterfaceConfig::Values.Top = 120;
        TInterfaceConfig::Values.Width = 500;
        TInterfaceConfig::Values.Height = 400;
        fixture.Start();
        QCOMPARE(fixture.Form()->geometry(), QRect(150, 120, 500, 400));

        // No StorePlacement call is made here, so Restart itself must carry the new geometry
        // across.
        fixture.Form()->setGeometry(60, 70, 520, 410);
        fixture.Restart();
        QCOMPARE(fixture.Form()->geometry(), QRect(60, 70, 520, 410));
        fixture.Restart();
        QCOMPARE(fixture.Form()->geometry(), QRect(60, 70, 520, 410));
    }

    // Each row is a stored placement that cannot be shown as it is: off every screen, the far
    // negative position of a minimised window, larger than the screen, a zero or negative size,
    // and extreme ints where left plus width (INT_MAX + INT_MAX) does not fit in an int.
    void placementComesBackOnScreen_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("off every screen") << 5000 << 5000 << 640 << 480;
        QTest::newRow("minimised far away") << -32000 << -32000 << 640 << 480;
        QTest::newRow("larger than the screen") << 0 << 0 << 5000 << 4000;
        QTest::newRow("no size") << 100 << 100 << 0 << -5;
        QTest::newRow("the largest numbers") << INT_MAX << INT_MIN << INT_MAX << INT_MAX;
    }

    void placementComesBackOnScreen()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        TEditorFixture fixture;
        TInterfaceConfig::Values.Left = left;
        TInterfaceConfig::Values.Top = top;
        TInterfaceConfig::Values.Width = width;
        TInterfaceConfig::Values.Height = height;
        fixture.Start();
        // The frame, not the client area, is checked, so the title bar and borders must also lie
        // inside the primary screen's available area; the failure message prints where the frame
        // landed.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = fixture.Form()->frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                        .arg(frame.width()).arg(frame.height())));
        // The minimum also covers the row with zero width and negative height.
        QVERIFY(frame.width() >= TWindowPlacement::MinimumSize.width());
        QVERIFY(frame.height() >= TWindowPlacement::MinimumSize.height());
    }

    // With LoadMainFormPos false, the stored Width of 300 is neither applied at start nor
    // overwritten by StorePlacement after the resize to 700.
    void placementNotTouchedWhenSwitchedOff()
    {
        TEditorFixture fixture;
        TInterfaceConfig::Values.LoadMainFormPos = false;
        TInterfaceConfig::Values.Width = 300;
        fixture.Start();
        // The default bounds, not the stored ones nor the contents' own size.
        QCOMPARE(fixture.Form()->geometry(), QRect(100, 100, 760, 580));
        fixture.Form()->resize(700, 500);
        fixture.Form()->StorePlacement(false);
        QCOMPARE(TInterfaceConfig::Values.Width, 300);
        QVERIFY(fixture.Form()->width() != 300);
    }

    // A second FormActivate must neither replace the manager nor add a document: the pointer is
    // unchanged and only New 1 is open.
    void firstActivationRunsOnce()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        fixture.Form()->FormActivate();
        QCOMPARE(fixture.Manager(), manager);
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    // The drag-enter must be accepted before the drop is delivered; the drop then opens the file
    // in a tab captioned with its name.
    void droppedFilesOpen()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha");
        fixture.Start();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(a)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.Form(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fixture.Form(), &drop);
        QCOMPARE(fixture.Captions(), QStringList{"a.txt"});
    }

    // The form is built directly rather than through fixture.Start, so activation can be delayed.
    // The command line emitted before FormActivate finds no manager yet, and must be kept and
    // opened once activation creates one. The forwarded list starts with the program path, yet
    // exactly one module results, and it holds a.
    void commandLineForwardedBeforeActivationOpensAfterIt()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha");
        TMainForm form({"TovelEditor"});
        emit form.Instances()->ReceiveCmdLine({"/usr/bin/TovelEditor", a});
        QVERIFY(!form.Manager());
        form.FormActivate();
        QCOMPARE(form.Manager()->EditorModules().size(), 1);
        QCOMPARE(form.Manager()->CurrentModule()->FilePath(), a);
        form.close();
    }
};

TOVEL_TEST(TMainFormTest)
#include "MainFormTest.moc"
