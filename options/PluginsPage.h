#pragma once

#include "options/OptionsPage.h"

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TPluginModule;
class TPluginsModule;

// The plug-ins found at start, each with a tick for active. The ticks are
// stored with the options and act at the next start, as plug-ins are only
// loaded then; the page says so while a tick differs from what runs.
class TPluginsPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TPluginsPage(TPluginsModule* plugins, QWidget* parent = nullptr);

    // Writes every row's tick to "Plugins.ini", invalid plug-ins included.
    void Store() override;

    void CheckAll(bool checked);
    void ToggleAll();
    // The information dialog of the selected plug-in, when it is valid.
    void ShowSelectedInformation();
    // Some tick differs from what the running program loaded.
    bool RestartNeeded() const;

    QTreeWidget* PluginsList;
    QLabel* RestartLabel;
    QAction* MoreInformationAction;
    QAction* ActivateAllAction;
    QAction* DeactivateAllAction;
    QAction* ToggleActivationAction;

private:
    TPluginModule* PluginOf(const QTreeWidgetItem* item) const;
    void SetStatus(QTreeWidgetItem* item);
    void UpdateControls();

    TPluginsModule* FPlugins;
};
