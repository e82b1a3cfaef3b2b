#pragma once

#include "search/FilesQuery.h"
#include "search/FilesSearch.h"

#include <QList>
#include <QObject>
#include <QPointer>

class TManagerModule;
class TSearchResultModule;

// Opens a results tab in the bottom strip for each search in files. The
// strip owns the tabs; closing one (its menu's "Close" and "Close all", a
// middle click) frees it.
class TSearchResultManagerModule : public QObject
{
    Q_OBJECT

public:
    explicit TSearchResultManagerModule(TManagerModule* manager);

    // Shows the strip with a new, active tab for the results, and opens the
    // first file at its first match.
    TSearchResultModule* CreateNewResultTab(const TFilesQuery& query, const QList<TFileMatches>& results);
    // The open results tabs, in creation order.
    QList<TSearchResultModule*> Modules() const;

private:
    TManagerModule* FManager;
    QList<QPointer<TSearchResultModule>> FModules;
};
