/*
 * Keeps unsaved editor text on disk for recovery. Watch ties an editor's text changes to Changed,
 * which flags the document and starts a single-shot timer. When the timer fires, or Flush is
 * called, Keep copies the bytes of each flagged, modified document on the main thread and queues a
 * write of them to the entry path for that document's id. Forget queues removal of that entry on
 * the same one-thread pool, so it runs after any write still waiting. TPluginCall marks in the
 * folder which plug-in is running. The destructor waits for the pool, then removes the folder.
 */
#include "app/RecoveryJournal.h"

#include "app/EditorModule.h"
#include "app/JournalEntry.h"
#include "app/JournalFolder.h"
#include "base/Encodings.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>

#include <cstring>

namespace {
TRecoveryJournal* Singleton = nullptr;
} // namespace

TRecoveryJournal::TRecoveryJournal(const QString& configDir, QObject* parent)
    : QObject(parent)
{
    // Instance returns the most recently constructed journal; the destructor clears it only if it
    // still points here.
    Singleton = this;
    setObjectName(QStringLiteral("RecoveryJournal"));
    QString error;
    FFolder = TJournalFolder::Create(configDir, &error);
    if (!FFolder)
        qWarning("Unsaved work cannot be kept for recovery: %s", qUtf8Printable(error));
    // A negative expiry keeps the single writer thread alive between writes.
    FWriter.setMaxThreadCount(1);
    FWriter.setExpiryTimeout(-1);
    FTimer.setSingleShot(true);
    FTimer.setInterval(DelayMs);
    connect(&FTimer, &QTimer::timeout, this, &TRecoveryJournal::JournalTimerTimer);
}

TRecoveryJournal::~TRecoveryJournal()
{
    FTimer.stop();
    FWriter.waitForDone();
    if (FFolder)
        FFolder->Remove();
    if (Singleton == this)
        Singleton = nullptr;
}

TRecoveryJournal* TRecoveryJournal::Instance()
{
    return Singleton;
}

QString TRecoveryJournal::Folder() const
{
    return FFolder ? FFolder->Path() : QString();
}

void TRecoveryJournal::Watch(TEditorModule* module)
{
    if (!FFolder)
        return;
    // Each watched document gets its own id, which names its entry file.
    FDocuments.insert(module, {FNextId++, false, {}});
    QsciScintilla* editor = module->Editor();
    connect(editor, &QsciScintilla::textChanged, this, [this, module] { Changed(module); });
    // Back at the saved text, by a save or by undo.
    connect(module, &TEditorModule::ModificationChanged, this, [this, module](bool modified) {
        if (!modified)
            Forget(module);
    });
    connect(module, &QObject::destroyed, this, [this, module] {
        Forget(module);
        FDocuments.remove(module);
    });
}

bool TRecoveryJournal::HasPendingChanges() const
{
    return std::any_of(FDocuments.cbegin(), FDocuments.cend(), [](const TDocument& document) { return document.Changed; });
}

void TRecoveryJournal::Changed(TEditorModule* module)
{
    const auto document = FDocuments.find(module);
    if (document == FDocuments.end())
        return;
    document->Changed = true;
    // Worked numbers with DelayMs 2000 and MaxDelayMs 10000: a change 7000 ms after the first
    // restarts the timer (9000 ≤ 10000). A change at 8500 ms would reach 10500, so the timer keeps
    // its earlier deadline.
    if (!FTimer.isActive())
        FSinceFirstChange.start();
    // Each change restarts the wait, but not past the longest one.
    if (!FTimer.isActive() || FSinceFirstChange.elapsed() + DelayMs <= MaxDelayMs)
        FTimer.start();
}

void TRecoveryJournal::JournalTimerTimer()
{
    // Copies of a large text are not stacked up behind a slow disk.
    if (FPendingWrites > 0) {
        FTimer.start();
        return;
    }
    for (auto document = FDocuments.begin(); document != FDocuments.end(); ++document)
        if (document->Changed)
            Keep(document.key(), *document);
}

void TRecoveryJournal::Flush()
{
    FTimer.stop();
    for (auto document = FDocuments.begin(); document != FDocuments.end(); ++document)
        if (document->Changed)
            Keep(document.key(), *document);
    // This also waits for removals queued by Forget.
    FWriter.waitForDone();
}

void TRecoveryJournal::Keep(TEditorModule* module, TDocument& document)
{
    // Unmodified documents are skipped; their entry went when Forget ran on the modification
    // change.
    document.Changed = false;
    if (!module->IsModified())
        return;
    const TEditorBuffer buffer(module->Editor());
    TJournalEntry entry;
    entry.Caption = module->Caption();
    entry.FilePath = module->FilePath();
    entry.DiskStamp = module->DiskStamp();
    entry.EncodingName = TEncodings::Name(module->Encoding());
    entry.LineBreak = int(module->LineBreak());
    entry.RemoteHostId = module->RemoteHostId();
    entry.IsRemoteFile = module->IsRemoteFile();
    entry.Written = QDateTime::currentDateTime();
    const QByteArrayView text = buffer.Bytes({0, buffer.Length()});
    // Still being written: resizing would first copy it.
    if (!document.Text.isDetached())
        document.Text = QByteArray();
    document.Text.resize(text.size());
    std::memcpy(document.Text.data(), text.data(), size_t(text.size()));
    entry.Text = document.Text;

    ++FPendingWrites;
    // exchange lets only the first failure of a run be reported; the signal is queued back to the
    // object's thread.
    FWriter.start([this, entry = std::move(entry), path = FFolder->EntryPath(document.Id)] {
        QString error;
        if (!entry.Write(path, &error) && !FFailureReported.exchange(true))
            QMetaObject::invokeMethod(this, [this, error] { emit WriteFailed(Folder(), error); }, Qt::QueuedConnection);
        --FPendingWrites;
    });
}

void TRecoveryJournal::Forget(TEditorModule* module)
{
    const auto document = FDocuments.find(module);
    if (document == FDocuments.end())
        return;
    // Dropping the text frees the copy. FFolder is valid here because Watch adds documents only
    // when the folder exists.
    document->Changed = false;
    document->Text = QByteArray();
    // After any write of it still waiting.
    FWriter.start([path = FFolder->EntryPath(document->Id)] { QFile::remove(path); });
}

TRecoveryJournal::TPluginCall::TPluginCall(const QString& pluginDirName, const QString& pluginName, bool keepTyping)
{
    TRecoveryJournal* journal = TRecoveryJournal::Instance();
    if (!journal || !journal->FFolder)
        return;
    // Calls may nest: the outer one is marked again when this one ends.
    FOuterDirName = std::exchange(journal->FCallDirName, pluginDirName);
    FOuterName = std::exchange(journal->FCallName, pluginName);
    // The typed text is on disk before the mark names the plug-in.
    if (keepTyping)
        journal->Flush();
    journal->FFolder->MarkPluginCall(pluginDirName, pluginName);
}

TRecoveryJournal::TPluginCall::~TPluginCall()
{
    TRecoveryJournal* journal = TRecoveryJournal::Instance();
    if (!journal || !journal->FFolder)
        return;
    journal->FCallDirName = FOuterDirName;
    journal->FCallName = FOuterName;
    if (FOuterDirName.isEmpty())
        journal->FFolder->ClearPluginCall();
    else
        journal->FFolder->MarkPluginCall(FOuterDirName, FOuterName);
}
