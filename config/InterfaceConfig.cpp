#include "config/InterfaceConfig.h"

#include "config/TableConfig.tpp"

namespace {
using TValues = TInterfaceConfig::TValues;

// In the order of a new file.
const TIniSetting<TValues> Table[] = {
    {"General", "EnhanceControls", &TValues::EnhanceControls},
    {"I18n", "Language", &TValues::Language},
    {"ProgramIcons", "Show", &TValues::ProgramIconsShow},
    {"MainForm", "Top", &TValues::Top},
    {"MainForm", "Left", &TValues::Left},
    {"MainForm", "Width", &TValues::Width},
    {"MainForm", "Height", &TValues::Height},
    {"MainForm", "WindowState", &TValues::WindowState},
    {"MainForm", "LoadMainFormPos", &TValues::LoadMainFormPos},
    {"MainForm", "ShowMainMenu", &TValues::ShowMainMenu},
    {"MainForm", "AutohideMainMenu", &TValues::AutohideMainMenu},
    {"MainForm", "PreviewHeight", &TValues::PreviewHeight},
    {"BrotherFiles", "Visible", &TValues::BrotherFilesVisible},
    {"BrotherFiles", "Show", &TValues::BrotherFilesShow},
    {"BrotherFiles", "Directory", &TValues::BrotherFilesDirectory},
    {"OptionsForm", "EditorTab", &TValues::OptionsEditorTab},
    {"OptionsForm", "OptionsTab", &TValues::OptionsTab},
    {"OptionsForm", "Top", &TValues::OptionsTop},
    {"OptionsForm", "Left", &TValues::OptionsLeft},
    {"OptionsForm", "Width", &TValues::OptionsWidth},
    {"OptionsForm", "Height", &TValues::OptionsHeight},
    {"OptionsForm", "WindowState", &TValues::OptionsWindowState},
    {"OptionsForm", "LoadOptionsFormPos", &TValues::LoadOptionsFormPos},
    {"Hints", "Show", &TValues::HintsShow},
    {"Hints", "Duration", &TValues::HintsDuration},
    {"Statusbar", "Visible", &TValues::StatusbarVisible},
    {"Statusbar", "UseColors", &TValues::StatusbarUseColors},
    {"Statusbar", "UnsavedBgColor", &TValues::StatusbarUnsavedBgColor},
    {"Statusbar", "ModifiedBgColor", &TValues::StatusbarModifiedBgColor},
};
} // namespace

const std::span<const TIniSetting<TInterfaceConfig::TValues>> TInterfaceConfig::Settings = Table;

template class TTableConfig<TInterfaceConfig>;
