#include "config/GeneralConfig.h"

#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/HistoryConfig.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "config/SessionConfig.h"
#include "ui/I18nModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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
    THistoryConfig::LoadConfig();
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
    if (TI18nModule* i18n = TI18nModule::Instance())
        i18n->ShowError(QCoreApplication::translate("TGeneralConfig", "Sorry, an error ocurr: \"%1\"")
                            .arg(ini.ErrorString()));
    return false;
}
