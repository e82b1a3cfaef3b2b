#pragma once

#include "base/SafeFile.h"

#include <QString>
#include <QStringList>

// "AutoCorrect.ini": whether words are corrected as they are typed, the
// sound after a correction, and which word lists of the "Correct" folder
// are used. Held for the whole run.
class TAutoCorrectConfig
{
public:
    TAutoCorrectConfig() = delete;

    struct TValues
    {
        // [Options]
        bool Enabled = false;
        bool PlaySound = false;
        QString SoundPath = QStringLiteral("AutoCorrect.wav");

        bool operator==(const TValues&) const = default;
    };

    static TValues Values;

    static QString GetConfigPath();
    // Makes the "Correct" and "Sound" folders; a sound path that names no
    // file falls back to the "Sound" folder's "AutoCorrect.wav" when that exists.
    static void LoadConfig();
    // The sound path is written only when it names a file.
    static bool SaveConfig();
    static void ResetToDefaults() { Values = TValues(); }

    // Each with a trailing separator.
    static QString GetAutoCorrectDirPath();
    static QString GetAutoCorrectSoundDirPath();
    // The word lists: the names of the "Correct" folder's files.
    static QStringList GetAvailableLanguages();
    static QString GetLanguageWordsFilePath(const QString& name);
    // A word list's "wrong:right" lines, kept in UTF-8; empty when there is
    // no such list.
    static QString ReadLanguageWords(const QString& name);
    static TSaveResult SaveLanguageWords(const QString& name, const QString& words);
    // Deletes the list's file and its "Languages" key, so a new list of the
    // same name starts unused. True when the file is gone; otherwise
    // `reason` says why it stays.
    static bool DeleteLanguage(const QString& name, QString* reason = nullptr);
    static bool IsLanguageEnabled(const QString& name);
    static bool EnableLanguage(const QString& name, bool enabled);
    static bool ResetLanguages();
    // The shipped word lists and sound, leaving the user's files as they are.
    static void InstallShippedLists();
};

inline TAutoCorrectConfig::TValues TAutoCorrectConfig::Values;
