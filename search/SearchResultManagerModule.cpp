/*
 * Opens one results tab per search in the manager form's user tab strip and keeps QPointer
 * references to the tabs it made. CreateNewResultTab adds, activates and shows the tab, then
 * selects and opens its first row; Modules lists the tabs that still exist.
 */
#include "search/SearchResultManagerModule.h"

#include "app/ManagerModule.h"
#include "search/SearchResultModule.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <QItemSelectionModel>
#include <QTreeView>

TSearchResultManagerModule::TSearchResultManagerModule(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
}

TSearchResultModule* TSearchResultManagerModule::CreateNewResultTab(const TFilesQuery& query,
                                                                    const QList<TFileMatches>& results)
{
    TPageControl* tabs = FManager->ManagerForm()->UserTabs;
    auto* module = new TSearchResultModule(FManager, query, results);
    // Tabs freed by the strip leave null pointers behind; dropping them here keeps the list from
    // filling with dead entries.
    FModules.removeAll(nullptr);
    FModules.append(module);
    const int index = tabs->addTab(module, module->Caption());
    tabs->setCurrentIndex(index);
    tabs->show();

    QTreeView* list = module->List();
    list->setFocus();
    // An empty result list has no row to select or open.
    if (list->model()->rowCount() > 0) {
        const QModelIndex first = list->model()->index(0, 0);
        list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        module->OpenLine(0);
    }
    return module;
}

QList<TSearchResultModule*> TSearchResultManagerModule::Modules() const
{
    QList<TSearchResultModule*> modules;
    // Skips entries whose tab has since been destroyed.
    for (const QPointer<TSearchResultModule>& module : FModules)
        if (module)
            modules.append(module);
    return modules;
}
