#pragma once

#include <QTabBar>

// Tab strip of the page controls: tabs move by dragging (the drag begins after
// the system's drag distance), and right and middle presses select the tab
// under the pointer, which plain QTabBar leaves to the left button.
class TTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TTabBar(QWidget* parent = nullptr);

signals:
    // Right or middle press on tab `index` after it was selected.
    void TabPressed(int index, Qt::MouseButton button, const QPoint& globalPos);
    void TabMiddleReleased(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
