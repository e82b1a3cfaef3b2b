/*
 * Adds the F1 Help action to the main actions, the Edit menu and the editor popup, backed by a
 * TLangHelpManagerModule that owns the help tabs. The action's update callback asks
 * HasLanguageHelp, which caches per language whether the help configuration holds any address.
 * Triggering the action takes the selection or the word at the caret as the query and opens the
 * language's tabs.
 */
#include "output/LangHelpCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/LangHelpConfig.h"
#include "output/LangHelpManagerModule.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "ui/ManagerForm.h"

#include <Qsci/qsciscintilla.h>
#include <QFileInfo>

TLangHelpCommands::TLangHelpCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FLangHelpManager(new TLangHelpManagerModule(manager->ManagerForm()->UserTabs, this))
{
    TActionList* actions = manager->MainActions();
    LangHelpAction = actions->Add(QString::fromLatin1(TCommandIds::LangHelpAction), QStringLiteral("Edit"), tr("Help"),
                                  QKeySequence(Qt::Key_F1), [this] { ShowLanguageHelp(); },
                                  [this] { LangHelpAction->setEnabled(HasLanguageHelp()); });
    manager->MainForm()->addAction(LangHelpAction);
    actions->MenuContainer(TMenuIds::Edit)->AddAction(TMenuIds::EditHelp, LangHelpAction);
    actions->MenuContainer(TMenuIds::EditorPopup)->AddAction(TMenuIds::EditorHelp, LangHelpAction);
}

QString TLangHelpCommands::CurrentLanguage() const
{
    const TEditorModule* current = FManager->CurrentModule();
    // No open document, or no highlighter on its editor, gives an empty name, and the command is
    // then disabled.
    const THighlighter* highlighter = current ? TSyntaxModule::HighlighterOf(current->Editor()) : nullptr;
    return highlighter ? highlighter->FriendlyName() : QString();
}

bool TLangHelpCommands::HasLanguageHelp() const
{
    const QString language = CurrentLanguage();
    if (language.isEmpty())
        return false;
    const QFileInfo helps(TLangHelpConfig::GetConfigPath());
    // FHelpsSize starts at -1, so the first call always reads afresh; later a changed modification
    // time or size of the configuration file drops every cached answer.
    if (helps.lastModified() != FHelpsModified || helps.size() != FHelpsSize) {
        FHelpsModified = helps.lastModified();
        FHelpsSize = helps.size();
        FHasHelp.clear();
    }
    auto known = FHasHelp.constFind(language);
    if (known == FHasHelp.cend())
        known = FHasHelp.insert(language, !TLangHelpConfig::GetLangUrls(language).trimmed().isEmpty());
    return *known;
}

bool TLangHelpCommands::ShowLanguageHelp()
{
    const QString language = CurrentLanguage();
    if (language.isEmpty())
        return false;
    QsciScintilla* editor = FManager->CurrentModule()->Editor();
    QString query = editor->selectedText();
    // The selection wins; the word at the caret may be empty, and the help then opens with an
    // empty query.
    if (!editor->hasSelectedText()) {
        int line = 0;
        int index = 0;
        editor->getCursorPosition(&line, &index);
        query = editor->wordAtLineIndex(line, index);
    }
    const bool shown = FLangHelpManager->ShowLanguageHelp(language, TLangHelpConfig::GetLangUrls(language), query);
    if (editor->isVisible())
        editor->setFocus();
    return shown;
}
