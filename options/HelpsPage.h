#pragma once

#include "options/OptionsPage.h"

#include <functional>

class QAction;
class QMenu;
class QTreeWidget;
class TEditLangHelpUrlsForm;
class TSyntaxModule;

// The help addresses of every language, as "Helps.ini" holds them. Editing
// a language's addresses and resetting them all write the file at once.
class THelpsPage : public TOptionsPage
{
    Q_OBJECT

public:
    THelpsPage(const TSyntaxModule& syntaxModule, QWidget* parent = nullptr);

    // A row per language of the catalogue, with its stored value as it stands.
    void FillLangsHelpList();
    bool SelectLanguage(const QString& friendlyName);
    // Edits the selected row's addresses in their own dialog.
    void EditSelectedLangHelpUrls();
    // After the user confirms: every listed language's default.
    void ResetLangsUrls();

    // The editing dialog's shows go through here, so tests can answer them.
    using TEditor = std::function<int(TEditLangHelpUrlsForm& form)>;
    void SetEditor(TEditor editor) { FEditor = std::move(editor); }

    QTreeWidget* LangsHelpListView;
    QMenu* LangHelpUrlsPopup;
    QAction* EditLangHelpUrlAction;
    QAction* ResetLangsUrlsItem;

private:
    QStringList FLanguages;
    TEditor FEditor;
};
