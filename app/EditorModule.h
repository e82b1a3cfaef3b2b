#pragma once

#include "app/DocumentFile.h"
#include "app/LineBreaks.h"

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

    QString Caption() const;
    void SetCaption(const QString& caption);

    QString FilePath() const { return FFilePath; }
    void SetFilePath(const QString& path);
    qint64 LastFileSize() const { return FLastFileSize; }
    void SetLastFileSize(qint64 size) { FLastFileSize = size; }
    QString RemoteHostId() const { return FRemoteHostId; }
    void SetRemoteHostId(const QString& id) { FRemoteHostId = id; }
    bool IsRemoteFile() const { return FIsRemoteFile; }
    void SetIsRemoteFile(bool remote) { FIsRemoteFile = remote; }
    // The encoding the next save writes; one of TEncodings' shared instances.
    const TTextEncoding* Encoding() const { return FEncoding; }
    void SetEncoding(const TTextEncoding* encoding) { FEncoding = encoding; }
    TLineBreak LineBreak() const { return FLineBreak; }

    // Replaces the whole text, taking its line-break style for saving.
    void SetText(const QString& text);
    // Replaces the text with the file's and takes its encoding, line breaks
    // and size; the path stays as it was. False with `error` set when the
    // file cannot be read.
    bool LoadFromFile(const QString& path, const TTextEncoding* forced, QString* error);
    // Writes the text to `path` in the document's encoding and line breaks.
    TSaveResult SaveToFile(const QString& path) const;

    // The editor's own flag can only be cleared, so a change that is not an
    // edit (a new encoding) is remembered here until the next save.
    bool IsModified() const;
    void SetModified(bool modified);

    // Empty after trimming blanks and line breaks.
    bool IsBlank() const;

signals:
    void FilePathChanged(const QString& previous);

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
    QString FRemoteHostId;
    bool FIsRemoteFile = false;
    const TTextEncoding* FEncoding;
    TLineBreak FLineBreak = TLineBreak::CRLF;
    bool FForcedModified = false;
};
