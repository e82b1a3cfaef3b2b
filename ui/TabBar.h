#pragma once

#include <QList>
#include <QSize>
#include <QTabBar>

// Tab strip of the page controls: tabs move by dragging (the drag begins after
// the system's drag distance), and right and middle presses select the tab
// under the pointer, which plain QTabBar leaves to the left button.
//
// The strip lays out all its tabs for every tab added, closed or renamed and
// asks each one for its size, which the style works out from scratch. With
// thousands of documents open that made every new tab cost thousands of style
// computations; sizes are kept here instead, by what they depend on.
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
    void changeEvent(QEvent* event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;

private:
    // The sizes measured for the tab at one index, and what they were measured
    // for: its text and the parts of its look a style may size by.
    struct TMeasure
    {
        QString Text;
        int State = -1;
        QSize Size;
        QSize Minimum;
    };
    TMeasure& MeasureOf(int index) const;

    mutable QList<TMeasure> FMeasures;
    mutable bool FMeasuringMinimum = false;
};
