/*
 * Shows one row per plug-in that `FPlugins` loaded, with a checkbox in the status column; a hidden
 * column keeps each plug-in's ID so `PluginOf` can map a row back to its module. Ticks start from
 * the stored active flag, and the status text always reflects the stored configuration, not the
 * tick. `UpdateControls` runs whenever the current row or any item changes: it enables "More
 * information" for a valid selection and shows the restart label while a tick differs from what
 * was loaded. `Store` writes each tick through `TPluginsConfig::ActivatePlugin` and then refreshes
 * that row's status text.
 */
#include "options/PluginsPage.h"

#include "config/PluginsConfig.h"
#include "plugins/PluginAboutForm.h"
#include "plugins/PluginModule.h"
#include "plugins/PluginsModule.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column order of `PluginsList`. `IdColumn` is hidden and holds the plug-in ID as text, which
// `PluginOf` parses back.
enum TColumn { StatusColumn, NameColumn, AuthorColumn, IdColumn };
} // namespace

TPluginsPage::TPluginsPage(TPluginsModule* plugins, QWidget* parent)
    : TOptionsPage(parent)
    , PluginsList(new QTreeWidget(this))
    , RestartLabel(new QLabel(this))
    , MoreInformationAction(new QAction(tr("More information..."), this))
    , ActivateAllAction(new QAction(tr("Activate all"), this))
    , DeactivateAllAction(new QAction(tr("Deactivate all"), this))
    , ToggleActivationAction(new QAction(tr("Toogle activation"), this))
    , FPlugins(plugins)
{
    setObjectName(QStringLiteral("PluginsPage"));
    PluginsList->setObjectName(QStringLiteral("PluginsList"));
    PluginsList->setRootIsDecorated(false);
    PluginsList->setHeaderLabels({tr("Status"), tr("Name"), tr("Author"), QStringLiteral("ID")});
    PluginsList->setColumnHidden(IdColumn, true);
    PluginsList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With `ActionsContextMenu`, a right click on the list offers exactly the four actions added
    // on the next line.
    PluginsList->setContextMenuPolicy(Qt::ActionsContextMenu);
    PluginsList->addActions({MoreInformationAction, ActivateAllAction, DeactivateAllAction, ToggleActivationAction});
    RestartLabel->setObjectName(QStringLiteral("RestartLabel"));
    RestartLabel->setText(tr("Changes to the active plugins take effect when Tovel Editor starts again."));
    RestartLabel->setWordWrap(true);
    MoreInformationAction->setObjectName(QStringLiteral("MoreInformationAction"));
    ActivateAllAction->setObjectName(QStringLiteral("ActivateAllAction"));
    DeactivateAllAction->setObjectName(QStringLiteral("DeactivateAllAction"));
    ToggleActivationAction->setObjectName(QStringLiteral("ToggleActivationAction"));

    auto* listLabel = new QLabel(tr("Available plugins"), this);
    listLabel->setBuddy(PluginsList);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(PluginsList, 1);
    layout->addWidget(RestartLabel);

    if (FPlugins) {
        for (const TPluginModule* plugin : FPlugins->LoadedPlugins()) {
            const TPluginInformation& information = plugin->Information();
            auto* item = new QTreeWidgetItem(PluginsList);
            item->setText(IdColumn, information.ID);
            // An invalid plug-in may lack usable information, so its row shows the directory name
            // and leaves the author empty.
            if (plugin->IsValidPlugin()) {
                item->setText(NameColumn, information.Name);
                item->setText(AuthorColumn, information.AuthorName);
            } else {
                item->setText(NameColumn, information.DirectoryName);
            }
            // Invalid plug-ins always start unticked, whatever the configuration says; `Store`
            // still writes their tick.
            const bool checked = plugin->IsValidPlugin() && TPluginsConfig::IsPluginActive(information.DirectoryName);
            item->setCheckState(StatusColumn, checked ? Qt::Checked : Qt::Unchecked);
            // The status text comes from the configuration, so it reads "Activated" or
            // "Deactivated" regardless of the tick just set.
            SetStatus(item);
        }
    }
    // Sorting is by the status column's text. In English that puts "Activated" rows before
    // "Deactivated" ones, and those before "Invalid: ..." ones.
    PluginsList->sortItems(StatusColumn, Qt::AscendingOrder);
    // Making the first row current lets `UpdateControls` enable "More information" without a click
    // when that plug-in is valid.
    if (PluginsList->topLevelItemCount() > 0)
        PluginsList->setCurrentItem(PluginsList->topLevelItem(0));

    connect(MoreInformationAction, &QAction::triggered, this, &TPluginsPage::ShowSelectedInformation);
    connect(ActivateAllAction, &QAction::triggered, this, [this] { CheckAll(true); });
    connect(DeactivateAllAction, &QAction::triggered, this, [this] { CheckAll(false); });
    connect(ToggleActivationAction, &QAction::triggered, this, &TPluginsPage::ToggleAll);
    connect(PluginsList, &QTreeWidget::itemDoubleClicked, this, &TPluginsPage::ShowSelectedInformation);
    connect(PluginsList, &QTreeWidget::currentItemChanged, this, &TPluginsPage::UpdateControls);
    // `itemChanged` fires on tick changes and also on `SetStatus` text changes; either way the
    // restart label is recomputed.
    connect(PluginsList, &QTreeWidget::itemChanged, this, &TPluginsPage::UpdateControls);
    // Sets the initial state, because no signal has fired for the rows built above.
    UpdateControls();
}

TPluginModule* TPluginsPage::PluginOf(const QTreeWidgetItem* item) const
{
    // A null item or a missing plugins module gives null, and every caller skips such rows.
    return item && FPlugins ? FPlugins->GetPluginByID(item->text(IdColumn).toInt()) : nullptr;
}

void TPluginsPage::SetStatus(QTreeWidgetItem* item)
{
    const TPluginModule* plugin = PluginOf(item);
    if (!plugin)
        return;
    // The text describes the stored state, so after "Activate all" it keeps the old words until
    // `Store` runs.
    if (!plugin->IsValidPlugin())
        item->setText(StatusColumn, tr("Invalid: %1").arg(plugin->InvalidError()));
    else
        item->setText(StatusColumn, TPluginsConfig::IsPluginActive(plugin->Information().DirectoryName)
                                        ? tr("Activated")
                                        : tr("Deactivated"));
}

void TPluginsPage::UpdateControls()
{
    const TPluginModule* selected = PluginOf(PluginsList->currentItem());
    // This is the same validity test `ShowSelectedInformation` applies, so an enabled action
    // always opens a dialog.
    MoreInformationAction->setEnabled(selected && selected->IsValidPlugin());
    RestartLabel->setVisible(RestartNeeded());
}

bool TPluginsPage::RestartNeeded() const
{
    for (int row = 0; row < PluginsList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = PluginsList->topLevelItem(row);
        const TPluginModule* plugin = PluginOf(item);
        // The tick is compared with what runs (`IsActivePlugin`), not with the file. Example: a
        // plug-in loaded active and then unticked returns true, and still does after `Store`,
        // until the next start.
        if (plugin && (item->checkState(StatusColumn) == Qt::Checked) != plugin->IsActivePlugin())
            return true;
    }
    return false;
}

void TPluginsPage::CheckAll(bool checked)
{
    // Each `setCheckState` emits `itemChanged`, so `UpdateControls` runs once per row.
    for (int row = 0; row < PluginsList->topLevelItemCount(); ++row)
        PluginsList->topLevelItem(row)->setCheckState(StatusColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void TPluginsPage::ToggleAll()
{
    for (int row = 0; row < PluginsList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = PluginsList->topLevelItem(row);
        item->setCheckState(StatusColumn, item->checkState(StatusColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TPluginsPage::ShowSelectedInformation()
{
    // A double-click also arrives here; it has already made the clicked row current.
    const TPluginModule* plugin = PluginOf(PluginsList->currentItem());
    if (plugin && plugin->IsValidPlugin())
        TPluginAboutForm::Execute(FPlugins, plugin->ID(), this);
}

void TPluginsPage::Store()
{
    for (int row = 0; row < PluginsList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = PluginsList->topLevelItem(row);
        const TPluginModule* plugin = PluginOf(item);
        if (!plugin)
            continue;
        // A failed write is reported once; the rest would fail the same way.
        if (!TPluginsConfig::ActivatePlugin(plugin->Information().DirectoryName,
                                            item->checkState(StatusColumn) == Qt::Checked))
            return;
        // Runs only after a successful write, so the status text then shows the new stored state.
        SetStatus(item);
    }
}
