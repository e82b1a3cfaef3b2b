#include "config/GeneralConfig.h"

#include "config/AutoCompleteConfig.h"
#include "config/AutoCorrectConfig.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/HistoryConfig.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "config/SessionConfig.h"
#include "config/SyntaxConfig.h"
#include "config/TextSearchConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
// Start-up writes nothing to the user but the first-run defaults, before any
// window exists; where they cannot be written the run goes on with defaults.
bool ReportWriteFailures = true;
std::function<void(const QString&)> WriteFailureReporter;
} // namespace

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
    return QDir().mkpath(GetUserConfigIniDir());
}

void TGeneralConfig::LoadConfig()
{
    EnsureIniDirectory();
    TEditorConfig::LoadConfig();
    TInterfaceConfig::LoadConfig();
    TBehaviourConfig::LoadConfig();
    TSessionConfig::LoadConfig();
    TAutoCorrectConfig::LoadConfig();
    THistoryConfig::LoadConfig();
    TSyntaxConfig::LoadConfig();
    TTextSearchConfig::LoadConfig();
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
    // Help URLs and default plug-ins come first, in that order, once they
    // exist; the extension tables are always last.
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

bool TGeneralConfig::UpdateIniFile(TIniFile& ini)
{
    EnsureIniDirectory();
    if (ini.UpdateFile())
        return true;
    if (WriteFailureReporter && ReportWriteFailures)
        WriteFailureReporter(
            QCoreApplication::translate("TGeneralConfig", "Sorry, an error ocurr: \"%1\"").arg(ini.ErrorString()));
    return false;
}
