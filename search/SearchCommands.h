#pragma once

#include "search/EditorSearch.h"
#include "search/TextSearchEngine.h"
#include "search/TextSearchModule.h"

#include <QObject>

class QAction;
class QMenu;
class QsciScintilla;
class TEditorModule;
class TManagerModule;
class TReplacesForm;

// Search and replace in a document: the engine and the shared searchers,
// the commands of the Search menus, the answer to each replacement and the
// marking of the lines that hold the query.
class TSearchCommands : public QObject
{
    Q_OBJECT

public:
    explicit TSearchCommands(TManagerModule* manager);
    ~TSearchCommands() override;

    TTextSearchEngine& Engine() { return FEngine; }
    TTextSearchModule& SearchModule() { return FSearchModule; }

    // Gives a new document's editor its line marking.
    void WireEditor(TEditorModule* module);

    // Lines holding the query are marked while this is set.
    bool InSpecialLineSearch() const { return FInSpecialLineSearch; }
    void SetInSpecialLineSearch(bool marking);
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

    QAction* SearchNextAction;
    QAction* SearchPrevAction;

    QMenu* SearchMenu;
    QMenu* EditorSearchMenu;

private:
    void CreateActions();
    void CreateMenus();
    void UpdateActions();
    QsciScintilla* CurrentEditor() const;
    void SearchNext(bool backward);
    // Marks the lines of the current document again, or clears them.
    void RefreshMarking();

    TManagerModule* FManager;
    TTextSearchEngine FEngine;
    TTextSearchModule FSearchModule;
    TReplacesForm* FReplacesForm;
    bool FInSpecialLineSearch = false;
    bool FIsRapidReplace = false;
};
