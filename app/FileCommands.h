#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class TEditorModule;
class TManagerModule;
class TTextEncoding;

// The File commands: new, open, save and close documents, with their
// questions, and closing the bottom tabs and the program.
class TFileCommands : public QObject
{
    Q_OBJECT

public:
    explicit TFileCommands(TManagerModule* manager);

    // Closes every document, asking about modified ones; false when one stays
    // open (the user cancelled, or a save failed).
    bool CloseAll();
    // Whether closing the document must ask: modified, and not an unnamed blank.
    static bool NeedsQuestion(const TEditorModule* module);

    // Saving. Each reports its failure (unless `quiet`) and leaves the document modified.
    // A remote document is uploaded unless `toLocalFile` (Save as) names a
    // file here.
    bool WriteDocument(TEditorModule* module, const QString& path, bool quiet = false, bool toLocalFile = false);
    bool SaveDocument(TEditorModule* module);
    bool SaveDocumentAs(TEditorModule* module);

    QAction* NewAction;
    QAction* OpenFileAction;
    QAction* OpenDirectoryAction;
    QAction* SaveAction;
    QAction* SaveAsAction;
    QAction* SaveAllAction;
    QAction* CloseAction;
    QAction* CloseAllAction;
    QAction* CloseOthersAction;
    QAction* CloseCurrentTabAction;
    QAction* CloseAllTabsAction;
    QAction* ExitAction;

signals:
    // A save of the document ended, under its name or a new one; the file
    // may be unchanged when writing failed.
    void Saved(TEditorModule* module);
    // A document took the name it was saved under ("Save as", or the first save).
    void SavedUnderNewName(TEditorModule* module);

private:
    void CreateActions();
    void AddToMenus();
    void ActionsUpdate();

    void NewActionExecute();
    void OpenFileActionExecute();
    void OpenFileAsExecute(int tag);
    void OpenWithDialog(const TTextEncoding* encoding);
    void OpenDirectoryActionExecute();
    void SaveActionExecute();
    void SaveAsActionExecute();
    void SaveAllActionExecute();
    void CloseActionExecute();
    void CloseAllActionExecute();
    void CloseOthersActionExecute();
    void CloseCurrentTabActionExecute();
    void CloseAllTabsActionExecute();
    void ExitActionExecute();

    // Sends a remote document's freshly written local copy to its host.
    bool UploadDocument(TEditorModule* module, const QString& localCopy, bool quiet);
    void AfterSave(TEditorModule* module);
    // The document now lives at `path`: its name, caption and language follow.
    void TakeNewName(TEditorModule* module, const QString& path);
    // Asks whether to save a modified document and does what the answer says.
    enum class TCloseAnswer { Closed, Kept, Cancelled };
    TCloseAnswer CloseWithQuestion(TEditorModule* module, bool offerNoToAll, bool* noToAll);
    QString HighlighterFilters() const;
    // Runs over the documents last to first, as closing and saving do; the
    // list is a copy, so documents may go meanwhile.
    static QList<TEditorModule*> LastToFirst(const QList<TEditorModule*>& modules);

    TManagerModule* FManager;
    QString FLastOpenDlgInitialDir;
    QString FLastSaveDlgInitialDir;
};
