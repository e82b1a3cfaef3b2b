/*
 * Registers the remote-file, open-URL and update commands and places them in the file, tab, help
 * and program menus. The file and tab menus also get a "Remote file as..." encoding submenu.
 * Opening a remote file runs the remote-file dialog and passes its downloaded bytes to
 * OpenDownloaded. That writes them to a local copy, loads the copy into a new editor, deletes it,
 * and marks the editor as remote with its host and path. UploadDocument goes the other way: it
 * sends a local copy through the uploader and deletes the copy only on success. Open URL fills a
 * new document from the fetched text.
 */
#include "remote/RemoteCommands.h"

#include "app/ActionList.h"
#include "app/CommandGuard.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/EncodingMenu.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "base/Encodings.h"
#include "base/SafeFile.h"
#include "config/RemoteConfig.h"
#include "options/OptionsCommands.h"
#include "remote/OpenRemoteFileForm.h"
#include "remote/OpenUrlForm.h"
#include "remote/RemoteCopies.h"
#include "remote/RemoteUploader.h"
#include "remote/UpdateForm.h"
#include "syntax/Highlighter.h"
#include "syntax/HighlighterChooser.h"
#include "syntax/SyntaxModule.h"
#include "ui/I18nModule.h"

#include <QFile>
#include <QMenu>
#include <QUrl>

#include <Qsci/qsciscintilla.h>

TRemoteCommands::TRemoteCommands(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
    , FUploader(new TRemoteUploader(manager->CommandGuard(), manager->MainForm(), this))
{
    TActionList* actions = manager->MainActions();
    RemoteFileAction = actions->Add(QString::fromLatin1(TCommandIds::RemoteFileAction), QStringLiteral("File"),
                                    tr("Remote file"), QKeySequence(Qt::ALT | Qt::Key_O),
                                    [this] { OpenRemoteFile(nullptr); });
    // Adding the action to the main window makes its shortcut work there without opening a menu.
    manager->MainForm()->addAction(RemoteFileAction);
    OpenUrlAction = actions->Add(QString::fromLatin1(TCommandIds::OpenUrlAction), QStringLiteral("File"),
                                 tr("Open URL"), QKeySequence(Qt::ALT | Qt::Key_U), [this] { OpenUrlActionExecute(); });
    manager->MainForm()->addAction(OpenUrlAction);
    UpdateAction = actions->Add(QString::fromLatin1(TCommandIds::UpdateAction), QStringLiteral("Help"), tr("Update"),
                                QKeySequence(), [this] { UpdateActionExecute(); });
    actions->MenuContainer(QString::fromLatin1(TMenuIds::Help))->AddAction(QString::fromLatin1(TMenuIds::HelpUpdate), UpdateAction);
    actions->MenuContainer(QString::fromLatin1(TMenuIds::ProgramPopup))
        ->AddAction(QString::fromLatin1(TMenuIds::ProgramUpdate), UpdateAction);

    const auto addTo = [&](const char* container, const char* group, const char* menuName) {
        TMenuContainer* menu = actions->MenuContainer(QString::fromLatin1(container));
        menu->AddAction(QString::fromLatin1(group), RemoteFileAction);
        auto* encodings = new TEncodingMenu(
            menu->AddMenu(QString::fromLatin1(group), tr("Remote file as..."), QString::fromLatin1(menuName)), false);
        // A choice in an encoding submenu opens a remote file with that encoding; the plain action
        // passes no encoding.
        connect(encodings, &TEncodingMenu::Chosen, this,
                [this](int tag) {
                    // Not an action of the list, so it takes the command's part itself.
                    TCommandGuard* guard = FManager->CommandGuard();
                    if (guard->LettingEventsRun())
                        return;
                    TCommandGuard::TScope command(*guard);
                    OpenRemoteFile(TEncodings::FromTag(tag));
                });
    };
    addTo(TMenuIds::File, TMenuIds::FileOpen, "MenuRemoteFileAsMenu");
    addTo(TMenuIds::TabsPopup, TMenuIds::TabsOpen, "RemoteFileAsMenu");
    actions->MenuContainer(QString::fromLatin1(TMenuIds::File))->AddAction(QString::fromLatin1(TMenuIds::FileOpen), OpenUrlAction);
    actions->MenuContainer(QString::fromLatin1(TMenuIds::TabsPopup))
        ->AddAction(QString::fromLatin1(TMenuIds::TabsOpen), OpenUrlAction);
}

void TRemoteCommands::OpenRemoteFile(const TTextEncoding* encoding)
{
    // With no host configured, the user may go to the servers page instead, and nothing is opened
    // either way.
    if (!TRemoteConfig::ExistsSomeHost()) {
        if (TI18nModule::Instance()->Confirm(
                tr("You have no configured remote hosts, do you want to configure someone right now?")))
            FManager->OptionsCommands()->ShowOptions(TOptionsForm::ServersPage);
        return;
    }
    TOpenRemoteFileForm form(FManager->CommandGuard(), FManager->DialogsModule(), FManager->MainForm());
    // Any result but Accepted, including closing the dialog, opens nothing.
    if (form.exec() != QDialog::Accepted)
        return;
    OpenDownloaded(form.RemoteHostID(), form.RemoteFilePath(), form.RemoteFileName(), form.DownloadedBytes(),
                   encoding);
}

TEditorModule* TRemoteCommands::OpenDownloaded(const QString& hostID, const QString& remotePath,
                                               const QString& fileName, const QByteArray& bytes,
                                               const TTextEncoding* encoding)
{
    // Read through the local copy, so the encoding is found as for a local file.
    const QString localCopy = TRemoteCopies::PathFor(hostID, remotePath);
    // Fails before any editor is made, so a write error leaves the open documents as they were.
    const TSaveResult written = TSafeFile::Write(localCopy, {bytes});
    if (!written) {
        TI18nModule::Instance()->ShowFileError(localCopy, written.ErrorText);
        return nullptr;
    }
    FManager->DropLoneBlankDocument();
    TEditorModule* module = FManager->CreateEditor();
    QString error;
    if (!module->LoadFromFile(localCopy, encoding, &error)) {
        // The new editor is removed again before the error is shown.
        FManager->RemoveEditor(module);
        FManager->EnsureDocument();
        TI18nModule::Instance()->ShowFileError(localCopy, error);
        return nullptr;
    }
    // The text lives in the editor now; a copy stays only after a failed upload.
    QFile::remove(localCopy);
    module->SetIsRemoteFile(true);
    module->SetRemoteHostId(hostID);
    // The remote path becomes the editor's file path. UploadDocument later sends it with the host
    // ID, and the IsRemoteFile flag keeps program links disabled for this document.
    module->SetFilePath(remotePath);
    module->SetCaption(fileName);
    // Nothing local to watch: the file lives on the host.
    module->SetLastFileSize(-1);
    module->SetDiskStamp(TFileStamp());
    // The highlighter is chosen from the remote path. With none found, the document stays plain.
    if (THighlighter* highlighter =
            THighlighterChooser::ChooseForRemoteFile(*FManager->SyntaxModule(), remotePath, FManager->MainForm()))
        TSyntaxModule::Attach(module->Editor(), highlighter);
    FManager->SetCurrentEditorFromActiveTab();
    return module;
}

bool TRemoteCommands::UploadDocument(TEditorModule* module, const QString& localCopy, QString* error)
{
    QFile copy(localCopy);
    // A missing or unreadable copy fails before any transfer, with the file's own error text.
    if (!copy.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(localCopy, copy.errorString());
        return false;
    }
    const QByteArray bytes = copy.readAll();
    copy.close();
    // Only a successful upload deletes the copy; on failure it stays, and the uploader's error
    // text is returned.
    if (FUploader->Upload(module->RemoteHostId(), module->FilePath(), bytes)) {
        QFile::remove(localCopy);
        return true;
    }
    *error = FUploader->ErrorText();
    return false;
}

QString TRemoteCommands::UrlPreset() const
{
    if (const TEditorModule* module = FManager->CurrentModule()) {
        const QString selected = module->Editor()->selectedText();
        if (selected.size() > 7 && selected.size() < 255)
            return selected;
    }
    return QStringLiteral("http://");
}

void TRemoteCommands::OpenUrlActionExecute()
{
    const QString preset = UrlPreset();
    TOpenUrlForm form(FManager->CommandGuard(), FManager->MainForm());
    form.SetUrl(preset);
    // An empty text also covers the bare preset, which the dialog accepts without fetching.
    if (form.exec() != QDialog::Accepted || form.ResponseText().isEmpty())
        return;
    OpenUrlText(preset, form.ResponseText());
}

TEditorModule* TRemoteCommands::OpenUrlText(const QString& preset, const QString& text)
{
    FManager->DropLoneBlankDocument();
    TEditorModule* module = FManager->CreateNewEditor();
    module->SetText(text);
    // The address the user started from, not the one finally typed.
    THighlighter* highlighter = THighlighterChooser::ChooseForNewName(*FManager->SyntaxModule(), QUrl(preset).path());
    // With no match for the path, HTML is tried. If that is absent too, the document stays plain.
    if (!highlighter)
        highlighter = FManager->SyntaxModule()->Highlighter(QStringLiteral("HTML"));
    if (highlighter)
        TSyntaxModule::Attach(module->Editor(), highlighter);
    FManager->SetCurrentEditorFromActiveTab();
    return module;
}

void TRemoteCommands::UpdateActionExecute()
{
    TUpdateForm form(FManager->CommandGuard(), FManager->MainForm(), FManager->MainForm());
    WireUpdateForm(&form);
    form.exec();
}

void TRemoteCommands::WireUpdateForm(TUpdateForm* form)
{
    // Returns CloseAll's result, so the form can tell whether every document closed.
    form->CloseDocuments = [this] {
        FManager->SetClosingProgram(true);
        const bool closed = FManager->CloseAll();
        FManager->EnsureDocument();
        return closed;
    };
    // The close comes back once the running command has ended.
    form->EndProgram = [this] { FManager->MainForm()->close(); };
}
