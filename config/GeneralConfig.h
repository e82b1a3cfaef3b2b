#pragma once

#include <QList>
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

    // A settings file found damaged at loading, and where its bytes were
    // kept before the program writes the file again.
    struct TDamagedFile {
        QString File;
        QString Copy;
    };
    // Keeps a copy of the damaged settings file `path` beside it, once per run.
    static void KeepDamagedFile(const QString& path);
    // The damaged files found since the last call, for the user to be told.
    static QList<TDamagedFile> TakeDamagedFiles();

private:
    // Each default writes its own file.
    static void SetFirstRunDefaults();
};
