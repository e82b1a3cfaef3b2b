#pragma once

#include "app/DocumentFile.h"
#include "app/FileStamp.h"
#include "app/LineBreaks.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QTabWidget;
class QsciScintilla;
class TTextEncoding;

// One open document: its page in the document tabs, its editor control and
// where its text came from. The document manager owns every document.
class TEditorModule : public QObject
{
    Q_OBJECT

public:
    // Adds the document's page to `tabs` as the last, active page.
    explicit TEditorModule(QTabWidget* tabs, QObject* parent = nullptr);
    ~TEditorModule() override;

    QWidget* Tab() const { return FTab; }
    QsciScintilla* Editor() const { return FEditor; }

    // The keys every editor answers itself, each with its QsciCommand::Command.
    static QList<std::pair<QKeySequence, int>> EditorKeys();

    QString Caption() const;
    void SetCaption(const QString& caption);

    QString FilePath() const { return FFilePath; }
    void SetFilePath(const QString& path);
    qint64 LastFileSize() const { return FLastFileSize; }
    void SetLastFileSize(qint64 size) { FLastFileSize = size; }
    // The file as this document last read or wrote it.
    TFileStamp DiskStamp() const { return FDiskStamp; }
    void SetDiskStamp(const TFileStamp& stamp) { FDiskStamp = stamp; }
    // True when another program wrote the file since.
    bool ChangedOnDisk() const { return !FDiskStamp.IsEmpty() && TFileStamp::Of(FFilePath) != FDiskStamp; }
    QString RemoteHostId() const { return FRemoteHostId; }
    void SetRemoteHostId(const QString& id) { FRemoteHostId = id; }
    bool IsRemoteFile() const { return FIsRemoteFile; }
    void SetIsRemoteFile(bool remote) { FIsRemoteFile = remote; }
    // The encoding the next save writes; one of TEncodings' shared instances.
    const TTextEncoding* Encoding() const { return FEncoding; }
    void SetEncoding(const TTextEncoding* encoding) { FEncoding = encoding; }
    // The encoding the file's text is in as far as the document knows: the one
    // it was last read or written with, which may differ from Encoding() once
    // the user picks another. Null while the text has not been to a file.
    const TTextEncoding* FileEncoding() const { return FFileEncoding; }
    TLineBreak LineBreak() const { return FLineBreak; }
    void SetLineBreak(TLineBreak lineBreak) { FLineBreak = lineBreak; }

    // Replaces the whole text, taking its line-break style for saving.
    void SetText(const QString& text);
    // Replaces the text with the file's and takes its encoding, line breaks
    // and size; the path stays as it was. False with `error` set when the
    // file cannot be read.
    bool LoadFromFile(const QString& path, const TTextEncoding* forced, QString* error);
    // Replaces the text with `bytes` decoded as a file's would be, and takes
    // the encoding and line breaks found; the document stays without a file.
    void LoadText(const QByteArray& bytes);
    // Writes the text to `path` in the document's encoding and line breaks.
    TSaveResult SaveToFile(const QString& path);

    // The editor's own flag can only be cleared, so a change that is not an
    // edit (a new encoding) is remembered here until the next save.
    bool IsModified() const;
    void SetModified(bool modified);

    // Empty after trimming blanks and line breaks.
    bool IsBlank() const;

signals:
    void FilePathChanged(const QString& previous);
    // IsModified() changed: by an edit, an undo back to the saved text, a save.
    void ModificationChanged(bool modified);

private:
    void SetUpEditor();
    void SetUpKeyBindings();
    // The page's index in the tabs; -1 once either is gone.
    int TabIndex() const;

    QPointer<QTabWidget> FTabs;
    QPointer<QWidget> FTab;
    mutable int FTabIndex = -1;
    QsciScintilla* FEditor = nullptr;
    QString FFilePath;
    qint64 FLastFileSize = -1;
    TFileStamp FDiskStamp;
    QString FRemoteHostId;
    bool FIsRemoteFile = false;
    const TTextEncoding* FEncoding;
    const TTextEncoding* FFileEncoding = nullptr;
    TLineBreak FLineBreak = TLineBreak::CRLF;
    // The text came with line ends of several kinds: each is saved as it
    // is; new lines get FLineBreak's.
    bool FKeepLineBreaks = false;
    bool FForcedModified = false;
};
