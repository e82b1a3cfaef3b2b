/*
 * Builds the print sub-page on top of the settings table that `TSettingsPage` binds to
 * `TPrintConfig`. It adds header and footer memos, each with an "Insert" button whose menu appends
 * a token from `Tokens`. Each "Insert" button first records its memo in `FInsertTarget`, and
 * `InsertToken` then writes to that memo. `Store` runs the base store, copies both memos into
 * `TPrintConfig::Values` and saves the file at once. `Preview` stores first, so the previewer sees
 * the current values, and `Reset` restores the defaults and refills both the table and the memos.
 */
#include "options/PressworkPage.h"

#include "config/PrintConfig.h"
#include "output/PrintUtils.h"
#include "syntax/SyntaxModule.h"
#include "ui/I18nModule.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <Qsci/qsciscintilla.h>
#include <QToolButton>

namespace {
// In the order of the "Insert" menu's entries.
const char* const Tokens[] = {"$TIME$", "$DATE$", "$DATETIME$", "$TIMEDATE$", "$PAGENUM$", "$PAGECOUNT$"};

// What the preview prints: a little of everything the print colours show.
const char SampleSource[] = R"({ Tovel Editor print sample: comments, numbers, strings,
  compiler directives and an inline assembler block }
program PrintSample;

{$APPTYPE CONSOLE}
{$R+}

const
  Greeting = 'Hello, printer';
  Answer = 42;
  Ratio = 3.1416;
  Mask = $FF00;

function Twice(Value: Integer): Integer;
asm
  MOV EAX, Value
  ADD EAX, EAX
end;

begin
  WriteLn(Greeting, ' ', Twice(Answer), ' ', Ratio:0:2); // done
end.
)";
} // namespace

// `FInsertTarget` starts at the header memo, so a token inserted before any button is used goes to
// the header. `FPreviewer` defaults to the real print preview until `SetPreviewer` replaces it.
TPressworkPage::TPressworkPage(TSyntaxModule* syntaxModule, QWidget* parent)
    : TSettingsPage({}, parent)
    , PrintHeaderMemo(new QPlainTextEdit(this))
    , PrintFooterMemo(new QPlainTextEdit(this))
    , FSyntaxModule(syntaxModule)
    , FInsertTarget(PrintHeaderMemo)
    , FPreviewer(&TPrintUtils::PreviewFromOptions)
{
    Bind<TPrintConfig>(TOptionsPageId::EditorPresswork);

    // Beside the header and footer indents of the settings table.
    QFormLayout* textsLayout = GroupLayout("Header and footer");
    PrintHeaderMemo->setObjectName(QStringLiteral("PrintHeaderMemo"));
    PrintFooterMemo->setObjectName(QStringLiteral("PrintFooterMemo"));
    for (QPlainTextEdit* memo : {PrintHeaderMemo, PrintFooterMemo})
        memo->setMaximumHeight(60);
    HeaderInsertButton = MakeInsertButton(PrintHeaderMemo);
    FooterInsertButton = MakeInsertButton(PrintFooterMemo);
    auto row = [&](QPlainTextEdit* memo, QToolButton* button) {
        auto* line = new QHBoxLayout;
        line->addWidget(memo, 1);
        // `AlignTop` keeps the button level with the memo's first line rather than centred on its
        // height.
        line->addWidget(button, 0, Qt::AlignTop);
        return line;
    };
    textsLayout->addRow(tr("Header"), row(PrintHeaderMemo, HeaderInsertButton));
    textsLayout->addRow(tr("Footer"), row(PrintFooterMemo, FooterInsertButton));

    auto* buttons = new QHBoxLayout;
    PreviewButton = new QPushButton(tr("Take a look at the preview options"), this);
    ResetButton = new QPushButton(tr("Reset"), this);
    connect(PreviewButton, &QPushButton::clicked, this, &TPressworkPage::Preview);
    connect(ResetButton, &QPushButton::clicked, this, &TPressworkPage::Reset);
    buttons->addWidget(PreviewButton);
    buttons->addStretch();
    buttons->addWidget(ResetButton);
    PageLayout()->addLayout(buttons);
    PageLayout()->addStretch();
    // Fills the memos from the current values; the memos are not part of the bound table.
    ShowValues();
}

QToolButton* TPressworkPage::MakeInsertButton(QPlainTextEdit* memo)
{
    auto* button = new QToolButton(this);
    button->setText(tr("Insert"));
    // `MenuButtonPopup` splits the button into a main part and an arrow; the `clicked` connection
    // below makes the main part open the menu too.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(button);
    // The captions follow the order of `Tokens`, so the position becomes the token index. Example:
    // "Page number" is index 4, which inserts `$PAGENUM$`.
    const QString captions[] = {tr("Time"), tr("Date"), tr("Datetime"), tr("TimeDate"), tr("Page number"),
                                tr("Pages count")};
    for (int index = 0; index < int(std::size(captions)); ++index)
        connect(menu->addAction(captions[index]), &QAction::triggered, this, [this, index] { InsertToken(index); });
    button->setMenu(menu);
    // Whichever part of the button is used, its memo receives the token.
    connect(button, &QToolButton::pressed, this, [this, memo] { FInsertTarget = memo; });
    connect(menu, &QMenu::aboutToShow, this, [this, memo] { FInsertTarget = memo; });
    connect(button, &QToolButton::clicked, button, &QToolButton::showMenu);
    return button;
}

void TPressworkPage::InsertToken(int index)
{
    // An index outside `Tokens` inserts nothing.
    if (index < 0 || index >= int(std::size(Tokens)))
        return;
    // The token is appended at the end with a leading space, even in an empty memo. Example: an
    // empty header plus "Date" gives " $DATE$".
    FInsertTarget->setPlainText(FInsertTarget->toPlainText() + QLatin1Char(' ') + QLatin1String(Tokens[index]));
    FInsertTarget->setFocus();
    // `setPlainText` resets the cursor to the start, so it is moved to the end to let typing
    // continue after the token.
    FInsertTarget->moveCursor(QTextCursor::End);
}

void TPressworkPage::ShowValues()
{
    PrintHeaderMemo->setPlainText(TPrintConfig::Values.Header);
    PrintFooterMemo->setPlainText(TPrintConfig::Values.Footer);
}

void TPressworkPage::Store()
{
    // The base class stores the table's values before the memos are copied; both end up in the
    // same `TPrintConfig::Values`, which is then saved.
    TSettingsPage::Store();
    TPrintConfig::Values.Header = PrintHeaderMemo->toPlainText();
    TPrintConfig::Values.Footer = PrintFooterMemo->toPlainText();
    // A failed save is reported to the user here, because `Store` returns nothing to its caller.
    if (!TPrintConfig::SaveConfig())
        TI18nModule::Instance()->ShowFileError(TPrintConfig::GetConfigPath(), tr("The file could not be written."));
}

void TPressworkPage::Preview()
{
    // The file is saved before previewing, so what the preview shows stays stored even if the
    // dialog is later cancelled.
    Store();
    // The sample editor lives only for this call, so the previewer must finish with it before it
    // returns.
    QsciScintilla sample;
    sample.setText(QString::fromUtf8(SampleSource));
    // The "Pas" highlighter matches the Pascal sample, so the preview shows every print colour.
    TSyntaxModule::Attach(&sample, FSyntaxModule->Highlighter(QStringLiteral("Pas")));
    FPreviewer(&sample);
}

void TPressworkPage::Reset()
{
    // Declining the confirmation leaves both the values and the controls untouched.
    if (!TI18nModule::Instance()->Confirm(tr("Confirm you want to reset the print options?")))
        return;
    TPrintConfig::ResetToDefaults();
    // Refills the bound table from the reset values; `ShowValues` then does the same for the two
    // memos.
    Show<TPrintConfig>(TPrintConfig::Values);
    ShowValues();
}
