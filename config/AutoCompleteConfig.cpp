/*
 * Keeps auto-complete lists as one file per key under "Complete/<language>/" in the user
 * configuration folder, and reads, writes, lists and deletes those files. Reads decode the bytes
 * as UTF-16. Writes put the UTF-16 little-endian byte order mark in front of the string's code
 * units and hand the bytes to TSafeFile. InstallShippedTemplates fills the same folder from the
 * shipped data.
 */
#include "config/AutoCompleteConfig.h"

#include "base/SafeFile.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/ShippedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TAutoCompleteConfig::GetAutoCompleteDirPath()
{
    return TGeneralConfig::GetUserConfigDir() + QStringLiteral("Complete/");
}

QString TAutoCompleteConfig::GetAutoCompleteLangDir(const QString& languageName)
{
    return GetAutoCompleteDirPath() + languageName + u'/';
}

QString TAutoCompleteConfig::GetAutoCompleteFilePath(const QString& languageName, const QString& key)
{
    return GetAutoCompleteLangDir(languageName) + key;
}

QStringList TAutoCompleteConfig::GetAutoCompleteListKeys(const QString& languageName)
{
    QDir folder(GetAutoCompleteLangDir(languageName));
    // Creates the language folder as a side effect, so merely listing keys for a new language
    // leaves an empty folder behind; keys are the file names, sorted by name.
    folder.mkpath(QStringLiteral("."));
    return folder.entryList(QDir::Files, QDir::Name);
}

QString TAutoCompleteConfig::GetAutoCompleteFileContents(const QString& languageName, const QString& key)
{
    QFile file(GetAutoCompleteFilePath(languageName, key));
    // A missing or unreadable file reads as an empty string, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return TIniFile::DecodeText(file.readAll(), TIniFile::TEncoding::Utf16);
}

TSaveResult TAutoCompleteConfig::UpdateAutoCompleteFileContents(const QString& languageName, const QString& key,
                                                                const QString& text)
{
    // A blank key is refused before any folder is created, so nothing is left on disk for it.
    if (key.trimmed().isEmpty())
        return {TSaveResult::CannotCreate, QCoreApplication::translate("TAutoCompleteConfig", "The key is blank")};
    QDir().mkpath(GetAutoCompleteLangDir(languageName));
    // Two bytes per code unit after the two mark bytes: "abc" is written as 2 + 6 = 8 bytes.
    const QByteArray bytes = QByteArray("\xFF\xFE", 2)
                             + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return TSafeFile::Write(GetAutoCompleteFilePath(languageName, key), {bytes});
}

bool TAutoCompleteConfig::DeleteAutoCompleteKey(const QString& languageName, const QString& key, QString* reason)
{
    QFile file(GetAutoCompleteFilePath(languageName, key));
    // A file that does not exist counts as deleted, so deleting the same key twice succeeds both
    // times.
    if (!file.exists() || file.remove())
        return true;
    // The reason is optional; with a null pointer the caller only learns that removal failed.
    if (reason)
        *reason = file.errorString();
    return false;
}

void TAutoCompleteConfig::InstallShippedTemplates()
{
    TShippedData::Install(QStringLiteral("Complete"), GetAutoCompleteDirPath(), TShippedData::TText::Utf16);
}
