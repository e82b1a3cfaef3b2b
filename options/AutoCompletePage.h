#pragma once

#include "options/OptionsPage.h"

class QComboBox;
class TSyntaxModule;
class TTextFilesEditor;

// The completion templates of each language: a key, and the text it
// expands to. "New", "Delete" and "Save" write the key's file at once, and
// open documents read the templates afresh each time, so a saved template
// works in them straight away.
class TAutoCompletePage : public TOptionsPage
{
    Q_OBJECT

public:
    TAutoCompletePage(const TSyntaxModule& syntaxModule, QWidget* parent = nullptr);

    // The templates are written by their buttons; only a changed text not
    // yet saved is offered for saving.
    void Store() override;

    // Shows the templates of the language with this friendly name.
    bool SelectLanguage(const QString& friendlyName);
    // The language name of the chosen language ("CandCPlusPlus"), whose
    // folder holds its templates.
    QString LanguageName() const;

    QComboBox* LanguagesComboBox;
    TTextFilesEditor* Templates;

private:
    void LanguageChosen();

    const TSyntaxModule& FSyntaxModule;
};
