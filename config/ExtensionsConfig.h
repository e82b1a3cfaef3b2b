#pragma once

#include <QString>
#include <QStringList>

// "Extensions.ini": the user's extra extensions per language (keyed by the
// friendly language name) and the extensions that are never opened. Every
// operation reads the file afresh, so edits made elsewhere act at once.
// Stored lists are lower-case, without dots, separated by spaces.
class TExtensionsConfig
{
public:
    TExtensionsConfig() = delete;

    static QString GetConfigPath();

    // Setters return false when the file could not be written (already reported).
    static bool SetLanguageExtensions(const QString& friendlyName, const QString& extensions);
    // Empty when the language has no key.
    static QString GetLanguageExtensions(const QString& friendlyName);
    // Adds `extensions` to the language's list; duplicates drop out.
    static bool UpdateLanguageExtensions(const QString& friendlyName, const QString& extensions);
    // The first language, in file order, whose list contains the extension
    // (dots ignored) as a substring; empty if none. An empty extension
    // matches every non-empty list, so callers skip files without one.
    static QString GetLanguageFriendlyNameFromExtension(const QString& extension);

    static bool SetExcludedExtensions(const QString& extensions);
    // The stored list or the default; with `addSpaces` framed by one space on
    // each side, ready for a framed substring test.
    static QString GetExcludedExtensions(bool addSpaces);

    // Rewrites the default languages' keys and leaves every other key alone.
    static bool SetDefaultLanguageExtensions();
    // Returns the default list, for display.
    static QString SetDefaultExcludedExtensions();
    static QString DefaultExcludedExtensions();

    // Whether a file's extension is in `framedExcluded` (as returned by
    // GetExcludedExtensions(true)). A file without extension never is.
    static bool IsExcludedFile(const QString& filePath, const QString& framedExcluded);
    // `filePaths` without the excluded files, in their order; reads the list once.
    static QStringList RemoveExcludedFiles(const QStringList& filePaths);

    // Trim, lower-case, drop dots, collapse space pairs in one pass, line
    // breaks to spaces, then keep each item once.
    static QString NormalizeExtensions(const QString& extensions);
};
