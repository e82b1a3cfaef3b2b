/*
 * Offers back what journals of an earlier run left behind; the constructor takes those orphaned
 * folders. OfferPluginDeactivation clears each orphan's plug-in mark and asks, at most once per
 * plug-in directory, whether to deactivate a plug-in that is still active. OfferDocuments reads
 * every entry, warns about those it cannot read and asks one question. Discard removes the
 * orphans; Yes opens each entry as a modified editor, has this run's journal keep it, and deletes
 * the old records; No leaves the disk as it is. OfferDocuments always clears FOrphans, so a later
 * OfferPluginDeactivation finds nothing.
 */
#include "app/RecoveryOffer.h"

#include "app/EditorModule.h"
#include "app/JournalEntry.h"
#include "app/JournalFolder.h"
#include "app/ManagerModule.h"
#include "app/RecoveryJournal.h"
#include "base/Encodings.h"
#include "config/PluginsConfig.h"
#include "syntax/HighlighterChooser.h"
#include "syntax/SyntaxModule.h"
#include "ui/I18nModule.h"

#include <QFile>
#include <QLocale>
#include <QSet>

namespace {
// Tries every tag from UTF8Tag through ASCIITag; a name none of them matches falls back to UTF-8
// without BOM.
const TTextEncoding* EncodingNamed(const QString& name)
{
    for (int tag = TEncodings::UTF8Tag; tag <= TEncodings::ASCIITag; ++tag)
        if (TEncodings::Name(TEncodings::FromTag(tag)) == name)
            return TEncodings::FromTag(tag);
    return TEncodings::UTF8NoBOM();
}

struct TFound
{
    TJournalEntry Entry;
    QString Path;
};
} // namespace

TRecoveryOffer::TRecoveryOffer(const QString& configDir)
    : FOrphans(TJournalFolder::TakeOrphans(configDir))
{
}

TRecoveryOffer::~TRecoveryOffer() = default;

void TRecoveryOffer::OfferPluginDeactivation()
{
    QSet<QString> asked;
    for (const std::shared_ptr<TJournalFolder>& orphan : std::as_const(FOrphans)) {
        const TJournalFolder::TPluginCall call = orphan->PluginCall();
        // The mark is cleared before any question, including for orphans skipped below.
        orphan->ClearPluginCall();
        // An empty directory name means no plug-in call was marked; the set makes a plug-in named
        // by several orphans be asked about once.
        if (call.DirName.isEmpty() || asked.contains(call.DirName))
            continue;
        asked.insert(call.DirName);
        if (!TPluginsConfig::IsPluginActive(call.DirName))
            continue;
        if (TI18nModule::Instance()->Confirm(
                tr("Tovel Editor ended while the plugin \"%1\" was at work. Deactivate it?\n\n"
                   "It can be activated again in the options, on the Plugins page.")
                    .arg(call.Name.isEmpty() ? call.DirName : call.Name)))
            TPluginsConfig::ActivatePlugin(call.DirName, false);
    }
}

void TRecoveryOffer::OfferDocuments(TManagerModule& manager)
{
    QList<TFound> found;
    QStringList unreadable;
    for (const std::shared_ptr<TJournalFolder>& orphan : std::as_const(FOrphans)) {
        for (const QString& path : orphan->Entries()) {
            QString error;
            if (std::optional<TJournalEntry> entry = TJournalEntry::Read(path, &error))
                found.append({std::move(*entry), path});
            else
                unreadable.append(tr("\"%1\": %2").arg(path, error));
        }
    }
    TI18nModule* i18n = TI18nModule::Instance();
    // Unreadable records stay where they are, for the user to look at.
    if (!unreadable.isEmpty())
        i18n->ShowWarning(tr("These recovery files cannot be read, and are kept:\n\n%1").arg(unreadable.join(u'\n')));
    // Only orphans with no entries left are removed, so a folder still holding an unreadable
    // record stays.
    const auto removeEmptied = [this] {
        for (const std::shared_ptr<TJournalFolder>& orphan : std::as_const(FOrphans))
            if (orphan->Entries().isEmpty())
                orphan->Remove();
        FOrphans.clear();
    };
    if (found.isEmpty()) {
        removeEmptied();
        return;
    }

    QStringList lines;
    for (const TFound& item : std::as_const(found)) {
        const TJournalEntry& entry = item.Entry;
        const QString when = QLocale().toString(entry.Written, QLocale::ShortFormat);
        // A record with no path is a new document. A local file whose current stamp differs from
        // the kept one is flagged as changed on disk. Remote files are not checked.
        if (entry.FilePath.isEmpty())
            lines.append(tr("%1 (a new document), kept %2").arg(entry.Caption, when));
        else if (!entry.IsRemoteFile && TFileStamp::Of(entry.FilePath) != entry.DiskStamp)
            lines.append(tr("%1, kept %2; the file changed on disk since").arg(entry.FilePath, when));
        else
            lines.append(tr("%1, kept %2").arg(entry.FilePath, when));
    }
    const QString text = tr("Tovel Editor ended without saving these documents:\n\n%1\n\nRecover them? "
                            "\"No\" keeps them for the next start in \"%2\"; \"Discard\" removes them.")
                             .arg(lines.join(u'\n'), TJournalFolder::Root());
    const QMessageBox::StandardButton answer =
        i18n->MessageDlg(text, TMessageKind::Confirmation, QMessageBox::Yes | QMessageBox::No | QMessageBox::Discard);
    // Every orphan is removed here, not only the emptied ones.
    if (answer == QMessageBox::Discard) {
        for (const std::shared_ptr<TJournalFolder>& orphan : std::as_const(FOrphans))
            orphan->Remove();
    } else if (answer == QMessageBox::Yes) {
        // Called before any editor is created.
        manager.DropLoneBlankDocument();
        for (const TFound& item : std::as_const(found)) {
            const TJournalEntry& entry = item.Entry;
            TEditorModule* module = manager.CreateEditor();
            // The kept bytes are read as UTF-8.
            module->SetText(QString::fromUtf8(entry.Text));
            module->SetLineBreak(TLineBreak(entry.LineBreak));
            module->SetCaption(entry.Caption);
            module->SetFilePath(entry.FilePath);
            module->SetEncoding(EncodingNamed(entry.EncodingName));
            module->SetDiskStamp(entry.DiskStamp);
            module->SetLastFileSize(entry.DiskStamp.Size);
            module->SetRemoteHostId(entry.RemoteHostId);
            module->SetIsRemoteFile(entry.IsRemoteFile);
            // Marked modified, so the recovered text has to be saved to reach the file.
            module->SetModified(true);
            if (!entry.FilePath.isEmpty())
                if (THighlighter* highlighter = THighlighterChooser::ChooseForNewName(*manager.SyntaxModule(), entry.FilePath))
                    TSyntaxModule::Attach(module->Editor(), highlighter);
            // MarkChanged ignores a module the journal does not watch.
            if (TRecoveryJournal* journal = TRecoveryJournal::Instance())
                journal->MarkChanged(module);
        }
        // The texts are kept by this run before the old records go.
        if (TRecoveryJournal* journal = TRecoveryJournal::Instance())
            journal->Flush();
        // Only records that were read are deleted, so folders with unreadable ones survive
        // removeEmptied.
        for (const TFound& item : std::as_const(found))
            QFile::remove(item.Path);
        removeEmptied();
        manager.SetCurrentEditorFromActiveTab();
    }
    FOrphans.clear();
}
