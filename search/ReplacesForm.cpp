/*
 * Builds the per-match replace question as a dialog with a question icon, a wrapped message and
 * four buttons, each recording its answer before closing. Placement works out where the dialog
 * goes so the match line stays visible. Ask sets the message and hands the request to the i18n
 * module's AskInForm with a callback that sizes, places and runs the dialog modally, then returns
 * the recorded answer.
 */
#include "search/ReplacesForm.h"

#include "ui/I18nModule.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Between the dialog and the match line.
constexpr int LineGap = 4;
} // namespace

TReplacesForm::TReplacesForm(QWidget* parent)
    : QDialog(parent)
    , ConfirmLabel(new QLabel)
{
    setObjectName(QStringLiteral("ReplacesForm"));
    setWindowTitle(tr("Tovel Editor - Confirm replace"));
    auto* icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
    ConfirmLabel->setObjectName(QStringLiteral("ConfirmLabel"));
    ConfirmLabel->setWordWrap(true);
    ConfirmLabel->setMinimumWidth(280);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(ConfirmLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::pair<QString, QMessageBox::StandardButton> answers[] = {
        {tr("Yes"), QMessageBox::Yes},
        {tr("No"), QMessageBox::No},
        {tr("Cancel"), QMessageBox::Cancel},
        {tr("Yes to all"), QMessageBox::YesToAll},
    };
    for (const auto& [caption, answer] : answers) {
        auto* button = new QPushButton(caption);
        // Yes is the default button, so Enter answers Yes.
        button->setDefault(answer == QMessageBox::Yes);
        // FAnswer is set before done() because Ask reads it once exec returns; Cancel ends the
        // dialog as rejected, the other three answers as accepted.
        connect(button, &QPushButton::clicked, this, [this, answer = answer] {
            FAnswer = answer;
            done(answer == QMessageBox::Cancel ? Rejected : Accepted);
        });
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setSizeGripEnabled(false);
}

QString TReplacesForm::Message(const QString& search, const QString& replace)
{
    return tr("Confirm replace \"%1\" by \"%2\"?").arg(search, replace);
}

QPoint TReplacesForm::Placement(const QRect& area, const QSize& size, int matchLeft, int lineBottom, int lineTop)
{
    int left = 0;
    // A dialog at least as wide as the area is centred on it: width 500 in an area 400 wide
    // starting at 100 gives a left of 100 - 50 = 50.
    if (size.width() >= area.width()) {
        left = area.left() - (size.width() - area.width()) / 2;
    } else {
        // Otherwise it starts at the match and is pulled back to end at the area's right edge:
        // area from 100 to 500, width 200, match at 400 gives 300.
        left = matchLeft;
        if (left + size.width() > area.left() + area.width())
            left = area.left() + area.width() - size.width();
    }
    // With area top 0 and height 600 the limit is 400: a line ending at 450 puts the dialog above
    // the line's top, one ending at 300 puts it 4 pixels below the line.
    const int top = lineBottom > area.top() + area.height() * 2 / 3 ? lineTop - LineGap - size.height()
                                                                      : lineBottom + LineGap;
    return {left, top};
}

QMessageBox::StandardButton TReplacesForm::Ask(const QRect& area, int matchLeft, const QString& message,
                                               int lineBottom, int lineTop)
{
    ConfirmLabel->setText(message);
    const TMessageRequest request{TMessageKind::Confirmation, windowTitle(), message,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll, {}};
    return TI18nModule::Instance()->AskInForm(request, [&] {
        adjustSize();
        move(Placement(area, size(), matchLeft, lineBottom, lineTop));
        // Preset so that closing the window, which runs no button's handler, answers Cancel.
        FAnswer = QMessageBox::Cancel;
        exec();
        return FAnswer;
    });
}
