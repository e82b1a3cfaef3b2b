#include "config/BehaviourConfig.h"

#include "config/TableConfig.tpp"

namespace {
using TValues = TBehaviourConfig::TValues;

// In the order of a new file.
const TIniSetting<TValues> Table[] = {
    {"EditorPreview", "Enable", &TValues::EditorPreviewEnable},
    {"Behaviour", "UsePlugins", &TValues::UsePlugins},
    {"Behaviour", "SaveBeforePreview", &TValues::SaveBeforePreview},
    {"Behaviour", "SaveSession", &TValues::SaveSession},
    {"Behaviour", "ReuseInstance", &TValues::ReuseInstance},
    {"Behaviour", "FirstRun", &TValues::FirstRun},
    {"Behaviour", "AskForRareExtensions", &TValues::AskForRareExtensions},
    {"Behaviour", "BigFilesConfirmation", &TValues::BigFilesConfirmation},
    {"Behaviour", "LargerFilesConfirm", &TValues::LargerFilesConfirm},
    {"Behaviour", "DefaultSyntax", &TValues::DefaultSyntax},
    {"Behaviour", "CloseOnLastDocument", &TValues::CloseOnLastDocument},
    {"Behaviour", "FullScreenWhenMaximize", &TValues::FullScreenWhenMaximize},
    {"Behaviour", "NewEditorFromClipboard", &TValues::NewEditorFromClipboard},
    {"Behaviour", "MonitoringExternal", &TValues::MonitoringExternal},
    {"RecentHistory", "Enable", &TValues::RecentHistoryEnable},
    {"RecentHistory", "Limit", &TValues::RecentHistoryLimit},
    {"OpenUrlsHistory", "Enable", &TValues::OpenUrlsHistoryEnable},
    {"OpenUrlsHistory", "Limit", &TValues::OpenUrlsHistoryLimit},
    {"SearchHistory", "Enable", &TValues::SearchHistoryEnable},
    {"SearchHistory", "Limit", &TValues::SearchHistoryLimit},
    {"ReplaceHistory", "Enable", &TValues::ReplaceHistoryEnable},
    {"ReplaceHistory", "Limit", &TValues::ReplaceHistoryLimit},
    {"InitDirsHistory", "Enable", &TValues::InitDirsHistoryEnable},
    {"InitDirsHistory", "Limit", &TValues::InitDirsHistoryLimit},
    {"FileMasksHistory", "Enable", &TValues::FileMasksHistoryEnable},
    {"FileMasksHistory", "Limit", &TValues::FileMasksHistoryLimit},
    {"AutoSave", "Enable", &TValues::AutoSaveEnable},
    {"AutoSave", "Interval", &TValues::AutoSaveInterval},
};
} // namespace

const std::span<const TIniSetting<TBehaviourConfig::TValues>> TBehaviourConfig::Settings = Table;

template class TTableConfig<TBehaviourConfig>;
