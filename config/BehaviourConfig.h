/*
 * Holds the "Behaviour.ini" settings as one static TValues for the whole run, with the file name
 * and the table that TTableConfig uses to load, save and show them.
 */
#pragma once

#include "config/TableConfig.h"

#include <QString>

// Settings of "Behaviour.ini", held for the whole run.
class TBehaviourConfig : public TTableConfig<TBehaviourConfig>
{
public:
    struct TValues
    {
        // [EditorPreview]
        bool EditorPreviewEnable = true;
        // [Behaviour]
        bool UsePlugins = true;
        bool SaveBeforePreview = true;
        bool SaveSession = true;
        bool ReuseInstance = true;
        bool FirstRun = true;
        bool AskForRareExtensions = true;
        // Opening a file larger than this asks first; the form allows 2 to 999.
        int BigFilesConfirmation = 10; // MB
        int LargerFilesConfirm = 50;   // files
        QString DefaultSyntax = QStringLiteral("URI");
        bool CloseOnLastDocument = true;
        bool FullScreenWhenMaximize = true;
        bool NewEditorFromClipboard = true;
        bool MonitoringExternal = true;
        // History lists: kept or not, and their length.
        bool RecentHistoryEnable = true;
        int RecentHistoryLimit = 50;
        bool OpenUrlsHistoryEnable = true;
        int OpenUrlsHistoryLimit = 50;
        bool SearchHistoryEnable = true;
        int SearchHistoryLimit = 50;
        bool ReplaceHistoryEnable = true;
        int ReplaceHistoryLimit = 50;
        bool InitDirsHistoryEnable = true;
        int InitDirsHistoryLimit = 50;
        bool FileMasksHistoryEnable = true;
        int FileMasksHistoryLimit = 50;
        // [AutoSave]
        bool AutoSaveEnable = false;
        // The form's slider allows 30 to 240.
        int AutoSaveInterval = 60; // seconds

        // Compares every field, so any changed setting makes two sets unequal.
        bool operator==(const TValues&) const = default;
    };

    static TValues Values;

    static constexpr char FileName[] = "Behaviour.ini";
    // Defined in BehaviourConfig.cpp over its row table.
    static const std::span<const TIniSetting<TValues>> Settings;
};

// An inline variable: one Values shared by every file that includes this header.
inline TBehaviourConfig::TValues TBehaviourConfig::Values;
