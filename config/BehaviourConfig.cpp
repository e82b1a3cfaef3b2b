/*
 * Ties each field of TBehaviourConfig::TValues to a section and key of "Behaviour.ini". Most rows
 * also give the options-form page, caption, group, allowed range and control used to show that
 * field, while a row such as FirstRun gives only its ini place. The table is exposed as
 * TBehaviourConfig::Settings, and the generic code of TTableConfig is instantiated here for this
 * class. Reading, writing and building the form for these settings are therefore all driven by
 * this one list, and a new setting needs a field in TValues plus a row here.
 */
#include "config/BehaviourConfig.h"

#include "config/TableConfig.tpp"

#include <QtGlobal>

// QT_TRANSLATE_NOOP only marks the text for the translation tools under the "TOptionsForm" context
// and yields the literal unchanged, so the captions stay plain strings in the table and are
// translated where they are shown.
#define T(text) QT_TRANSLATE_NOOP("TOptionsForm", text)

namespace {
using TValues = TBehaviourConfig::TValues;

// In the order of a new file.
const TIniSetting<TValues> Table[] = {
    {"EditorPreview", "Enable", &TValues::EditorPreviewEnable,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Enable and show the editor preview for HTML files, Markdown files, etc.")}},
    {"Behaviour", "UsePlugins", &TValues::UsePlugins,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Try to register the optional available plugins in order to be ready to use")}},
    {"Behaviour", "SaveBeforePreview", &TValues::SaveBeforePreview,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Save the possible modified document before preview it")}},
    {"Behaviour", "SaveSession", &TValues::SaveSession,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Save open files information when close")}},
    {"Behaviour", "ReuseInstance", &TValues::ReuseInstance,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Reuse the same program instance")}},
    {"Behaviour", "FirstRun", &TValues::FirstRun},
    {"Behaviour", "AskForRareExtensions", &TValues::AskForRareExtensions,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Ask me when open unrecognized extensions files")}},
    {"Behaviour", "BigFilesConfirmation", &TValues::BigFilesConfirmation,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("When file size more than:"), .Min = 2, .Max = 999, .Group = T("Confirmations"), .Suffix = T("MB")}},
    {"Behaviour", "LargerFilesConfirm", &TValues::LargerFilesConfirm,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("When open more than:"), .Min = 10, .Max = 999, .Group = T("Confirmations"), .Suffix = T("files")}},
    {"Behaviour", "DefaultSyntax", &TValues::DefaultSyntax,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Syntax"), .Control = TSettingControl::Syntax, .Group = T("Syntax")}},
    {"Behaviour", "CloseOnLastDocument", &TValues::CloseOnLastDocument,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Close the program when close the only unmodified document")}},
    {"Behaviour", "FullScreenWhenMaximize", &TValues::FullScreenWhenMaximize,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Enter in full screen mode when maximize the main program window")}},
    {"Behaviour", "NewEditorFromClipboard", &TValues::NewEditorFromClipboard,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Create a new editor if the program detect text into the clipboard on start")}},
    {"Behaviour", "MonitoringExternal", &TValues::MonitoringExternal,
     {.Page = TOptionsPageId::Behaviour, .Caption = T("Monitoring for external file changes and allow to reload the changed files")}},
    {"RecentHistory", "Enable", &TValues::RecentHistoryEnable,
     {.Page = TOptionsPageId::History, .Caption = T("Enabled"), .Group = T("Files")}},
    {"RecentHistory", "Limit", &TValues::RecentHistoryLimit,
     {.Page = TOptionsPageId::History, .Caption = T("Limit"), .Min = 1, .Max = 999, .Group = T("Files")}},
    {"OpenUrlsHistory", "Enable", &TValues::OpenUrlsHistoryEnable,
     {.Page = TOptionsPageId::History, .Caption = T("Enabled"), .Group = T("URLs")}},
    {"OpenUrlsHistory", "Limit", &TValues::OpenUrlsHistoryLimit,
     {.Page = TOptionsPageId::History, .Caption = T("Limit"), .Min = 1, .Max = 999, .Group = T("URLs")}},
    {"SearchHistory", "Enable", &TValues::SearchHistoryEnable,
     {.Page = TOptionsPageId::History, .Caption = T("Enabled"), .Group = T("Searchs")}},
    {"SearchHistory", "Limit", &TValues::SearchHistoryLimit,
     {.Page = TOptionsPageId::History, .Caption = T("Limit"), .Min = 1, .Max = 999, .Group = T("Searchs")}},
    {"ReplaceHistory", "Enable", &TValues::ReplaceHistoryEnable,
     {.Page = TOptionsPageId::History, .Caption = T("Enabled"), .Group = T("Replaces")}},
    {"ReplaceHistory", "Limit", &TValues::ReplaceHistoryLimit,
     {.Page = TOptionsPageId::History, .Caption = T("Limit"), .Min = 1, .Max = 999, .Group = T("Replaces")}},
    {"InitDirsHistory", "Enable", &TValues::InitDirsHistoryEnable,
     {.Page = TOptionsPageId::History, .Caption = T("Enabled"), .Group = T("Directories")}},
    {"InitDirsHistory", "Limit", &TValues::InitDirsHistoryLimit,
     {.Page = TOptionsPageId::History, .Caption = T("Limit"), .Min = 1, .Max = 999, .Group = T("Directories")}},
    {"FileMasksHistory", "Enable", &TValues::FileMasksHistoryEnable,
     {.Page = TOptionsPageId::History, .Caption = T("Enabled"), .Group = T("Masks")}},
    {"FileMasksHistory", "Limit", &TValues::FileMasksHistoryLimit,
     {.Page = TOptionsPageId::History, .Caption = T("Limit"), .Min = 1, .Max = 999, .Group = T("Masks")}},
    {"AutoSave", "Enable", &TValues::AutoSaveEnable,
     {.Page = TOptionsPageId::EditorAutosave, .Caption = T("Enable autosave feature")}},
    {"AutoSave", "Interval", &TValues::AutoSaveInterval,
     {.Page = TOptionsPageId::EditorAutosave, .Caption = T("Autosave every %d seconds"), .Min = 30, .Max = 240, .Control = TSettingControl::Slider}},
};
} // namespace

// The span views the whole Table array, so adding or removing a row needs no count kept in step.
// Row ranges bound the form's input, e.g. BigFilesConfirmation may be set from 2 to 999 MB around
// its default of 10.
const std::span<const TIniSetting<TBehaviourConfig::TValues>> TBehaviourConfig::Settings = Table;

// An explicit instantiation: the member definitions included from TableConfig.tpp are compiled
// here for TBehaviourConfig, so other files need only the header.
template class TTableConfig<TBehaviourConfig>;
