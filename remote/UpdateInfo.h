#pragma once

#include <QDate>
#include <QString>

// The release dates the update check compares.
class TUpdateInfo
{
public:
    TUpdateInfo() = delete;

    // The date of this release, built in.
    static QDate ReleaseDate();
    // Where the date of the latest release and its setup program are published.
    static QString InformationUrl();
    static QString SetupUrl();

    // The date published in the update information: after trimming, the text
    // after the first "(", without any ")", split at "/" into month, day and
    // year. No "(" or other than three pieces gives a null date, which is
    // never newer; a piece that is no number, or numbers that make no date,
    // are an error (`error` set, null date returned).
    static QDate ParseReleaseDate(const QString& body, QString* error);
    static bool IsNewer(const QDate& published);
};
