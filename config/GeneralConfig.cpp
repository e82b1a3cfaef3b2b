#include "config/GeneralConfig.h"

#include "config/AutoCompleteConfig.h"
#include "config/AutoCorrectConfig.h"
#include "config/BehaviourConfig.h"
#include "config/ConfigArchive.h"
#include "config/EditorConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/HistoryConfig.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "config/LangHelpConfig.h"
#include "config/PluginsConfig.h"
#include "config/PrintConfig.h"
#include "config/SessionConfig.h"
#include "config/SyntaxConfig.h"
#include "config/TextSearchConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {
// Start-up writes nothing to the user but the first-run defaults, before any
// window exists; where they cannot be written the run goes on with defaults.
bool ReportWriteFailures = true;
bool WritesAreSuspended = false;
std::function<void(const QString&)> WriteFailureReporter;
QList<TGeneralConfig::TDamagedFile> DamagedFiles;
QStringList KeptDamagedFiles;  // for the whole run
} // namespace

void TGeneralConfig::KeepDamagedFile(const QString& path)
{
    if (KeptDamagedFiles.contains(path))
        return;
    KeptDamagedFiles.append(path);
    QString copy = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged-%1").arg(n);
    if (!QFile::copy(path, copy))
        copy.clear();
    DamagedFiles.append({path, copy});
}

QList<TGeneralConfig::TDamagedFile> TGeneralConfig::TakeDamagedFiles()
{
    return std::exchange(DamagedFiles, {});
}

void TGeneralConfig::SetWriteFailureReporter(std::function<void(const QString& message)> reporter)
{
    WriteFailureReporter = std::move(reporter);
}

QString TGeneralConfig::GetUserBaseDir()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder the tree starts at the root.
    if (documents.isEmpty())
        documents = QDir::rootPath();
    if (!documents.endsWith(u'/'))
        documents += u'/';
    return documents + QStringLiteral("TovelEditor/");
}

QString TGeneralConfig::GetUserConfigDir()
{
    return GetUserBaseDir() + QStringLiteral("Config/");
}

QString TGeneralConfig::GetUserConfigIniDir()
{
    return GetUserConfigDir() + QStringLiteral("Ini/");
}

QString TGeneralConfig::GetPluginsDir()
{
    return GetUserBaseDir() + QStringLiteral("Plugins/");
}

bool TGeneralConfig::EnsureIniDirectory()
{
    // Remote.ini holds passwords: the folders above it are closed to others.
    const QFileDevice::Permissions userOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& folder : {GetUserConfigDir(), GetUserConfigIniDir()}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(folder, userOnly);
    }
    return true;
}

void TGeneralConfig::LoadConfig()
{
    // A first run is a run without settings: no configuration folder, or one
    // holding no settings file yet (a theme put there by hand). Behaviour.ini
    // missing or damaged beside other settings is not one: the first run's
    // defaults would overwrite the user's help addresses, favourites and
    // extensions, and the session and the command line would be ignored.
    DamagedFiles.clear();
    TConfigArchive::FinishInterruptedImport(GetUserConfigDir());
    const QDir iniDir(GetUserConfigIniDir());
    const bool firstRun = !iniDir.exists() || iniDir.entryList({QStringLiteral("*.ini")}, QDir::Files).isEmpty();
    EnsureIniDirectory();
    TEditorConfig::LoadConfig();
    TInterfaceConfig::LoadConfig();
    TBehaviourConfig::LoadConfig();
    TBehaviourConfig::Values.FirstRun = firstRun;
    TSessionConfig::LoadConfig();
    TAutoCorrectConfig::LoadConfig();
    THistoryConfig::LoadConfig();
    TSyntaxConfig::LoadConfig();
    TTextSearchConfig::LoadConfig();
    TPrintConfig::LoadConfig();
    if (TBehaviourConfig::Values.FirstRun) {
        ReportWriteFailures = false;
        SetFirstRunDefaults();
        ReportWriteFailures = true;
        // The shipped sound is there now.
        TAutoCorrectConfig::LoadConfig();
    }
}

void TGeneralConfig::SetFirstRunDefaults()
{
    // Help URLs, default plug-ins and syntax favourites come first, in that
    // order; the extension tables are always last.
    TLangHelpConfig::SetDefaultUrls();
    TPluginsConfig::SetDefaultPlugins();
    TSyntaxConfig::SetDefaultFavorites();
    TSyntaxConfig::InstallShippedThemes();
    TAutoCorrectConfig::InstallShippedLists();
    TAutoCompleteConfig::InstallShippedTemplates();
    TExtensionsConfig::SetDefaultLanguageExtensions();
    TExtensionsConfig::SetDefaultExcludedExtensions();
}

bool TGeneralConfig::SaveConfig()
{
    return EnsureIniDirectory();
}

void TGeneralConfig::SetWritesSuspended(bool suspended)
{
    WritesAreSuspended = suspended;
}

bool TGeneralConfig::WritesSuspended()
{
    return WritesAreSuspended;
}

bool TGeneralConfig::UpdatePrivateIniFile(TIniFile& ini)
{
    if (WritesAreSuspended)
        return true;
    EnsureIniDirectory();
    const QFileDevice::Permissions userOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Created empty and closed first, so the content is never readable by others;
    // the safe write keeps the permissions of the file it replaces.
    if (!QFileInfo::exists(ini.FileName())) {
        QFile file(ini.FileName());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
    }
    QFile::setPermissions(ini.FileName(), userOnly);
    return UpdateIniFile(ini);
}

bool TGeneralConfig::UpdateIniFile(TIniFile& ini)
{
    if (WritesAreSuspended)
        return true;
    EnsureIniDirectory();
    if (ini.UpdateFile())
        return true;
    if (WriteFailureReporter && ReportWriteFailures)
        WriteFailureReporter(
            QCoreApplication::translate("TGeneralConfig", "Sorry, an error ocurr: \"%1\"").arg(ini.ErrorString()));
    return false;
}
