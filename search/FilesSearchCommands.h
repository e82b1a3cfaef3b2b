#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class TManagerModule;
class TReplaceInFilesForm;
class TSearchInFilesForm;
class TSearchResultManagerModule;

// The search-in-files and replace-in-files commands, their dialogs (made
// on first use and kept) and the results tabs they open.
class TFilesSearchCommands : public QObject
{
    Q_OBJECT

public:
    explicit TFilesSearchCommands(TManagerModule* manager);
    ~TFilesSearchCommands() override;

    TSearchInFilesForm* SearchForm();
    TReplaceInFilesForm* ReplaceForm();
    TSearchResultManagerModule* Results() const { return FResults; }

    QAction* SearchInFilesAction;
    QAction* ReplaceInFilesAction;

private:
    void SearchInFilesActionExecute();
    void ReplaceInFilesActionExecute();
    // The word at the caret and the folder of the current document's file.
    QString WordAtCaret() const;
    QString CurrentFolder() const;

    TManagerModule* FManager;
    TSearchResultManagerModule* FResults;
    // Also children of the main window, which may free them first.
    QPointer<TSearchInFilesForm> FSearchForm;
    QPointer<TReplaceInFilesForm> FReplaceForm;
};
