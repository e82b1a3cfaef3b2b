#pragma once

#include <QColor>
#include <QToolButton>

class QAction;
class QMenu;

// A button that shows a colour and opens the colour chooser. With "no colour"
// allowed, its menu also offers to leave the colour unset (an invalid
// QColor), for looks that fall back to the editor's own colour.
class TColorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TColorButton(QWidget* parent = nullptr);

    QColor Color() const { return FColor; }
    // Shows `color` without telling anyone: for filling the control.
    void SetColor(const QColor& color);
    // As if the user had chosen `color`: shows it and emits ColorChosen when
    // it differs.
    void ChooseColor(const QColor& color);
    void SetNoColorAllowed(bool allowed);

    QAction* NoColorAction;

signals:
    void ColorChosen(const QColor& color);

private:
    void OpenChooser();

    QMenu* FMenu;
    QColor FColor;
    bool FNoColorAllowed = false;
};
