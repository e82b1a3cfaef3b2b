/*
 * Keeps the favourite languages in memory and in the [Favorites] section of "Syntax.ini", one key
 * per language with the value true. It also builds paths inside the user's theme tree. Reading
 * uses only the key names, so the stored value has no effect on loading. Listing the themes
 * creates the themes folder and the "Clear" and "Darkness" folders when they are missing, and
 * InstallShippedThemes fills the tree from the program's built-in files without replacing the
 * user's.
 */
#include "config/SyntaxConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/ShippedData.h"

#include <QDir>

namespace {
const QString FavoritesSection = QStringLiteral("Favorites");
const QString ClearTheme = QStringLiteral("Clear");
const QString DarknessTheme = QStringLiteral("Darkness");
} // namespace

QString TSyntaxConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Syntax.ini");
}

void TSyntaxConfig::LoadConfig()
{
    // Values are not examined: a favourite stored as false still loads as a favourite.
    Favorites = TIniFile(GetConfigPath()).ReadSection(FavoritesSection);
}

bool TSyntaxConfig::SaveConfig()
{
    TIniFile ini(GetConfigPath());
    // Erased first so languages removed from Favorites do not stay in the file.
    ini.EraseSection(FavoritesSection);
    for (const QString& name : std::as_const(Favorites))
        ini.WriteBool(FavoritesSection, name, true);
    // The section is rewritten in list order, which is the order LoadConfig restores.
    return TGeneralConfig::UpdateIniFile(ini);
}

QStringList TSyntaxConfig::DefaultFavorites()
{
    return {QStringLiteral("HTML"),    QStringLiteral("Plain Text"), QStringLiteral("XML"),
            QStringLiteral("Cascading Style Sheet"), QStringLiteral("PHP"), QStringLiteral("JavaScript")};
}

bool TSyntaxConfig::SetDefaultFavorites()
{
    Favorites = DefaultFavorites();
    return SaveConfig();
}

QString TSyntaxConfig::GetThemesDir()
{
    return TGeneralConfig::GetUserConfigDir() + QStringLiteral("Syntax/Themes/");
}

QStringList TSyntaxConfig::GetAvailableSyntaxThemeNames()
{
    QDir themes(GetThemesDir());
    // Creates the themes folder itself when missing.
    themes.mkpath(QStringLiteral("."));
    QStringList names = themes.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Existing folders come back sorted by name, and any missing fixed theme is appended after
    // them. With folders "Alpha" and "Zen", the result is "Alpha", "Zen", "Clear", "Darkness". The
    // name match is case-sensitive.
    for (const QString& always : {ClearTheme, DarknessTheme}) {
        if (names.contains(always))
            continue;
        themes.mkpath(always);
        names.append(always);
    }
    return names;
}

QString TSyntaxConfig::GetSyntaxDefinitionIniFilePath(const QString& theme, const QString& languageName)
{
    // For theme "Clear" and language "PHP", the result is the themes directory followed by
    // "Clear/PHP/Definition.ini".
    return GetThemesDir() + theme + u'/' + languageName + QStringLiteral("/Definition.ini");
}

QString TSyntaxConfig::GetSyntaxSourceFilePath(const QString& theme, const QString& languageName)
{
    return GetThemesDir() + theme + u'/' + languageName + QStringLiteral("/Sample.src");
}

void TSyntaxConfig::InstallShippedThemes()
{
    // Uses the default AsShipped mode, so only the ".ini" files are converted to UTF-16. The count
    // of files written is discarded.
    TShippedData::Install(QStringLiteral("Syntax/Themes"), GetThemesDir());
}
