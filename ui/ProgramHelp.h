#pragma once

#include <QCoreApplication>
#include <QString>

// The program's user's guide: HTML pages in the Help folder beside the
// executable, one folder per interface language, opened in the desktop's
// browser.
class TProgramHelp
{
    Q_DECLARE_TR_FUNCTIONS(TProgramHelp)

public:
    TProgramHelp() = delete;

    static QString HelpDirectory();
    // The guide's first page in `cultureName`'s language, or in English when
    // there is none in it; empty when the guide is missing.
    static QString IndexPath(const QString& cultureName);
    // Opens the guide in the interface's language; false when it is missing
    // or nothing could show it.
    static bool Open();
    // Open, or else tells the user that the guide is missing.
    static void OpenOrReport();
};
