#pragma once

#include <QCoreApplication>
#include <QString>

// The program's web site and its support page, opened in the desktop's browser.
class TProgramWeb
{
    Q_DECLARE_TR_FUNCTIONS(TProgramWeb)

public:
    TProgramWeb() = delete;

    static const QString WebsiteAddress;
    static const QString SupportEmail;

    // The site in the interface's language: "es" for Spanish, "en" otherwise.
    static QString WebsiteUrl(const QString& cultureName);
    static QString SupportUrl();
    // Both tell the user when the desktop cannot open the address.
    static bool OpenWeb();
    static bool OpenForum();

private:
    static bool OpenAddress(const QString& address);
};
