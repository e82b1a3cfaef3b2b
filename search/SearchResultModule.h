#pragma once

#include "search/FilesQuery.h"
#include "search/FilesSearch.h"

#include <QWidget>

class QTreeView;
class TManagerModule;
class TSearchResultsModel;

// One results tab of the bottom strip: the files one search in files found,
// with their match counts. Opening a line opens its file and searches the
// query there as the document's own search would, with the tab's options:
// the match after the caret is selected and the lines holding the query are
// marked. The tab strip owns the page; closing the tab frees it.
class TSearchResultModule : public QWidget
{
    Q_OBJECT

public:
    TSearchResultModule(TManagerModule* manager, const TFilesQuery& query, const QList<TFileMatches>& results,
                        QWidget* parent = nullptr);

    QString Caption() const;
    const TFilesQuery& Query() const { return FQuery; }
    QTreeView* List() const { return FList; }
    TSearchResultsModel* Model() const { return FModel; }

    // Opens the file of the selected line with the next match selected.
    void OpenSelectedLine();
    void OpenLine(int row);

private:
    TManagerModule* FManager;
    TFilesQuery FQuery;
    TSearchResultsModel* FModel;
    QTreeView* FList;
};
