/*
 * Builds the site and support addresses from the fixed base address and hands them to the desktop.
 * When no desktop program accepts one, OpenAddress reports it through the translation module, if
 * one exists, and returns false.
 */
#include "ui/ProgramWeb.h"

#include "config/InterfaceConfig.h"
#include "ui/I18nModule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

// The project has no public site of its own yet; .invalid keeps these from
// ever reaching somebody else's.
const QString TProgramWeb::WebsiteAddress = QStringLiteral("https://tovel-editor.invalid");
const QString TProgramWeb::SupportEmail = QStringLiteral("support@tovel-editor.invalid");

bool TProgramWeb::OpenAddress(const QString& address)
{
    if (QDesktopServices::openUrl(QUrl(address)))
        return true;
    if (TI18nModule* i18n = TI18nModule::Instance())
        i18n->ShowError(tr("Cannot open \"%1\": no program of the desktop accepted the address.").arg(address));
    return false;
}

QString TProgramWeb::WebsiteUrl(const QString& cultureName)
{
    // Only the exact name "es-ES" picks Spanish. "es-MX" or an empty name give "?languageCode=en".
    const QString code = cultureName == QStringLiteral("es-ES") ? QStringLiteral("es") : QStringLiteral("en");
    return WebsiteAddress + QStringLiteral("/?languageCode=%1").arg(code);
}

QString TProgramWeb::SupportUrl()
{
    return WebsiteAddress + QStringLiteral("/support/");
}

bool TProgramWeb::OpenWeb()
{
    return OpenAddress(WebsiteUrl(TInterfaceConfig::Values.Language));
}

bool TProgramWeb::OpenForum()
{
    return OpenAddress(SupportUrl());
}
