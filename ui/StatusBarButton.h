#pragma once

#include <QColor>
#include <QToolButton>

// A status-bar button that can be filled with a colour behind its caption,
// to flag the state of the current document.
class TStatusBarButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TStatusBarButton(QWidget* parent = nullptr);

    // An invalid colour leaves the button as the style draws it.
    void SetFillColor(const QColor& color);
    QColor FillColor() const { return FFillColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FFillColor;
};
