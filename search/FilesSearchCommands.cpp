/*
 * Registers the search-in-files and replace-in-files commands with the manager's action list and
 * puts both in two search menus. Running either command makes its dialog on first use, fills it
 * with the word at the caret and the current file's folder, shows it modally and then stores its
 * options. Both dialogs share the one results module made here and are children of the main
 * window.
 */
#include "search/FilesSearchCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "search/ReplaceInFilesForm.h"
#include "search/SearchInFilesForm.h"
#include "search/SearchResultManagerModule.h"

#include <Qsci/qsciscintilla.h>
#include <QFileInfo>

TFilesSearchCommands::TFilesSearchCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FResults(new TSearchResultManagerModule(manager))
{
    TActionList* actions = manager->MainActions();
    // Each action goes under the "Search" category and is returned, so the constructor can keep
    // the pointer and hand it to the menus below.
    const auto add = [&](const char* id, const QString& caption, const QKeySequence& shortcut,
                         TActionList::THandler execute) {
        QAction* action =
            actions->Add(QString::fromLatin1(id), QStringLiteral("Search"), caption, shortcut, std::move(execute));
        // The window holds the actions so their shortcuts work with the menu hidden.
        manager->MainForm()->addAction(action);
        return action;
    };
    SearchInFilesAction = add(TCommandIds::SearchInFilesAction, tr("Search in files"),
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), [this] { SearchInFilesActionExecute(); });
    ReplaceInFilesAction = add(TCommandIds::ReplaceInFilesAction, tr("Replace in files"),
                               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), [this] { ReplaceInFilesActionExecute(); });
    // The main search menu and the editor's search menu get the same two actions in their
    // SearchFiles group, so both paths run the same handler.
    for (const char* menu : {TMenuIds::Search, TMenuIds::EditorSearch})
        actions->MenuContainer(QString::fromLatin1(menu))
            ->AddActions(TMenuIds::SearchFiles, {SearchInFilesAction, ReplaceInFilesAction});
}

// Deleting a null QPointer does nothing, so a dialog never made, or already freed along with the
// main window, is passed over.
TFilesSearchCommands::~TFilesSearchCommands()
{
    // The dialogs' searches stop and join their threads before the manager goes.
    delete FSearchForm;
    delete FReplaceForm;
}

// A null QPointer here means either first use or a dialog the main window has already freed;
// either way a fresh one is made.
TSearchInFilesForm* TFilesSearchCommands::SearchForm()
{
    if (!FSearchForm)
        FSearchForm = new TSearchInFilesForm(FManager, FResults, FManager->MainForm());
    return FSearchForm;
}

TReplaceInFilesForm* TFilesSearchCommands::ReplaceForm()
{
    if (!FReplaceForm)
        FReplaceForm = new TReplaceInFilesForm(FManager, FResults, FManager->MainForm());
    return FReplaceForm;
}

// Empty with no current document; otherwise the editor's word at the cursor's line and index,
// which can itself be empty when the caret is not on a word.
QString TFilesSearchCommands::WordAtCaret() const
{
    const TEditorModule* module = FManager->CurrentModule();
    if (!module)
        return {};
    int line = 0;
    int index = 0;
    module->Editor()->getCursorPosition(&line, &index);
    return module->Editor()->wordAtLineIndex(line, index);
}

QString TFilesSearchCommands::CurrentFolder() const
{
    const TEditorModule* module = FManager->CurrentModule();
    // An unsaved document has no path, and a path that no longer names a file (deleted on disk)
    // gives nothing; "/src/app/main.cpp" gives "/src/app".
    if (!module || module->FilePath().isEmpty() || !QFileInfo(module->FilePath()).isFile())
        return {};
    return QFileInfo(module->FilePath()).absolutePath();
}

void TFilesSearchCommands::SearchInFilesActionExecute()
{
    TSearchInFilesForm* form = SearchForm();
    form->Prepare(WordAtCaret(), CurrentFolder());
    // exec blocks until the dialog closes; the options are stored afterwards whatever the dialog
    // returned.
    form->exec();
    form->StoreOptions();
}

void TFilesSearchCommands::ReplaceInFilesActionExecute()
{
    TReplaceInFilesForm* form = ReplaceForm();
    form->Prepare(WordAtCaret(), CurrentFolder());
    form->exec();
    form->StoreOptions();
}
