#pragma once

#include "options/OptionsPage.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TSyntaxModule;

// The user's extensions per language and the extensions never opened. Each
// list has its own "Update" and "Reset", which write "Extensions.ini" at
// once; opening files reads that file afresh, so nothing is left for Store.
class TExtensionsPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TExtensionsPage(const TSyntaxModule& syntaxModule, QWidget* parent = nullptr);

    // Chooses the row of a friendly language name; false when there is none.
    bool SelectLanguage(const QString& friendlyName);
    QString ChosenLanguage() const;

    // Stores the edit box as the chosen language's extensions, and warns
    // about those a file would still open with another language for.
    void UpdateLanguageExtensions();
    // Writes the default languages' extensions back; other languages keep theirs.
    void ResetLanguageExtensions();
    void UpdateExcludedExtensions();
    void ResetExcludedExtensions();

    QTreeWidget* LanguagesList;
    QLineEdit* LanguageExtensionsEdit;
    QPushButton* UpdateLanguageExtensionsButton;
    QPushButton* ResetLanguageExtensionsButton;
    QPlainTextEdit* ExcludedExtensionsEdit;
    QPushButton* UpdateExcludedExtensionsButton;
    QPushButton* ResetExcludedExtensionsButton;

private:
    // Every row's extensions as the file has them.
    void ReadLanguages();
    void ShowChosenLanguage();
    // The stored extensions of `friendlyName` that open with another language.
    QStringList Shadowed(const QString& friendlyName) const;

    const TSyntaxModule& FSyntaxModule;
};
