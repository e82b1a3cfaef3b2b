#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QAction;
class TEditorModule;
class TManagerModule;
class TRemoteUploader;
class TTextEncoding;
class TUpdateForm;

// The commands of remote documents: opening a file from an FTP host (with
// or without a chosen encoding) and sending a saved remote document back.
class TRemoteCommands : public QObject
{
    Q_OBJECT

public:
    explicit TRemoteCommands(TManagerModule* manager);

    // Makes a document of a downloaded remote file; null when it could not
    // be read (reported). `encoding` forces one instead of detecting it.
    TEditorModule* OpenDownloaded(const QString& hostID, const QString& remotePath, const QString& fileName,
                                  const QByteArray& bytes, const TTextEncoding* encoding);
    // Sends the bytes of a remote document's local copy to its host and
    // removes the copy. False with `error` set when that failed; the document
    // and the copy are left as they are.
    bool UploadDocument(TEditorModule* module, const QString& localCopy, QString* error);

    TRemoteUploader* Uploader() const { return FUploader; }

    // The address "Open URL" starts with: the current selection when it
    // looks like one (8 to 254 characters), else "http://".
    QString UrlPreset() const;
    // Makes a new document of a fetched text; its language comes from the
    // preset address's extension, else HTML.
    TEditorModule* OpenUrlText(const QString& preset, const QString& text);

    // The update dialog closes documents and ends the program through the manager.
    void WireUpdateForm(TUpdateForm* form);

    QAction* RemoteFileAction;
    QAction* OpenUrlAction;
    QAction* UpdateAction;

private:
    void OpenRemoteFile(const TTextEncoding* encoding);
    void OpenUrlActionExecute();
    void UpdateActionExecute();

    TManagerModule* FManager;
    TRemoteUploader* FUploader;
};
