#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class TEditorModule;
class TJournalFolder;

// Keeps the text of every modified document in the user's cache a short
// time after typing stops, so that a crash, a kill or a power cut loses
// nothing the user typed; the next start offers it back (TRecoveryOffer).
// Copying the text is the only work done on the main thread; a thread of
// its own writes it. Saving a document, closing it without saving and a
// normal end remove what was kept. It never writes to the user's files.
class TRecoveryJournal : public QObject
{
    Q_OBJECT

public:
    // Quiet time after the last change before the text is kept.
    static constexpr int DelayMs = 2000;
    // Typing without a pause is kept at least this often.
    static constexpr int MaxDelayMs = 10000;

    explicit TRecoveryJournal(const QString& configDir, QObject* parent = nullptr);
    // A normal end: waits for the writes, then removes the folder.
    ~TRecoveryJournal() override;

    static TRecoveryJournal* Instance();
    // Empty when the folder could not be made; nothing is kept then.
    QString Folder() const;

    // Keeps `module` from now until it goes.
    void Watch(TEditorModule* module);
    // Takes `module`'s text as changed, as typing does.
    void MarkChanged(TEditorModule* module) { Changed(module); }
    // Keeps every changed document now and waits until it is on the disk.
    void Flush();
    // Keeps what changed since the last time; the timer calls it.
    void JournalTimerTimer();
    bool HasPendingChanges() const;

    // While one lives the journal names the plug-in being called, so the
    // next start can tell which one ended the program, and what the user
    // typed is kept before the plug-in runs.
    class TPluginCall
    {
    public:
        // Without `keepTyping` only the name is noted: for calls made as
        // often as a menu opens, where copying a large text would be felt.
        TPluginCall(const QString& pluginDirName, const QString& pluginName, bool keepTyping = true);
        ~TPluginCall();
        TPluginCall(const TPluginCall&) = delete;
        TPluginCall& operator=(const TPluginCall&) = delete;

    private:
        QString FOuterDirName;
        QString FOuterName;
    };

signals:
    // Writing failed; said once a run.
    void WriteFailed(const QString& folder, const QString& reason);

private:
    struct TDocument
    {
        int Id = 0;
        bool Changed = false;
        // The last copy of the text, whose memory the next copy reuses once
        // its write is done: filling fresh pages costs several times the copy.
        QByteArray Text;
    };
    void Changed(TEditorModule* module);
    void Forget(TEditorModule* module);
    void Keep(TEditorModule* module, TDocument& document);

    std::unique_ptr<TJournalFolder> FFolder;
    QHash<TEditorModule*, TDocument> FDocuments;
    int FNextId = 1;
    QTimer FTimer;
    QElapsedTimer FSinceFirstChange;
    // One thread, so records are written and removed in the order asked.
    QThreadPool FWriter;
    std::atomic<int> FPendingWrites = 0;
    std::atomic<bool> FFailureReported = false;
    QString FCallDirName;
    QString FCallName;
};
