/*
 * Replaces Qt's tool tips with one frameless label. An application-wide event filter turns each
 * widget's ToolTip event into ActivateHint with that widget's tip text. It hides the label again
 * on a leave, click, key or wheel, or when its single-shot timer runs out. Instance returns the
 * last constructed hint until that one is destroyed.
 */
#include "ui/ProgramHint.h"

#include "config/InterfaceConfig.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

namespace {
TProgramHint* Singleton = nullptr;
constexpr int HintPointSize = 8;
// Where the hint goes below the pointer.
constexpr int PointerOffset = 16;
} // namespace

TProgramHint::TProgramHint()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("ProgramHint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWordWrap(true);
    setMargin(Border);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont hintFont = font();
    hintFont.setPointSize(HintPointSize);
    setFont(hintFont);
    setMaximumWidth(MaxWidth + 2 * Border);
    FHideTimer.setSingleShot(true);
    connect(&FHideTimer, &QTimer::timeout, this, &TProgramHint::HideHint);
    qApp->installEventFilter(this);
    Singleton = this;
}

TProgramHint::~TProgramHint()
{
    // A later instance may already have taken the pointer, so only the registered one clears it.
    if (Singleton == this)
        Singleton = nullptr;
}

TProgramHint* TProgramHint::Instance()
{
    return Singleton;
}

void TProgramHint::ActivateHint(const QPoint& globalPos, const QString& text)
{
    const auto& settings = TInterfaceConfig::Values;
    if (!settings.HintsShow || text.isEmpty()) {
        HideHint();
        return;
    }
    setText(text);
    adjustSize();
    // Grows the fitted size by Enlargement each way: a 150×40 label becomes 170×60.
    resize(size() + QSize(Enlargement, Enlargement));
    QPoint pos = globalPos + QPoint(0, PointerOffset);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        // Keeps the hint on the pointer's screen. With an area from 0 to 1919 and a 320 pixel
        // hint, x stays between 0 and 1599. A hint wider than the area starts at its left edge.
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - width())));
        // A hint that would run past the bottom goes above the pointer instead, 4 pixels clear.
        if (pos.y() + height() > area.bottom())
            pos.setY(globalPos.y() - height() - 4);
    }
    move(pos);
    // A duration of zero or less still gives one second.
    FHideTimer.setInterval(std::max(1, settings.HintsDuration) * 1000);
    FHideTimer.start();
    show();
}

void TProgramHint::HideHint()
{
    FHideTimer.stop();
    hide();
}

bool TProgramHint::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            break;
        // Hints off means no hint anywhere.
        if (!TInterfaceConfig::Values.HintsShow) {
            HideHint();
            // The event is consumed, so no platform tip appears either.
            return true;
        }
        // Lists and menus know their items' tips themselves.
        if (qobject_cast<QAbstractItemView*>(widget->parentWidget()) || widget->inherits("QMenu"))
            break;
        ActivateHint(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip());
        return true;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // The hint's own events are skipped, so leaving or clicking the hint itself does not close
        // it.
        if (isVisible() && watched != this)
            HideHint();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}
