/*
 * Reads and writes Extensions.ini in the user's configuration folder. It holds per-language lists
 * of extra extensions in [Languages], keyed by language name, and the excluded extensions under
 * [Excluded] Extensions. Each call opens its own TIniFile. SetLanguageExtensions and
 * SetExcludedExtensions pass their text through NormalizeExtensions, and the setters save through
 * TGeneralConfig::UpdateIniFile. RemoveExcludedFiles reads the excluded list once, framed by
 * spaces, and tests each path against it with IsExcludedFile.
 */
#include "config/ExtensionsConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "base/PathUtils.h"

namespace {
const QString LanguagesSection = QStringLiteral("Languages");
const QString ExcludedSection = QStringLiteral("Excluded");
const QString ExcludedKey = QStringLiteral("Extensions");

struct TLanguageDefault
{
    const char* FriendlyName;
    const char* Extensions;
};

// In the order of a new file.
const TLanguageDefault LanguageDefaults[] = {
    {"XML", "i18n dproj groupproj local project classpath neoapp"},
    {"Plain Text", "md po reg cfg csv identcache gitignore"},
    {"INI", "hhp dof pub properties prefs"},
    {"HTML", "hhc"},
};
} // namespace

QString TExtensionsConfig::GetConfigPath()
{
    // GetUserConfigIniDir is joined with no separator added, so the file name lands directly in
    // that folder.
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Extensions.ini");
}

QString TExtensionsConfig::NormalizeExtensions(const QString& extensions)
{
    // Example: " .CPP  .h\r\nHPP " trims and lower-cases to ".cpp  .h\r\nhpp". Dropping the dots
    // gives "cpp  h\r\nhpp", the space pair becomes one, the line break becomes a space, and the
    // result is "cpp h hpp".
    QString text = extensions.trimmed().toLower();
    text.remove(u'.');
    // Deliberately a single pass: three spaces leave a pair behind, which
    // then splits into an empty item.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    text = text.trimmed();

    // seen keeps the first occurrence of each item, so "txt log txt" comes out as "txt log".
    QStringList seen;
    QStringList kept;
    for (const QString& item : text.split(u' ')) {
        // Compared as split, stored trimmed.
        if (seen.contains(item))
            continue;
        seen.append(item);
        kept.append(item.trimmed());
    }
    return kept.join(u' ').trimmed();
}

bool TExtensionsConfig::SetLanguageExtensions(const QString& friendlyName, const QString& extensions)
{
    TIniFile ini(GetConfigPath());
    ini.WriteString(LanguagesSection, friendlyName, NormalizeExtensions(extensions));
    return TGeneralConfig::UpdateIniFile(ini);
}

QString TExtensionsConfig::GetLanguageExtensions(const QString& friendlyName)
{
    return TIniFile(GetConfigPath()).ReadString(LanguagesSection, friendlyName, QString());
}

bool TExtensionsConfig::UpdateLanguageExtensions(const QString& friendlyName, const QString& extensions)
{
    const QString old = GetLanguageExtensions(friendlyName);
    // An empty list is written as given, so no leading space is joined onto it.
    if (old.isEmpty())
        return SetLanguageExtensions(friendlyName, extensions);
    // Duplicates are removed by the normalisation in SetLanguageExtensions: old "md po" plus "po
    // cfg" becomes "md po po cfg" and is stored as "md po cfg".
    return SetLanguageExtensions(friendlyName, old + u' ' + extensions.trimmed());
}

QString TExtensionsConfig::GetLanguageFriendlyNameFromExtension(const QString& extension)
{
    // Stored lists are lower-case; extensions compare without regard to case.
    const QString wanted = QString(extension).remove(u'.').toLower();
    const TIniFile ini(GetConfigPath());
    for (const QString& key : ini.ReadSection(LanguagesSection)) {
        const QString value = ini.ReadString(LanguagesSection, key, QString()).trimmed();
        if (!value.isEmpty() && value.toLower().contains(wanted))
            return key;
    }
    return QString();
}

bool TExtensionsConfig::SetExcludedExtensions(const QString& extensions)
{
    TIniFile ini(GetConfigPath());
    ini.WriteString(ExcludedSection, ExcludedKey, NormalizeExtensions(extensions));
    return TGeneralConfig::UpdateIniFile(ini);
}

QString TExtensionsConfig::GetExcludedExtensions(bool addSpaces)
{
    const QString excluded =
        TIniFile(GetConfigPath()).ReadString(ExcludedSection, ExcludedKey, DefaultExcludedExtensions());
    // Example: "exe dll" becomes " exe dll ", so a framed test for " dll " matches whole items
    // only.
    return addSpaces ? u' ' + excluded + u' ' : excluded;
}

bool TExtensionsConfig::SetDefaultLanguageExtensions()
{
    TIniFile ini(GetConfigPath());
    // These lists are written as they stand, already lower-case and space-separated. Any
    // extensions the user had added to these languages are overwritten.
    for (const TLanguageDefault& language : LanguageDefaults)
        ini.WriteString(LanguagesSection, QString::fromLatin1(language.FriendlyName),
                        QString::fromLatin1(language.Extensions));
    return TGeneralConfig::UpdateIniFile(ini);
}

QString TExtensionsConfig::SetDefaultExcludedExtensions()
{
    const QString excluded = DefaultExcludedExtensions();
    TIniFile ini(GetConfigPath());
    ini.WriteString(ExcludedSection, ExcludedKey, excluded);
    TGeneralConfig::UpdateIniFile(ini);
    return excluded;
}

QString TExtensionsConfig::DefaultExcludedExtensions()
{
    return QStringLiteral("exe jar dll msi chm res dcu mo mp4 avi mkv mov flv 3gp mpg wav wma divx ogm flac mp3 "
                          "3ga cda jpg jpeg png bmp gif psd tif ico ani pptx xlsx docx rtf ttf pdf apk rar zip "
                          "cab 7z pak");
}

bool TExtensionsConfig::IsExcludedFile(const QString& filePath, const QString& framedExcluded)
{
    // The dot is removed whether or not ExtractFileExt includes it. Lower-casing both sides makes
    // the test ignore case, so "Photo.JPG" matches "jpg".
    const QString extension = TPathUtils::ExtractFileExt(filePath).remove(u'.').toLower();
    // Without this an emptied list ("  " once framed) would drop every file
    // that has no extension.
    if (extension.isEmpty())
        return false;
    // The spaces on both sides keep "pg" from matching inside " jpg ".
    return framedExcluded.toLower().contains(u' ' + extension + u' ');
}

QStringList TExtensionsConfig::RemoveExcludedFiles(const QStringList& filePaths)
{
    const QString excluded = GetExcludedExtensions(true);
    QStringList kept;
    for (const QString& path : filePaths)
        if (!IsExcludedFile(path, excluded))
            kept.append(path);
    return kept;
}
