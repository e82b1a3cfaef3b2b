#pragma once

#include "options/SettingsPage.h"

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QsciScintilla;
class TSyntaxModule;

// The "Presswork" sub-page: the print layout of "Print.ini", with the header
// and footer texts, their tokens, a preview of a sample and a reset.
class TPressworkPage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TPressworkPage(TSyntaxModule* syntaxModule, QWidget* parent = nullptr);

    // Stores the page and saves "Print.ini", as the preview does too.
    void Store() override;
    void Preview();
    void Reset();
    // Appends a space and the token of the menu's entry `index` to the memo
    // whose "Insert" button was used last.
    void InsertToken(int index);

    // The preview's shows go through here, so tests can see them.
    using TPreviewer = std::function<void(QsciScintilla* sample)>;
    void SetPreviewer(TPreviewer previewer) { FPreviewer = std::move(previewer); }

    QPlainTextEdit* PrintHeaderMemo;
    QPlainTextEdit* PrintFooterMemo;
    QToolButton* HeaderInsertButton;
    QToolButton* FooterInsertButton;
    QPushButton* PreviewButton;
    QPushButton* ResetButton;

private:
    QToolButton* MakeInsertButton(QPlainTextEdit* memo);
    void ShowValues();

    TSyntaxModule* FSyntaxModule;
    QPlainTextEdit* FInsertTarget;
    TPreviewer FPreviewer;
};
