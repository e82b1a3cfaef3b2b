#include "config/AutoCompleteConfig.h"

#include "base/SafeFile.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/ShippedData.h"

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

QStringList TAutoCompleteConfig::GetAutoCompleteListKeys(const QString& languageName)
{
    QDir folder(GetAutoCompleteLangDir(languageName));
    folder.mkpath(QStringLiteral("."));
    return folder.entryList(QDir::Files, QDir::Name);
}

QString TAutoCompleteConfig::GetAutoCompleteFileContents(const QString& languageName, const QString& key)
{
    QFile file(GetAutoCompleteLangDir(languageName) + key);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return TIniFile::DecodeText(file.readAll(), TIniFile::TEncoding::Utf16);
}

bool TAutoCompleteConfig::UpdateAutoCompleteFileContents(const QString& languageName, const QString& key,
                                                         const QString& text)
{
    if (key.trimmed().isEmpty())
        return false;
    QDir().mkpath(GetAutoCompleteLangDir(languageName));
    const QByteArray bytes = QByteArray("\xFF\xFE", 2)
                             + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bool(TSafeFile::Write(GetAutoCompleteLangDir(languageName) + key, {bytes}));
}

bool TAutoCompleteConfig::DeleteAutoCompleteKey(const QString& languageName, const QString& key)
{
    const QString path = GetAutoCompleteLangDir(languageName) + key;
    return !QFileInfo::exists(path) || QFile::remove(path);
}

void TAutoCompleteConfig::InstallShippedTemplates()
{
    TShippedData::Install(QStringLiteral("Complete"), GetAutoCompleteDirPath(), TShippedData::TText::Utf16);
}
