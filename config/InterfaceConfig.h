/*
 * Holds the Interface.ini settings as one static record of initialised fields, and names the file
 * and the key table as static members of the class it passes to TTableConfig as its template
 * argument.
 */
#pragma once

#include "config/TableConfig.h"

#include <QString>

// Settings of "Interface.ini", held for the whole run.
class TInterfaceConfig : public TTableConfig<TInterfaceConfig>
{
public:
    // These initialisers are what a missing or malformed key reads as, since ReadIniSettings
    // starts from a default-constructed record.
    struct TValues
    {
        // [General]
        bool EnhanceControls = true;
        // [I18n]
        QString Language = QStringLiteral("en-US");
        // [ProgramIcons]
        bool ProgramIconsShow = true;
        // [MainForm]
        int Top = 100;
        int Left = 100;
        int Width = 760;
        int Height = 580;
        int WindowState = 0; // 0 normal, 1 minimised, 2 maximised
        bool LoadMainFormPos = true;
        bool ShowMainMenu = true;
        bool AutohideMainMenu = false;
        int PreviewHeight = 200;
        // [BrotherFiles]
        bool BrotherFilesVisible = false;
        bool BrotherFilesShow = true;
        QString BrotherFilesDirectory;
        // [OptionsForm]
        int OptionsEditorTab = 0;
        int OptionsTab = 0;
        int OptionsTop = 100;
        int OptionsLeft = 100;
        int OptionsWidth = 760;
        int OptionsHeight = 580;
        int OptionsWindowState = 0;
        bool LoadOptionsFormPos = true;
        // [Hints]
        bool HintsShow = true;
        // Lies inside the 2..30 range of the options slider for this key.
        int HintsDuration = 10;
        // [Statusbar]
        bool StatusbarVisible = true;
        bool StatusbarUseColors = true;
        // Both colours are ints in the 0x00BBGGRR layout, edited with colour buttons.
        int StatusbarUnsavedBgColor = 12632256;
        int StatusbarModifiedBgColor = 8421504;

        bool operator==(const TValues&) const = default;
    };

    static TValues Values;

    static constexpr char FileName[] = "Interface.ini";
    static const std::span<const TIniSetting<TValues>> Settings;
};

inline TInterfaceConfig::TValues TInterfaceConfig::Values;
