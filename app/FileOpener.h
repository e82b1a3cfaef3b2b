#pragma once

#include <QObject>
#include <QStringList>

class TManagerModule;
class TTextEncoding;

// Opening files into documents: folders expanded, excluded types dropped,
// the questions before many or big files, progress and cancelling, the
// language of each file, and names the program cannot hold reported.
class TFileOpener : public QObject
{
    Q_OBJECT

public:
    explicit TFileOpener(TManagerModule* manager);

    // Opens files and the files directly inside directories; `encoding` forces
    // one instead of detecting it. Returns the list as expanded and filtered.
    QStringList OpenFiles(const QStringList& files, const TTextEncoding* encoding = nullptr);
    // Opens what a command line (the executable first, as TCommandLine
    // forwards it) asks for: the files, carets at the positions named, and
    // standard input's text as a new document.
    void OpenCommandLine(const QStringList& commandLine);
    // Opens the file when it exists.
    void OpenFile(const QString& filePath);
    void OpenDirectory(const QString& directory);

    bool OpeningFiles() const { return FOpeningFiles; }
    bool CancelOpenFiles() const { return FCancelOpenFiles; }
    void SetCancelOpenFiles(bool cancel) { FCancelOpenFiles = cancel; }

private:
    void OpenText(const QByteArray& bytes);
    QStringList ExpandAndFilter(const QStringList& files) const;
    bool ConfirmManyFiles(int count);
    // Opens one entry of a run; false when the whole run must end.
    bool OpenEntry(QString path, const TTextEncoding* encoding, bool* endRun);
    void SetOpeningLayoutHidden(bool hidden);
    // Names the program cannot hold leave the run, to be named to the user.
    static QStringList TakeUnrepresentable(QStringList& entries);
    void ReportUnrepresentable(const QStringList& names);

    TManagerModule* FManager;
    bool FOpeningFiles = false;
    bool FCancelOpenFiles = false;
};
