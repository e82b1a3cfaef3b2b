/*
 * A results tab page: a sortable table view over a TSearchResultsModel filled from one search's
 * results. A double click, or OpenSelectedLine, calls OpenLine. OpenLine opens the row's file
 * through the manager and copies the tab's query and options into the shared search engine. It
 * then runs one search from the caret and scrolls so the caret line sits mid-screen.
 */
#include "search/SearchResultModule.h"

#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "search/SearchCommands.h"
#include "search/SearchResultsModel.h"
#include "search/TextSearchEngine.h"
#include "syntax/EditorBuffer.h"

#include <Qsci/qsciscintilla.h>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

TSearchResultModule::TSearchResultModule(TManagerModule* manager, const TFilesQuery& query,
                                         const QList<TFileMatches>& results, QWidget* parent)
    : QWidget(parent)
    , FManager(manager)
    , FQuery(query)
    , FModel(new TSearchResultsModel(this))
    , FList(new QTreeView)
{
    setObjectName(QStringLiteral("SearchResultModule"));
    FModel->SetResults(results);
    FList->setObjectName(QStringLiteral("SearchResultList"));
    FList->setRootIsDecorated(false);
    FList->setItemsExpandable(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setModel(FModel);
    FList->header()->setSortIndicatorShown(true);
    FList->header()->setSectionsClickable(true);
    // The header's own sorting flips the order on a second click on the same column.
    FList->header()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on asks the model to sort by the indicator's column, -1, which the model
    // ignores, so the rows keep the order the search found them in.
    FList->setSortingEnabled(true);
    // Column widths from a sample of the rows, not from every one of them.
    FList->header()->setResizeContentsPrecision(500);
    for (int column = 0; column < TSearchResultsModel::ColumnCount; ++column)
        FList->resizeColumnToContents(column);
    // The model's sort reorders its own rows, so the view's row number is also the row Result
    // expects.
    connect(FList, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { OpenLine(index.row()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FList);
}

QString TSearchResultModule::Caption() const
{
    // The count is matches over all files, not the number of files, e.g. "12 matches for "foo"".
    return tr("%1 matches for \"%2\"").arg(FModel->TotalMatches()).arg(FQuery.Text);
}

void TSearchResultModule::OpenSelectedLine()
{
    const QModelIndexList selected = FList->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        OpenLine(selected.first().row());
}

void TSearchResultModule::OpenLine(int row)
{
    // Out-of-range rows are ignored.
    if (row < 0 || row >= FModel->rowCount())
        return;
    const QString path = FModel->Result(row).Path;
    FManager->OpenFile(path);
    // The file may not have opened; without its editor nothing more is done.
    TEditorModule* module = FManager->FindEditor(path);
    if (!module)
        return;
    FManager->ActivateEditor(module);

    // The tab's query becomes the one the next and previous results go on
    // with, from the caret; direction and selection stay as they were.
    TSearchCommands* commands = FManager->SearchCommands();
    TTextSearchEngine& engine = commands->Engine();
    // Starting from the caret rather than the scope's start; Backward and Selection are left as
    // the user set them.
    engine.FromCursor = true;
    engine.SearchQuery = FQuery.Text;
    engine.RegExp = FQuery.RegExp;
    engine.WholeWords = FQuery.Options.WholeWords;
    engine.CaseSensitive = FQuery.Options.CaseSensitive;
    // false: search only, nothing is replaced.
    engine.SearchOrReplace(module->Editor(), false);
    commands->MarkResultQuery(FQuery);

    // The current editor is taken again from the active tab before centring, so the scrolling
    // below acts on the editor just activated.
    FManager->SetCurrentEditorFromActiveTab();
    if (TEditorModule* current = FManager->CurrentModule()) {
        TEditorBuffer buffer(current->Editor());
        const long line = buffer.LineOf(buffer.Caret());
        buffer.SetFirstVisibleLine(std::max(0L, buffer.VisibleLine(line) - buffer.LinesOnScreen() / 2));
        buffer.ScrollToCaret();
    }
}
