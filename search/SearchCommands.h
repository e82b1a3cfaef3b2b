#pragma once

#include "search/EditorSearch.h"
#include "search/FilesQuery.h"
#include "search/TextSearchEngine.h"
#include "search/TextSearchModule.h"

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QsciScintilla;
class TEditorModule;
class TManagerModule;
class TRapidReplacePanel;
class TRapidSearchPanel;
class TReplaceForm;
class TReplacesForm;
class TSearchForm;

// Search and replace in a document: the engine and the shared searchers,
// the commands of the Search menus, the answer to each replacement and the
// marking of the lines that hold the query.
class TSearchCommands : public QObject
{
    Q_OBJECT

public:
    explicit TSearchCommands(TManagerModule* manager);
    ~TSearchCommands() override;

    static constexpr int PanelHeight = 29;

    TTextSearchEngine& Engine() { return FEngine; }
    TTextSearchModule& SearchModule() { return FSearchModule; }

    // Gives a new document's editor its line marking.
    void WireEditor(TEditorModule* module);

    // Lines holding the query are marked while this is set. A search of the
    // panels or the dialogs sets it: they mark the query as text, in any case.
    bool InSpecialLineSearch() const { return FInSpecialLineSearch; }
    void SetInSpecialLineSearch(bool marking);
    // Marking on for the query of a results tab, matched with its options,
    // which the next and previous results of that query keep.
    void MarkResultQuery(const TFilesQuery& query);
    // What the lines are marked for: empty while marking is off.
    TFilesQuery MarkedQuery() const;
    // Replacements started from the rapid replace panel are not asked about.
    bool IsRapidReplace() const { return FIsRapidReplace; }
    void SetIsRapidReplace(bool rapid) { FIsRapidReplace = rapid; }

    // The answer to replacing one match.
    TEditorSearch::TReplaceAction ReplaceDecision(const TEditorSearch::TReplaceRequest& request);
    // Shows in the status bar how often the query is in the current document.
    void ReportMatchCount(const QString& query);
    // "One coincidence for ..." and the like.
    static QString MatchCountMessage(qsizetype count, const QString& query);
    static QString NotFoundMessage(const QString& query);

    QsciScintilla* CurrentEditor() const;
    // Fills the engine's options from the saved ones, as the rapid panels
    // search: selection only when there is a selection.
    void TakeSavedOptions(QsciScintilla* editor);
    // The selected text, or else the word at the caret.
    static QString SelectionOrWord(QsciScintilla* editor);
    // A query field of a panel: editable, its list not grown by Enter, and
    // Enter runs `enter`.
    static void SetUpField(QComboBox* field, std::function<void()> enter);
    // In the editor's colours, or white on red after a failed search.
    static void PaintField(QComboBox* field, bool failed);
    // A failed search from a panel's field.
    void ReportNotFound(QComboBox* field, const QString& query);
    // A rapid panel hides: the marking ends, and the editor gets the focus back.
    void PanelHidden(QWidget* panel);

    QAction* RapidSearchAction;
    QAction* RapidReplaceAction;
    QAction* SearchAction;
    QAction* ReplaceAction;
    QAction* SearchNextAction;
    QAction* SearchPrevAction;
    QAction* NextResultAction;
    QAction* PrevResultAction;
    QAction* CloseSearchAction;
    QAction* CloseReplaceAction;

    TRapidSearchPanel* RapidSearchPanel;
    TRapidReplacePanel* RapidReplacePanel;
    TSearchForm* SearchForm;
    TReplaceForm* ReplaceForm;

    QMenu* SearchMenu;
    QMenu* EditorSearchMenu;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePanels();
    void CreateActions();
    void CreateMenus();
    void UpdateActions();
    void SearchNext(bool backward);
    // The advanced search or replace: the dialog, then the search.
    void RunDialog(bool replace);
    // The dialog's choices become the engine's options and the saved ones.
    void TakeDialogOptions(const TSearchForm* form, bool replace);
    // Marks the lines of the current document again, or clears them.
    void RefreshMarking();

    TManagerModule* FManager;
    TTextSearchEngine FEngine;
    TTextSearchModule FSearchModule;
    TReplacesForm* FReplacesForm;
    bool FInSpecialLineSearch = false;
    // The options a results tab gave its query; empty after other searches.
    TFilesQuery FResultQuery;
    bool FIsRapidReplace = false;
};
