/*
 * Binds each key of Interface.ini to a field of TInterfaceConfig::TValues in one table, whose
 * optional view part tells the options dialog where and how to show the row. Rows without a view
 * keep Page at None, so window geometry, tab indices, the language and the brother-files
 * visibility are stored but not offered in the dialog. Rows sharing a Group, such as the two Hints
 * rows, share one box, and the colour rows go to the EditorColors page rather than Interface. Each
 * of the 29 fields of TValues has exactly one row, so a new field needs a row here or it is
 * neither read nor written.
 */
#include "config/InterfaceConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

namespace {
using TValues = TInterfaceConfig::TValues;

// In the order of a new file.
const TIniSetting<TValues> Table[] = {
    {"General", "EnhanceControls", &TValues::EnhanceControls,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Enhance some Windows(tm) controls to be more useful")}},
    {"I18n", "Language", &TValues::Language},
    {"ProgramIcons", "Show", &TValues::ProgramIconsShow,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Show program icons into menus, tabs and other interface controls")}},
    {"MainForm", "Top", &TValues::Top},
    {"MainForm", "Left", &TValues::Left},
    {"MainForm", "Width", &TValues::Width},
    {"MainForm", "Height", &TValues::Height},
    {"MainForm", "WindowState", &TValues::WindowState},
    {"MainForm", "LoadMainFormPos", &TValues::LoadMainFormPos,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Load the previously saved main form position and size")}},
    {"MainForm", "ShowMainMenu", &TValues::ShowMainMenu,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Show the program main menu in addition to the contextual menus")}},
    {"MainForm", "AutohideMainMenu", &TValues::AutohideMainMenu,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Autohide the program main menu once you click the editor")}},
    {"MainForm", "PreviewHeight", &TValues::PreviewHeight},
    {"BrotherFiles", "Visible", &TValues::BrotherFilesVisible},
    {"BrotherFiles", "Show", &TValues::BrotherFilesShow,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Remember at the start the visible state of the brother files list"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Brother files")}},
    {"BrotherFiles", "Directory", &TValues::BrotherFilesDirectory,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Initial directory"),
      .Control = TSettingControl::Directory,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Brother files")}},
    {"OptionsForm", "EditorTab", &TValues::OptionsEditorTab},
    {"OptionsForm", "OptionsTab", &TValues::OptionsTab},
    {"OptionsForm", "Top", &TValues::OptionsTop},
    {"OptionsForm", "Left", &TValues::OptionsLeft},
    {"OptionsForm", "Width", &TValues::OptionsWidth},
    {"OptionsForm", "Height", &TValues::OptionsHeight},
    {"OptionsForm", "WindowState", &TValues::OptionsWindowState},
    {"OptionsForm", "LoadOptionsFormPos", &TValues::LoadOptionsFormPos,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Load the previously saved options form position and size")}},
    {"Hints", "Show", &TValues::HintsShow,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Show hints"),
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Hints")}},
    {"Hints", "Duration", &TValues::HintsDuration,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "%d seconds"),
      .Min = 2,
      .Max = 30,
      .Control = TSettingControl::Slider,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Hints")}},
    {"Statusbar", "Visible", &TValues::StatusbarVisible,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Show the smart, useful and really cute program status bar")}},
    {"Statusbar", "UseColors", &TValues::StatusbarUseColors,
     {.Page = TOptionsPageId::Interface,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Use status bar colors to show modified, unsaved documents, etc.")}},
    {"Statusbar", "UnsavedBgColor", &TValues::StatusbarUnsavedBgColor,
     {.Page = TOptionsPageId::EditorColors,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Unsaved document"),
      .Control = TSettingControl::Color,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Status bar")}},
    {"Statusbar", "ModifiedBgColor", &TValues::StatusbarModifiedBgColor,
     {.Page = TOptionsPageId::EditorColors,
      .Caption = QT_TRANSLATE_NOOP("TOptionsForm", "Modified document"),
      .Control = TSettingControl::Color,
      .Group = QT_TRANSLATE_NOOP("TOptionsForm", "Status bar")}},
};
} // namespace

// A span over the whole array. The array has static storage, so the span stays valid for the whole
// run even though the array itself is visible only in this file. The rows keep each section
// together in this order: General, I18n, ProgramIcons, MainForm, BrotherFiles, OptionsForm, Hints
// and Statusbar.
const std::span<const TIniSetting<TInterfaceConfig::TValues>> TInterfaceConfig::Settings = Table;

// Explicit instantiation. The TTableConfig member definitions come from TableConfig.tpp, included
// above, so they are compiled here for TInterfaceConfig, while the header brings in only
// TableConfig.h.
template class TTableConfig<TInterfaceConfig>;
