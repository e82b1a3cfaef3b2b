/*
 * Implements the colour button: a 16-pixel swatch and the colour's name as its icon and text, the
 * colour dialog on a click and, with no colour allowed, a drop-down menu that can unset it.
 * SetColor only paints; ChooseColor paints and emits ColorChosen, and both the dialog and the menu
 * go through ChooseColor.
 */
#include "options/ColorButton.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

TColorButton::TColorButton(QWidget* parent)
    : QToolButton(parent)
    , NoColorAction(new QAction(tr("No color"), this))
    , FMenu(new QMenu(this))
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FMenu->addAction(tr("Choose color..."), this, &TColorButton::OpenChooser);
    FMenu->addAction(NoColorAction);
    NoColorAction->setObjectName(QStringLiteral("NoColorAction"));
    connect(NoColorAction, &QAction::triggered, this, [this] { ChooseColor(QColor()); });
    connect(this, &QToolButton::clicked, this, &TColorButton::OpenChooser);
    SetNoColorAllowed(false);
    SetColor(QColor(Qt::black));
}

void TColorButton::SetColor(const QColor& color)
{
    FColor = color;
    QPixmap swatch(16, 16);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::WindowText));
    if (color.isValid())
        painter.setBrush(color);
    // An invalid colour gets only the outline, crossed by a diagonal, so an unset colour reads as
    // empty.
    painter.drawRect(0, 0, 15, 15);
    if (!color.isValid())
        painter.drawLine(0, 15, 15, 0);
    painter.end();
    setIcon(swatch);
    setText(color.isValid() ? color.name().toUpper() : tr("None"));
}

void TColorButton::ChooseColor(const QColor& color)
{
    // A repeated colour, or an unset one while that is not allowed, changes nothing and emits no
    // signal.
    if (color == FColor || (!color.isValid() && !FNoColorAllowed))
        return;
    SetColor(color);
    emit ColorChosen(color);
}

void TColorButton::SetNoColorAllowed(bool allowed)
{
    FNoColorAllowed = allowed;
    NoColorAction->setEnabled(allowed);
    setMenu(allowed ? FMenu : nullptr);
    // With the menu, a click on the button opens the dialog and the arrow opens the menu.
    setPopupMode(allowed ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

void TColorButton::OpenChooser()
{
    const QColor chosen = QColorDialog::getColor(FColor.isValid() ? FColor : QColor(Qt::black), window());
    if (chosen.isValid())
        ChooseColor(chosen);
}
