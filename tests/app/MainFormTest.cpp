#include "app/AppInstances.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/InterfaceConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

class TMainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void restoresPlacement_data()
    {
        QTest::addColumn<int>("windowState");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("minimised comes back normal") << 1 << false;
        QTest::newRow("maximised") << 2 << true;
    }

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
        TBehaviourConfig::Values.FullScreenWhenMaximize = false;
        fixture.Start();
        TInterfaceConfig::Values.Width = 1;
        fixture.Form()->resize(700, 500);
        fixture.Form()->setWindowState(state);

        fixture.Form()->StorePlacement(inFullScreen);
        QCOMPARE(TInterfaceConfig::Values.WindowState, storedState);
        QCOMPARE(TInterfaceConfig::Values.Width == 700, boundsStored);
    }

    void placementNotTouchedWhenSwitchedOff()
    {
        TEditorFixture fixture;
        TInterfaceConfig::Values.LoadMainFormPos = false;
        TInterfaceConfig::Values.Width = 300;
        fixture.Start();
        fixture.Form()->resize(700, 500);
        fixture.Form()->StorePlacement(false);
        QCOMPARE(TInterfaceConfig::Values.Width, 300);
        QVERIFY(fixture.Form()->width() != 300);
    }

    void firstActivationRunsOnce()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        fixture.Form()->FormActivate();
        QCOMPARE(fixture.Manager(), manager);
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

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
