#pragma once

#include <QString>

// Settings of "Interface.ini", held for the whole run.
class TInterfaceConfig
{
public:
    TInterfaceConfig() = delete;

    struct TValues
    {
        // [MainForm]
        bool LoadMainFormPos = true;
        int Top = 100;
        int Left = 100;
        int Width = 760;
        int Height = 580;
        int WindowState = 0; // 0 normal, 1 minimised, 2 maximised
        bool ShowMainMenu = true;
        bool AutohideMainMenu = false;

        // [I18n]
        QString Language = QStringLiteral("en-US");
    };

    static TValues Values;

    static void ResetToDefaults() { Values = TValues(); }
};

inline TInterfaceConfig::TValues TInterfaceConfig::Values;
