#pragma once

#include <QString>

#include <functional>

class TIniFile;

// Where the user's configuration lives, and loading it at start-up.
class TGeneralConfig
{
public:
    TGeneralConfig() = delete;

    // Each path ends with a separator.
    static QString GetUserBaseDir();
    static QString GetUserConfigDir();
    static QString GetUserConfigIniDir();
    static QString GetPluginsDir();

    // Loads every settings class in its fixed order; installs the first-run
    // defaults on a first run. Never fails: what cannot be read is defaults.
    static void LoadConfig();
    // Makes sure the INI directory exists; the classes save their own files.
    static bool SaveConfig();

    // Creates the INI directory with its parents when missing; the
    // configuration folders it creates are the user's alone.
    static bool EnsureIniDirectory();
    // Writes a settings file, reporting a failure to the user.
    static bool UpdateIniFile(TIniFile& ini);
    // The same for a file that holds secrets: readable by the user only,
    // from the moment it is created.
    static bool UpdatePrivateIniFile(TIniFile& ini);
    // After an import the files on disk are newer than the running program's
    // settings: while suspended, writes are skipped and count as done.
    static void SetWritesSuspended(bool suspended);
    static bool WritesSuspended();
    // Who tells the user that a settings file could not be written (the
    // localisation module, once it exists); nobody before that.
    static void SetWriteFailureReporter(std::function<void(const QString& message)> reporter);

private:
    // Each default writes its own file.
    static void SetFirstRunDefaults();
};
