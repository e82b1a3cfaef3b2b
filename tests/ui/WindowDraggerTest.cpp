/*
 * Checks TWindowDragger by sending synthetic mouse press, move and release events straight to
 * widgets and recording which window it asks to move. One callback switches the dragger on or off
 * and a second accepts only the main window. SetMover replaces real moving with a list, so each
 * row checks whether exactly one move happened and for which window.
 */
#include "tests/common/TestMain.h"
#include "ui/WindowDragger.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global point is mapped from the widget, so local and global positions agree. sendEvent
    // delivers the event at once, without an event loop.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

class TWindowDraggerTest : public QObject
{
    Q_OBJECT

private slots:
    void movesOnlyAfterALeftDragOnTheBody_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("moves");
        // Two pixels past the platform's start-drag distance is taken as a drag. The rows with 0
        // or 1 pixel are expected not to move.
        const int far = QApplication::startDragDistance() + 2;
        QTest::newRow("dialog body, left drag") << "body" << Qt::LeftButton << far << true;
        QTest::newRow("label on the body, left drag") << "label" << Qt::LeftButton << far << true;
        QTest::newRow("dialog body, left click") << "body" << Qt::LeftButton << 0 << false;
        QTest::newRow("dialog body, a twitch") << "body" << Qt::LeftButton << 1 << false;
        QTest::newRow("dialog body, middle drag") << "body" << Qt::MiddleButton << far << false;
        QTest::newRow("dialog body, right drag") << "body" << Qt::RightButton << far << false;
        QTest::newRow("button, left drag") << "button" << Qt::LeftButton << far << false;
        QTest::newRow("main window body") << "main" << Qt::LeftButton << far << true;
        QTest::newRow("switched off") << "off" << Qt::LeftButton << far << false;
    }

    void movesOnlyAfterALeftDragOnTheBody()
    {
        QFETCH(QString, target);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, distance);
        QFETCH(bool, moves);
        QWidget mainWindow;
        QDialog dialog;
        auto* label = new QLabel("Text", &dialog);
        auto* push = new QPushButton("OK", &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(label);
        layout->addWidget(push);
        layout->addStretch();
        dialog.resize(200, 200);

        QList<QWidget*> moved;
        // The switch callback is off only in the "off" row.
        TWindowDragger dragger([&] { return target != "off"; },
                               [&](QObject* watched, QMouseEvent*) { return watched == &mainWindow; });
        dragger.SetMover([&](QWidget* window) { moved.append(window); });

        QWidget* widget = target == "label" ? label : target == "button" ? push : target == "main" ? &mainWindow : &dialog;
        const QPoint start(5, 5);
        SendMouse(widget, QEvent::MouseButtonPress, start, button, button);
        // No button changes during the move, so button is NoButton while buttons still holds the
        // pressed one. The release reverses that.
        SendMouse(widget, QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, button);
        SendMouse(widget, QEvent::MouseButtonRelease, start + QPoint(distance, 0), button, Qt::NoButton);
        QCOMPARE(moved.size(), moves ? 1 : 0);
        if (moves)
            QCOMPARE(moved.first(), target == "main" ? &mainWindow : static_cast<QWidget*>(&dialog));
    }
};

TOVEL_TEST(TWindowDraggerTest)
#include "WindowDraggerTest.moc"
