#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QMouseEvent;
class QWidget;

// Moves a window when the user presses the left button on its body and drags,
// as if by its title bar: every dialog, and whatever parts of the main window
// the owner names. A press alone starts nothing, so clicks and double clicks
// still reach the body.
class TWindowDragger : public QObject
{
    Q_OBJECT

public:
    // True when a press on `watched` may move its window.
    using TIsBody = std::function<bool(QObject* watched, QMouseEvent* press)>;
    // Only while `enabled` says so (the setting may change at any time).
    TWindowDragger(std::function<bool()> enabled, TIsBody isMainWindowBody, QObject* parent = nullptr);

    // What starts the move; the window system's move by default.
    void SetMover(std::function<void(QWidget* window)> mover) { FMover = std::move(mover); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsBody(QObject* watched, QMouseEvent* press) const;

    std::function<bool()> FEnabled;
    TIsBody FIsMainWindowBody;
    std::function<void(QWidget*)> FMover;
    QPointer<QWidget> FWindow;
    QPoint FPressPos;
};
