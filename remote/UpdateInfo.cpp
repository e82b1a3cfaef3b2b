/*
 * Supplies this build's release date and the two update addresses from compile-time macros, and
 * parses the release date published in the update information. IsNewer compares a parsed date with
 * the built-in one.
 */
#include "remote/UpdateInfo.h"

#include <QCoreApplication>
#include <QStringList>

QDate TUpdateInfo::ReleaseDate()
{
    return QDate::fromString(QStringLiteral(TOVEL_RELEASE_DATE), Qt::ISODate);
}

QString TUpdateInfo::InformationUrl()
{
    return QStringLiteral(TOVEL_UPDATE_INFO_URL);
}

QString TUpdateInfo::SetupUrl()
{
    return QStringLiteral(TOVEL_UPDATE_SETUP_URL);
}

QDate TUpdateInfo::ParseReleaseDate(const QString& body, QString* error)
{
    error->clear();
    const QString text = body.trimmed();
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return {};
    // Everything after "(" is kept, so trailing text stays. For example, "(1/2/3) x" becomes
    // "1/2/3 x", whose third piece "3 x" is no integer and sets the error.
    QString datePart = text.mid(open + 1);
    datePart.remove(u')');
    const QStringList pieces = datePart.split(u'/');
    if (pieces.size() != 3)
        return {};
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = pieces[i].trimmed().toInt(&ok);
        if (!ok) {
            *error = QCoreApplication::translate("TUpdateInfo", "\"%1\" is not a valid integer value").arg(pieces[i]);
            return {};
        }
    }
    // The pieces are month, day, year, so "(1/2/3)" becomes QDate(3, 1, 2).
    const QDate date(numbers[2], numbers[0], numbers[1]);
    if (!date.isValid()) {
        *error = QCoreApplication::translate("TUpdateInfo", "\"%1\" is not a valid date").arg(datePart.trimmed());
        return {};
    }
    return date;
}

bool TUpdateInfo::IsNewer(const QDate& published)
{
    // A null or invalid date is never newer.
    return published.isValid() && published > ReleaseDate();
}
