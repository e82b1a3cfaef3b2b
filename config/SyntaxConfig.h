#pragma once

#include <QString>
#include <QStringList>

// "Syntax.ini": the favourite languages, and where the syntax themes live.
// The favourites are held for the whole run.
class TSyntaxConfig
{
public:
    TSyntaxConfig() = delete;

    // Friendly language names in the user's order.
    static QStringList Favorites;

    static QString GetConfigPath();
    // Replaces the list with the keys of [Favorites], in file order.
    static void LoadConfig();
    static bool SaveConfig();
    static QStringList DefaultFavorites();
    static bool SetDefaultFavorites();

    // Config/Syntax/Themes/ with a trailing separator.
    static QString GetThemesDir();
    // The theme folders; "Clear" and "Darkness" always exist and are made
    // when missing.
    static QStringList GetAvailableSyntaxThemeNames();
    static QString GetSyntaxDefinitionIniFilePath(const QString& theme, const QString& languageName);
    static QString GetSyntaxSourceFilePath(const QString& theme, const QString& languageName);
    // Copies the shipped themes into the user's tree, leaving every file the
    // user already has as it is.
    static void InstallShippedThemes();
};

inline QStringList TSyntaxConfig::Favorites;
