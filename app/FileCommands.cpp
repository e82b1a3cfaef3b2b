/*
 * Provides the File commands: new, open with or without a forced encoding, open directory, save,
 * save as, save all, the close commands, exit, and closing the bottom user tabs. Saving goes from
 * SaveDocument or SaveDocumentAs to WriteDocument, which checks for lossy characters and then
 * writes the text, either to the file or, for a remote document, to its local copy followed by
 * UploadDocument. AfterSave then refreshes size, status bar and actions. Closing goes through
 * NeedsQuestion and CloseWithQuestion, which may save first before the manager removes the editor.
 * Loops over documents walk them from last to first.
 */
#include "app/FileCommands.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/EncodingMenu.h"
#include "app/FileOpener.h"
#include "app/LossySaveQuestion.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "app/SessionStore.h"
#include "app/SysUtils.h"
#include "base/Encodings.h"
#include "remote/RemoteCommands.h"
#include "remote/RemoteCopies.h"
#include "config/BehaviourConfig.h"
#include "syntax/HighlighterChooser.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "ui/I18nModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

#include <algorithm>

// The actions must exist before AddToMenus places them.
TFileCommands::TFileCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    CreateActions();
    AddToMenus();
}

void TFileCommands::CreateActions()
{
    TActionList* actions = FManager->MainActions();
    // Registers the action with the list under its id in the "File" group, and returns it so the
    // fields below keep a pointer to it.
    const auto add = [&](const char* id, const QString& caption, const QKeySequence& shortcut,
                         TActionList::THandler execute) {
        QAction* action = actions->Add(QString::fromLatin1(id), QStringLiteral("File"), caption, shortcut,
                                       std::move(execute));
        // The window holds the actions so their shortcuts work with the menu hidden.
        FManager->MainForm()->addAction(action);
        return action;
    };
    NewAction = add(TCommandIds::NewAction, tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewActionExecute(); });
    OpenFileAction = add(TCommandIds::OpenFileAction, tr("Open file"), QKeySequence(Qt::CTRL | Qt::Key_O),
                         [this] { OpenFileActionExecute(); });
    OpenDirectoryAction = add(TCommandIds::OpenDirectoryAction, tr("Open directory"), QKeySequence(Qt::ALT | Qt::Key_D),
                              [this] { OpenDirectoryActionExecute(); });
    SaveAction = add(TCommandIds::SaveAction, tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveActionExecute(); });
    SaveAsAction = add(TCommandIds::SaveAsAction, tr("Save as..."), QKeySequence(Qt::ALT | Qt::Key_S),
                       [this] { SaveAsActionExecute(); });
    SaveAllAction = add(TCommandIds::SaveAllAction, tr("Save all"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
                        [this] { SaveAllActionExecute(); });
    CloseAction = add(TCommandIds::CloseAction, tr("Close"), QKeySequence(Qt::ALT | Qt::Key_C), [this] { CloseActionExecute(); });
    CloseAllAction = add(TCommandIds::CloseAllAction, tr("Close all"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
                         [this] { CloseAllActionExecute(); });
    // Ctrl+O is "Open file"'s; a second owner would leave the key to neither.
    CloseOthersAction = add(TCommandIds::CloseOthersAction, tr("Close others"), QKeySequence(),
                            [this] { CloseOthersActionExecute(); });
    // The bottom user-tab commands have no key.
    CloseCurrentTabAction = add(TCommandIds::CloseCurrentTabAction, tr("Close"), QKeySequence(),
                                [this] { CloseCurrentTabActionExecute(); });
    CloseAllTabsAction = add(TCommandIds::CloseAllTabsAction, tr("Close all"), QKeySequence(),
                             [this] { CloseAllTabsActionExecute(); });
    // Alt+4 is "Set mark 4"; the window system's own close key ends the program.
    ExitAction = add(TCommandIds::ExitAction, tr("Exit"), QKeySequence(), [this] { ExitActionExecute(); });
    // Registered so that ActionsUpdate runs when the list updates its actions.
    actions->AddUpdateHandler([this] { ActionsUpdate(); });
}

void TFileCommands::AddToMenus()
{
    using namespace TMenuIds;
    TActionList* actions = FManager->MainActions();
    // Each call builds its own non-radio encoding menu; choosing an item opens the open dialog
    // with that encoding forced.
    const auto openFileAsMenu = [&](TMenuContainer* target, const char* group, const char* name) {
        auto* encodings =
            new TEncodingMenu(target->AddMenu(group, tr("Open file as..."), QString::fromLatin1(name)), false);
        connect(encodings, &TEncodingMenu::Chosen, this, &TFileCommands::OpenFileAsExecute);
    };

    TMenuContainer* file = actions->MenuContainer(File);
    file->AddActions(FileOpen, {NewAction, OpenFileAction});
    openFileAsMenu(file, FileOpen, "MenuOpenFileAsMenu");
    file->AddAction(FileOpen, OpenDirectoryAction);
    file->AddActions(FileSave, {SaveAction, SaveAsAction, SaveAllAction});
    file->AddActions(FileClose, {CloseAction, CloseAllAction, CloseOthersAction});
    file->AddAction(FileExit, ExitAction);

    TMenuContainer* tabs = actions->MenuContainer(TMenuIds::TabsPopup);
    tabs->AddActions(TabsClose, {CloseAction, CloseAllAction, CloseOthersAction});
    openFileAsMenu(tabs, TabsOpen, "OpenFileAsMenu");

    actions->MenuContainer(TMenuIds::UserTabsPopup)->AddActions(UserTabsClose, {CloseCurrentTabAction, CloseAllTabsAction});
}

// Save, Save as, Save all and Close need a current document; Close all and Close others need at
// least two documents; the user-tab commands need at least one bottom tab.
void TFileCommands::ActionsUpdate()
{
    const bool hasCurrent = FManager->CurrentModule() != nullptr;
    const bool several = FManager->EditorModules().size() > 1;
    const bool hasBottomTab = FManager->ManagerForm()->UserTabs->count() > 0;
    for (QAction* action : {SaveAction, SaveAsAction, SaveAllAction, CloseAction})
        action->setEnabled(hasCurrent);
    CloseAllAction->setEnabled(several);
    CloseOthersAction->setEnabled(several);
    CloseCurrentTabAction->setEnabled(hasBottomTab);
    CloseAllTabsAction->setEnabled(hasBottomTab);
}

// Returns a reversed copy, so loops that remove editors do not walk the list they change, and
// removal runs from the last tab toward the first.
QList<TEditorModule*> TFileCommands::LastToFirst(const QList<TEditorModule*>& modules)
{
    QList<TEditorModule*> reversed = modules;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

void TFileCommands::OpenFileActionExecute()
{
    OpenWithDialog(nullptr);
}

void TFileCommands::OpenFileAsExecute(int tag)
{
    OpenWithDialog(TEncodings::FromTag(tag));
}

// The dialog starts in the folder of the last file opened, or on the desktop before any has been
// opened. A cancelled dialog leaves everything unchanged, and a null encoding leaves the choice to
// detection.
void TFileCommands::OpenWithDialog(const TTextEncoding* encoding)
{
    const QString start = FLastOpenDlgInitialDir.isEmpty() ? TSysUtils::GetUserDesktopDirPath() : FLastOpenDlgInitialDir;
    const QStringList files = FManager->DialogsModule()->ExecuteOpenDialog(start, HighlighterFilters());
    if (files.isEmpty())
        return;
    FLastOpenDlgInitialDir = QFileInfo(files.first()).absolutePath();
    FManager->OpenFiles(files, encoding);
}

// Always starts on the desktop; an empty result means the dialog was cancelled.
void TFileCommands::OpenDirectoryActionExecute()
{
    const QString directory = FManager->DialogsModule()->ChooseDirectory(tr("Choose the directory you want to open"),
                                                              TSysUtils::GetUserDesktopDirPath());
    if (!directory.isEmpty())
        FManager->FileOpener()->OpenDirectory(directory);
}

QString TFileCommands::HighlighterFilters() const
{
    return TSyntaxUtils::GetHighlighterFilters(*FManager->SyntaxModule());
}

// Checks for characters the encoding would lose, writes the text, then settles the modified mark
// and the disk stamp. If the encoding differs after Ask, the menus and status bar are refreshed.
// Returns true only when the text reached its destination, which for a remote document includes
// the upload.
bool TFileCommands::WriteDocument(TEditorModule* module, const QString& path, bool quiet, bool toLocalFile)
{
    // The autosave is the quiet save: it never asks.
    const TTextEncoding* encoding = module->Encoding();
    if (!TLossySaveQuestion::Ask(module, path, quiet))
        return false;
    if (module->Encoding() != encoding)
        FManager->UpdateEncodingDisplay();
    // A remote document is written to its local copy by the same code, and
    // uploaded from there; the copy outlives a failed upload.
    const bool remote = module->IsRemoteFile() && !toLocalFile;
    const QString target = remote ? TRemoteCopies::PathFor(module->RemoteHostId(), path) : path;
    const bool ownFile = !remote && path == module->FilePath();
    // Taken before writing, since after a failed write the file's stamp differs anyway; this is
    // the only way to tell whether another program had already changed the file.
    const bool changedBefore = ownFile && module->ChangedOnDisk();
    const TSaveResult result = module->SaveToFile(target);
    // For a remote document, the result depends on the upload, and the modified mark is cleared
    // there rather than here.
    if (result && remote)
        return UploadDocument(module, target, quiet);
    if (result) {
        // The stamp is taken after writing, so this write is not later seen as an outside change.
        module->SetModified(false);
        module->SetDiskStamp(TFileStamp::Of(path));
        return true;
    }
    // A failed save puts the file's old bytes back: that write is ours, not
    // another program's change to offer to reload over the user's edit.
    if (ownFile && !changedBefore)
        module->SetDiskStamp(TFileStamp::Of(path));
    // The quiet save gives up silently, and the document stays modified.
    if (quiet)
        return false;
    const QString reason = QStringLiteral("%1: %2").arg(target, result.ErrorText);
    // A file that could not be created gets the privileges message; any other failure goes to the
    // file-error dialog with the path.
    if (result.Kind == TSaveResult::CannotCreate)
        TI18nModule::Instance()->ShowError(
            tr("Sorry, cannot save the file, maybe you have no sufficient privileges? Error message: \"%1\"").arg(reason));
    else
        TI18nModule::Instance()->ShowFileError(path, result.ErrorText);
    // Unlike a successful save, a failed one leaves the document modified, so
    // closing it later still asks.
    return false;
}

bool TFileCommands::UploadDocument(TEditorModule* module, const QString& localCopy, bool quiet)
{
    // The upload lets events run, and the editor takes keys meanwhile: what
    // is typed after the text was written out has not reached the server, so
    // the document then stays modified.
    bool typedMeanwhile = false;
    const QMetaObject::Connection watch =
        connect(module->Editor(), &QsciScintilla::textChanged, this, [&typedMeanwhile] { typedMeanwhile = true; });
    // The upload runs the event loop, so the document may be closed meanwhile. The guarded pointer
    // detects that case, and then only the upload's outcome is returned, without touching the
    // module.
    const QPointer<TEditorModule> uploaded(module);
    QString error;
    const bool sent = FManager->RemoteCommands()->UploadDocument(module, localCopy, &error);
    // Disconnected right after the upload, because the lambda refers to a local variable that ends
    // with this call.
    disconnect(watch);
    if (!uploaded)
        return sent;
    if (sent) {
        if (!typedMeanwhile)
            module->SetModified(false);
        return true;
    }
    if (!quiet)
        TI18nModule::Instance()->ShowError(
            tr("Sorry, an error ocurr: \"%1\"").arg(error) + QStringLiteral("\n\n")
            + tr("The document stays modified; its text is saved in \"%1\".").arg(localCopy));
    return false;
}

// A named document is written only when it is modified, so saving an unchanged one still runs
// AfterSave and returns true. An unnamed one goes through the save dialog, starting in the last
// save folder or on the desktop the first time; cancelling it returns false and skips AfterSave.
bool TFileCommands::SaveDocument(TEditorModule* module)
{
    bool saved = true;
    if (!module->FilePath().isEmpty()) {
        if (module->IsModified())
            saved = WriteDocument(module, module->FilePath());
    } else {
        if (FLastSaveDlgInitialDir.isEmpty())
            FLastSaveDlgInitialDir = TSysUtils::GetUserDesktopDirPath();
        FManager->DialogsModule()->SaveDialogInitialDir = FLastSaveDlgInitialDir;
        const QString path = FManager->DialogsModule()->ExecuteSaveDialog(HighlighterFilters());
        if (path.isEmpty())
            return false;
        FLastSaveDlgInitialDir = QFileInfo(path).absolutePath();
        saved = WriteDocument(module, path);
        // The document takes the new path only after a successful write.
        if (saved)
            TakeNewName(module, path);
    }
    AfterSave(module);
    return saved;
}

// The dialog starts in the current file's folder with its name filled in when that file exists;
// otherwise it starts in the last save folder. The write passes toLocalFile, so even a remote
// document goes to the chosen local path without an upload. AfterSave runs even when the dialog is
// cancelled.
bool TFileCommands::SaveDocumentAs(TEditorModule* module)
{
    if (FLastSaveDlgInitialDir.isEmpty())
        FLastSaveDlgInitialDir = TSysUtils::GetUserDesktopDirPath();
    const QFileInfo current(module->FilePath());
    if (!module->FilePath().isEmpty() && current.isFile()) {
        FManager->DialogsModule()->SaveDialogInitialDir = current.absolutePath();
        FManager->DialogsModule()->SaveDialogFileName = current.fileName();
    } else {
        FManager->DialogsModule()->SaveDialogInitialDir = FLastSaveDlgInitialDir;
    }
    const QString path = FManager->DialogsModule()->ExecuteSaveDialog(HighlighterFilters());
    bool saved = false;
    if (!path.isEmpty()) {
        FLastSaveDlgInitialDir = QFileInfo(path).absolutePath();
        saved = WriteDocument(module, path, false, true);
        if (saved) {
            // Saved under a local name, a remote document becomes local.
            module->SetRemoteHostId(QString());
            module->SetIsRemoteFile(false);
            TakeNewName(module, path);
        }
    }
    AfterSave(module);
    return saved;
}

// The caption becomes the bare file name. A highlighter is attached only when the chooser returns
// one for the new name.
void TFileCommands::TakeNewName(TEditorModule* module, const QString& path)
{
    module->SetFilePath(path);
    module->SetCaption(QFileInfo(path).fileName());
    if (THighlighter* highlighter = THighlighterChooser::ChooseForNewName(*FManager->SyntaxModule(), path))
        TSyntaxModule::Attach(module->Editor(), highlighter);
    emit SavedUnderNewName(module);
}

// Records the file size for outside-change monitoring, but only for a local file that exists. Then
// repaints the editor, refreshes the status bar and actions, and emits Saved.
void TFileCommands::AfterSave(TEditorModule* module)
{
    if (TBehaviourConfig::Values.MonitoringExternal && !module->IsRemoteFile() && QFileInfo(module->FilePath()).isFile())
        module->SetLastFileSize(TSysUtils::GetSizeOfFile(module->FilePath()));
    module->Editor()->update();
    // A new name brings a new language and an explorable folder.
    FManager->ViewCommands()->UpdateStatusBar();
    FManager->MainActions()->UpdateActions();
    emit Saved(module);
}

void TFileCommands::SaveActionExecute()
{
    if (FManager->CurrentModule())
        SaveDocument(FManager->CurrentModule());
}

void TFileCommands::SaveAsActionExecute()
{
    if (FManager->CurrentModule())
        SaveDocumentAs(FManager->CurrentModule());
}

// Each document is made current before it is saved, so a save dialog for an unnamed one appears
// with that document current. Cancelling skips only that document, and afterwards the active tab's
// document becomes current again.
void TFileCommands::SaveAllActionExecute()
{
    for (TEditorModule* module : LastToFirst(FManager->EditorModules())) {
        FManager->SetCurrentModule(module);
        SaveDocument(module);
    }
    FManager->SetCurrentEditorFromActiveTab();
}

// An unnamed document holding only blanks closes without asking, even when modified; for example,
// a new tab where only Enter was pressed.
bool TFileCommands::NeedsQuestion(const TEditorModule* module)
{
    return module->IsModified() && !(module->FilePath().isEmpty() && module->IsBlank());
}

// No removes the editor unsaved. No to all does the same and sets *noToAll, which is written only
// when that button was offered. Yes saves, through the save dialog when unnamed, and removes the
// editor only if the write succeeded, otherwise returning Kept. Cancel, dismissing the box, or
// cancelling the dialog all give Cancelled.
TFileCommands::TCloseAnswer TFileCommands::CloseWithQuestion(TEditorModule* module, bool offerNoToAll,
                                                               bool* noToAll)
{
    auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (offerNoToAll)
        buttons |= QMessageBox::NoToAll;
    const auto answer =
        TI18nModule::Instance()->Question(tr("Save the \"%1\" changes?").arg(module->Caption()), buttons);
    switch (answer) {
    case QMessageBox::NoToAll:
        *noToAll = true;
        [[fallthrough]];
    case QMessageBox::No:
        FManager->RemoveEditor(module);
        return TCloseAnswer::Closed;
    case QMessageBox::Yes:
        break;
    default:
        return TCloseAnswer::Cancelled;
    }

    QString path = module->FilePath();
    if (path.isEmpty()) {
        // The dialog as it was last left; the name chosen here is not remembered.
        path = FManager->DialogsModule()->ExecuteSaveDialog(HighlighterFilters());
        if (path.isEmpty())
            return TCloseAnswer::Cancelled;
    }
    if (!WriteDocument(module, path))
        return TCloseAnswer::Kept;
    FManager->RemoveEditor(module);
    return TCloseAnswer::Closed;
}

// After a close, the active tab's document becomes current if any documents remain. If none
// remain, the window closes when CloseOnLastDocument is set, and EnsureDocument runs otherwise. A
// Kept or Cancelled answer returns before any of this.
void TFileCommands::CloseActionExecute()
{
    TEditorModule* module = FManager->CurrentModule();
    if (!module)
        return;
    if (!NeedsQuestion(module)) {
        FManager->RemoveEditor(module);
    } else {
        bool noToAll = false;
        if (CloseWithQuestion(module, false, &noToAll) != TCloseAnswer::Closed)
            return;
    }
    if (!FManager->EditorModules().isEmpty()) {
        FManager->SetCurrentEditorFromActiveTab();
    } else if (TBehaviourConfig::Values.CloseOnLastDocument) {
        FManager->MainForm()->close();
    } else {
        FManager->EnsureDocument();
    }
}

// The session is saved first, while every document is still open. The loop stops at the first
// Cancelled or Kept answer and returns false, and documents closed before that stay closed. Each
// document asked about is activated first so its tab shows. The steps after the loop run on every
// path: they end the closing-program state and restore the cursor.
bool TFileCommands::CloseAll()
{
    if (TBehaviourConfig::Values.SaveSession)
        TSessionStore::Save(*FManager);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool result = true;
    bool noToAll = false;
    for (TEditorModule* module : LastToFirst(FManager->EditorModules())) {
        if (noToAll || !NeedsQuestion(module)) {
            FManager->RemoveEditor(module);
            continue;
        }
        FManager->ActivateEditor(module);
        const TCloseAnswer answer = CloseWithQuestion(module, true, &noToAll);
        if (answer == TCloseAnswer::Cancelled || answer == TCloseAnswer::Kept) {
            result = false;
            break;
        }
    }
    FManager->EnsureDocument();
    FManager->SetClosingProgram(false);
    QApplication::restoreOverrideCursor();
    FManager->SetCurrentEditorFromActiveTab();
    return result;
}

void TFileCommands::CloseAllActionExecute()
{
    CloseAll();
}

// Closes every document except the current one, asking about each modified one with No to all
// offered. It stops at the first answer that does not close, and documents removed before then
// stay removed.
void TFileCommands::CloseOthersActionExecute()
{
    TEditorModule* kept = FManager->CurrentModule();
    if (!kept)
        return;
    bool noToAll = false;
    for (TEditorModule* module : LastToFirst(FManager->EditorModules())) {
        if (module == kept)
            continue;
        if (noToAll || !module->IsModified()) {
            FManager->RemoveEditor(module);
        } else {
            FManager->ActivateEditor(module);
            if (CloseWithQuestion(module, true, &noToAll) != TCloseAnswer::Closed)
                break;
        }
        // Runs after each document, so the current document follows the active tab while tabs
        // disappear.
        FManager->SetCurrentEditorFromActiveTab();
    }
}

// With no page, currentWidget() is null and the delete does nothing; the strip is hidden once it
// is empty.
void TFileCommands::CloseCurrentTabActionExecute()
{
    TPageControl* userTabs = FManager->ManagerForm()->UserTabs;
    delete userTabs->currentWidget();
    userTabs->setVisible(userTabs->count() > 0);
}

void TFileCommands::CloseAllTabsActionExecute()
{
    TPageControl* userTabs = FManager->ManagerForm()->UserTabs;
    // Always deletes page 0, because each deletion shifts the remaining pages down; the loop ends
    // when the count reaches zero.
    while (userTabs->count() > 0)
        delete userTabs->widget(0);
    userTabs->hide();
}

void TFileCommands::NewActionExecute()
{
    FManager->CreateNewEditor();
}

void TFileCommands::ExitActionExecute()
{
    FManager->MainForm()->close();
}
