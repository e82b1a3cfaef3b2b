#include "ui/TabBar.h"

#include <QEvent>
#include <QIcon>
#include <QMouseEvent>

#include <utility>

namespace {
// Bits of TMeasure::State.
enum : int {
    Current = 1 << 0,
    First = 1 << 1,
    Last = 1 << 2,
    BesideCurrent = 1 << 3,
    HasIcon = 1 << 4,
    HasButton = 1 << 5,
};
} // namespace

TTabBar::TTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setMovable(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

void TTabBar::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::RightButton && button != Qt::MiddleButton) {
        QTabBar::mousePressEvent(event);
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index >= 0)
        setCurrentIndex(index);
    event->accept();
    emit TabPressed(index, button, event->globalPosition().toPoint());
}

void TTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton) {
        QTabBar::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const int index = tabAt(event->position().toPoint());
    if (index >= 0)
        emit TabMiddleReleased(index);
}

void TTabBar::changeEvent(QEvent* event)
{
    // Before the strip lays itself out again in the new look.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        FMeasures.clear();
    QTabBar::changeEvent(event);
}

TTabBar::TMeasure& TTabBar::MeasureOf(int index) const
{
    // Kept by index: a new tab goes last, so the others keep theirs. A tab that
    // moved or was renamed no longer matches and is measured again.
    if (FMeasures.size() != count())
        FMeasures.resize(count());
    const int current = currentIndex();
    int state = 0;
    if (index == current)
        state |= Current;
    if (index == 0)
        state |= First;
    if (index == count() - 1)
        state |= Last;
    if (current >= 0 && (index == current - 1 || index == current + 1))
        state |= BesideCurrent;
    if (!tabIcon(index).isNull())
        state |= HasIcon;
    if (tabButton(index, LeftSide) || tabButton(index, RightSide))
        state |= HasButton;
    TMeasure& measure = FMeasures[index];
    const QString text = tabText(index);
    if (measure.State != state || measure.Text != text)
        measure = TMeasure{text, state, QSize(), QSize()};
    return measure;
}

QSize TTabBar::tabSizeHint(int index) const
{
    // The minimum is measured through this same function, on other terms.
    if (FMeasuringMinimum || index < 0 || index >= count())
        return QTabBar::tabSizeHint(index);
    if (const TMeasure& measure = MeasureOf(index); measure.Size.isValid())
        return measure.Size;
    const QSize size = QTabBar::tabSizeHint(index);
    // Measuring may have laid the strip out, which measures tabs too.
    MeasureOf(index).Size = size;
    return size;
}

QSize TTabBar::minimumTabSizeHint(int index) const
{
    if (index < 0 || index >= count())
        return QTabBar::minimumTabSizeHint(index);
    if (const TMeasure& measure = MeasureOf(index); measure.Minimum.isValid())
        return measure.Minimum;
    const bool measuring = std::exchange(FMeasuringMinimum, true);
    const QSize minimum = QTabBar::minimumTabSizeHint(index);
    FMeasuringMinimum = measuring;
    MeasureOf(index).Minimum = minimum;
    return minimum;
}
