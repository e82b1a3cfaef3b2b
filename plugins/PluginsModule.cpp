/*
 * Hosts the plug-ins. LoadPlugins scans the plug-ins directory once, numbers each directory that
 * holds both plug-in files, and loads those that are valid and marked active. Messages to a
 * plug-in go through Call, which skips inactive plug-ins and names the plug-in in the recovery
 * journal during the call. Plug-ins call back through the static HostCallback, which forwards to
 * the single instance on the main thread and trims the parameter list to what the request takes.
 * The request is then answered from the plug-in's information or through Answer, with nested
 * requests counted and refused past a fixed depth.
 */
#include "plugins/PluginsModule.h"

#include "app/CommandGuard.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/RecoveryJournal.h"
#include "app/ManagerModule.h"
#include "config/GeneralConfig.h"
#include "config/InterfaceConfig.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginDocumentRequests.h"
#include "plugins/PluginMenuItem.h"
#include "plugins/PluginMenus.h"
#include "plugins/PluginModule.h"
#include "plugins/PluginTexts.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QThread>

namespace {
TPluginsModule* Singleton = nullptr;
bool LoadingSuppressedFlag = false;

// A plug-in that keeps asking from inside its own requests is refused.
constexpr int MaxRequestDepth = 8;

// How many parameters each request takes: it both caps what HostCallback reads from a plug-in and
// is the minimum OnPluginCallback requires.
int ParameterCount(int code)
{
    switch (code) {
    case HOST_GET_CONFIG_FILE:
        return 1;
    case HOST_ADD_MENU_ITEM:
    case HOST_UPDATE_MENU_ITEM:
        return 6;
    case HOST_ADD_SUBMENU_ITEM:
        return 7;
    default:
        return TPluginDocumentRequests::ParameterCount(code);
    }
}
} // namespace

TPluginsModule::TPluginsModule(TManagerModule* manager, TPluginMenus* menus, QObject* parent)
    : QObject(parent)
    , FManager(manager)
    , FMenus(menus)
{
    Singleton = this;
    setObjectName(QStringLiteral("PluginsModule"));
}

TPluginsModule::~TPluginsModule()
{
    // The list is emptied and the count zeroed before any plug-in is deleted, so lookups and
    // broadcasts made while the libraries are released find no plug-in.
    FLoadedCount = 0;
    for (TPluginModule* plugin : std::exchange(FLoadedPlugins, {}))
        delete plugin;
    if (Singleton == this)
        Singleton = nullptr;
}

TPluginsModule* TPluginsModule::Instance()
{
    return Singleton;
}

void TPluginsModule::SetLoadingSuppressed(bool suppressed)
{
    LoadingSuppressedFlag = suppressed;
}

bool TPluginsModule::LoadingSuppressed()
{
    return LoadingSuppressedFlag;
}

void TPluginsModule::LoadPlugins(const QString& pluginsDir)
{
    if (!FLoadedPlugins.isEmpty() || LoadingSuppressedFlag)
        return;
    QDir directory(pluginsDir);
    directory.mkpath(QStringLiteral("."));
    // By name, so a plug-in keeps its identifier from one machine to the next.
    const QFileInfoList entries = directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath() + QDir::separator();
        const QString library = path + QStringLiteral(TOVEL_PLUGIN_LIBRARY_NAME);
        if (!QFileInfo(library).isFile() || !QFileInfo(path + QStringLiteral(TOVEL_PLUGIN_INFORMATION_NAME)).isFile())
            continue;
        // Identifiers start at 1 and follow discovery order, so the plug-in at index i has
        // identifier i + 1; invalid plug-ins are still listed and still take a number.
        auto* plugin = new TPluginModule(int(FLoadedPlugins.size()) + 1, library, this);
        FLoadedPlugins.append(plugin);
        if (plugin->IsValidPlugin() && TPluginsConfig::IsPluginActive(plugin->Information().DirectoryName)) {
            // The journal names the plug-in while its library loads and registers.
            const TRecoveryJournal::TPluginCall call(plugin->Information().DirectoryName, plugin->Information().Name);
            plugin->LoadDLL(&TPluginsModule::HostCallback);
        }
    }
    FLoadedCount = int(FLoadedPlugins.size());
}

TPluginModule* TPluginsModule::GetPluginByID(int id) const
{
    for (TPluginModule* plugin : FLoadedPlugins)
        if (plugin->ID() == id)
            return plugin;
    return nullptr;
}

void TPluginsModule::ExecutePluginsCallback(int code, const QStringList& params)
{
    // A fixed range: plug-ins may change menus while they are told.
    const int count = FLoadedCount;
    // The size check also holds if the list has been emptied meanwhile.
    for (int i = 0; i < count && i < FLoadedPlugins.size(); ++i)
        Call(FLoadedPlugins[i], code, params);
}

QString TPluginsModule::ExecutePluginCallback(int pluginId, int code, const QStringList& params)
{
    TPluginModule* plugin = GetPluginByID(pluginId);
    return plugin ? Call(plugin, code, params) : QString();
}

QString TPluginsModule::Call(TPluginModule* plugin, int code, const QStringList& params)
{
    if (!plugin->IsActivePlugin())
        return {};
    const TRecoveryJournal::TPluginCall call(plugin->Information().DirectoryName, plugin->Information().Name,
                                             code != PLUGIN_MENU_POPUP);
    return plugin->ExecutePluginAction(code, params);
}

void TPluginsModule::PluginMenuPopup(QMenu* pluginsMenu)
{
    TEditorModule* current = FManager ? FManager->CurrentModule() : nullptr;
    if (!current || !pluginsMenu)
        return;
    // Enabled states are set before the plug-ins are told, so their PLUGIN_MENU_POPUP handlers can
    // still change them with HOST_UPDATE_MENU_ITEM.
    TPluginMenus::UpdateEnabledState(pluginsMenu, current->Editor()->hasSelectedText());
    ExecutePluginsCallback(PLUGIN_MENU_POPUP);
}

void TPluginsModule::PluginMenuItemClick(TPluginMenuItem* item)
{
    int pluginId = 0;
    // An identifier with a sign, a blank or no digits names no plug-in, and the click is dropped;
    // "01001" names plug-in 1001.
    if (!TPluginTexts::ToInteger(item->PluginID(), &pluginId))
        return;
    const QStringList params{item->PluginID(), item->MenuItemID()};
    if (!FManager) {
        ExecutePluginCallback(pluginId, PLUGIN_MENU_ITEM_CLICK, params);
        return;
    }
    // A command like any other: none starts while another lets events run.
    TCommandGuard* guard = FManager->CommandGuard();
    // The click is dropped, not queued, while another command lets events run.
    if (guard->LettingEventsRun())
        return;
    // The scope marks a command as running until the plug-in returns.
    TCommandGuard::TScope command(*guard);
    ExecutePluginCallback(pluginId, PLUGIN_MENU_ITEM_CLICK, params);
}

const TovelChar* TPluginsModule::HostCallback(int32_t pluginId, int32_t code, const TovelChar* const* params,
                                              int32_t lastIndex)
{
    // Only the main thread may touch menus and documents.
    if (!Singleton || QThread::currentThread() != Singleton->thread())
        return TPluginTexts::Empty();
    // Only the entries the request takes: a plug-in may say its list is
    // longer than it is.
    return Singleton->OnPluginCallback(pluginId, code,
                                       TPluginTexts::ListFromPlugin(params, lastIndex, ParameterCount(code)));
}

const TovelChar* TPluginsModule::OnPluginCallback(int pluginId, int code, const QStringList& params)
{
    TPluginModule* plugin = GetPluginByID(pluginId);
    // A request gets the empty text when it comes from an unknown or inactive plug-in, has too few
    // entries, or is nested too deep. For example, HOST_ADD_MENU_ITEM with a last index of 4 has 5
    // entries of the 6 it needs and is refused.
    if (!plugin || !plugin->IsActivePlugin() || params.size() < ParameterCount(code)
        || FRequestDepth >= MaxRequestDepth)
        return TPluginTexts::Empty();
    // The plug-in's own data lives as long as the plug-in.
    const TPluginInformation& information = plugin->Information();
    switch (code) {
    case HOST_GET_PLUGIN_ID:
        return TPluginTexts::ToPlugin(information.ID);
    case HOST_GET_PLUGIN_NAME:
        return TPluginTexts::ToPlugin(information.Name);
    case HOST_GET_PLUGIN_VERSION:
        return TPluginTexts::ToPlugin(information.Version);
    case HOST_GET_PLUGIN_DESCRIPTION:
        return TPluginTexts::ToPlugin(information.Description);
    case HOST_GET_PLUGIN_AUTHOR_NAME:
        return TPluginTexts::ToPlugin(information.AuthorName);
    case HOST_GET_PLUGIN_AUTHOR_EMAIL:
        return TPluginTexts::ToPlugin(information.AuthorEmail);
    case HOST_GET_PLUGIN_AUTHOR_URL:
        return TPluginTexts::ToPlugin(information.AuthorURL);
    case HOST_GET_PLUGIN_DIRECTORY:
        return TPluginTexts::ToPlugin(information.DirectoryPath);
    default:
        break;
    }
    // FRequestDepth counts requests whose Answer has not yet returned; a request that arrives
    // while eight are open is refused by the check above.
    ++FRequestDepth;
    const QString answer = Answer(code, params);
    --FRequestDepth;
    // The answer is copied into the plug-in's module, so the pointer stays valid until that
    // plug-in's next request, not just until this function returns.
    return plugin->KeepAnswer(answer);
}

QString TPluginsModule::Answer(int code, const QStringList& params)
{
    if (TPluginDocumentRequests::Handles(code)) {
        TEditorModule* current = FManager ? FManager->CurrentModule() : nullptr;
        // Document requests get a null editor when no tab is current.
        return TPluginDocumentRequests::Answer(current ? current->Editor() : nullptr, code, params);
    }
    switch (code) {
    case HOST_GET_LANGUAGE:
        // Without a translation module, the configured language is answered.
        return TI18nModule::Instance() ? TI18nModule::Instance()->Language() : TInterfaceConfig::Values.Language;
    case HOST_GET_MAIN_WINDOW:
        // The native handle is sent as unsigned decimal text, and "0" is sent when there is no
        // manager.
        return FManager ? QString::number(quint64(FManager->MainForm()->winId())) : QStringLiteral("0");
    case HOST_GET_CONFIG_FILE: {
        // params[0] exists because OnPluginCallback required one entry. For "Foo", the answer is
        // the settings directory plus "Foo.ini", or empty when that file does not exist.
        const QString path = TGeneralConfig::GetUserConfigIniDir() + params[0] + QStringLiteral(".ini");
        return QFileInfo(path).isFile() ? path : QString();
    }
    case HOST_ADD_MENU_ITEM:
        // Menu requests change the menus and answer the empty text.
        FMenus->AddMenuItem(params);
        return {};
    case HOST_ADD_SUBMENU_ITEM:
        FMenus->AddSubmenuItem(params);
        return {};
    case HOST_UPDATE_MENU_ITEM:
        FMenus->UpdateMenuItem(params);
        return {};
    default:
        return {};
    }
}
