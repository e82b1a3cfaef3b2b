/*
 * Starts a window move from a left-button drag on a window's body, using an application-wide event
 * filter. A press on a body records its window and global position; a later move with the left
 * button held past the drag distance hands that window to the mover once and consumes the event; a
 * release drops the press.
 */
#include "ui/WindowDragger.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QWindow>

#include <utility>

TWindowDragger::TWindowDragger(std::function<bool()> enabled, TIsBody isMainWindowBody, QObject* parent)
    : QObject(parent)
    , FEnabled(std::move(enabled))
    , FIsMainWindowBody(std::move(isMainWindowBody))
    , FMover([](QWidget* window) {
        if (QWindow* handle = window->windowHandle())
            handle->startSystemMove();
    })
{
    // Installed on qApp so presses on every widget of every window, dialogs included, pass through
    // here.
    qApp->installEventFilter(this);
}

bool TWindowDragger::IsBody(QObject* watched, QMouseEvent* press) const
{
    // A press that no control of a dialog took reaches the dialog itself.
    if (qobject_cast<QDialog*>(watched))
        return true;
    return FIsMainWindowBody(watched, press);
}

bool TWindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        // Cleared on each press, so a press off any body cancels a pending drag.
        FWindow = nullptr;
        if (press->button() == Qt::LeftButton && watched->isWidgetType() && FEnabled() && IsBody(watched, press)) {
            FWindow = static_cast<QWidget*>(watched)->window();
            FPressPos = press->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!FWindow || !(move->buttons() & Qt::LeftButton))
            break;
        // With a drag distance of 10, a move of (4,5) from the press sums to 9 and starts nothing
        // yet.
        if ((move->globalPosition().toPoint() - FPressPos).manhattanLength() < QApplication::startDragDistance())
            break;
        // std::exchange clears FWindow before the mover runs, so one drag starts only one move.
        FMover(std::exchange(FWindow, nullptr));
        return true;
    }
    case QEvent::MouseButtonRelease:
        FWindow = nullptr;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
