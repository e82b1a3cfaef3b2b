#pragma once

#include <QString>
#include <QStringList>

// "Helps.ini": per language (keyed by the friendly language name) one or
// more help address templates joined by "¶". "[Query]" in a template stands
// for the text looked up. Every operation reads the file afresh.
class TLangHelpConfig
{
public:
    TLangHelpConfig() = delete;

    static QString GetConfigPath();
    // The stored value, or empty when the language has no key.
    static QString GetLangUrls(const QString& langName);
    // False when the file could not be written (already reported).
    static bool UpdateLangUrls(const QString& langName, const QString& urls);
    // Writes every listed language's default, leaving other keys alone.
    static bool SetDefaultUrls();

    // The languages with a default, in the order they are written.
    static QStringList DefaultLanguages();
    // A web search for "[Query] <language>" ("[Query]" alone for plain text).
    static QString DefaultUrl(const QString& langName);
    static constexpr char16_t Separator = u'\u00B6';
};
