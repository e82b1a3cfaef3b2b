/*
 * Finds the guide's first page beside the executable and asks the desktop to open it. OpenOrReport
 * shows an error through the translation module only when Open fails.
 */
#include "ui/ProgramHelp.h"

#include "config/InterfaceConfig.h"
#include "ui/I18nModule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString TProgramHelp::HelpDirectory()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help");
}

QString TProgramHelp::IndexPath(const QString& cultureName)
{
    // For "fr-FR" the tries are Help/fr-FR/index.html and then Help/en-US/index.html. An empty
    // name goes straight to the second.
    for (const QString& culture : {cultureName, QStringLiteral("en-US")}) {
        const QString path = HelpDirectory() + u'/' + culture + QStringLiteral("/index.html");
        if (!culture.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool TProgramHelp::Open()
{
    const QString path = IndexPath(TInterfaceConfig::Values.Language);
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TProgramHelp::OpenOrReport()
{
    // When no translation module exists, a failure passes silently.
    if (!Open())
        if (TI18nModule* i18n = TI18nModule::Instance())
            i18n->ShowError(tr("Missing program help! Reinstall Tovel Editor!"));
}
