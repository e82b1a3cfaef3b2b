#pragma once

#include "base/SafeFile.h"

#include <QString>
#include <QStringList>

// The completion templates: a folder per language (by its language name,
// "CandCPlusPlus") under "Complete", a file per key holding the text the key
// expands to, UTF-16 with a mark; a "|" in it is where the caret goes.
class TAutoCompleteConfig
{
public:
    TAutoCompleteConfig() = delete;

    static QString GetAutoCompleteDirPath();
    static QString GetAutoCompleteLangDir(const QString& languageName);
    // The keys, made folder included.
    static QStringList GetAutoCompleteListKeys(const QString& languageName);
    // Empty when there is no such key.
    static QString GetAutoCompleteFileContents(const QString& languageName, const QString& key);
    static QString GetAutoCompleteFilePath(const QString& languageName, const QString& key);
    // A blank key is refused and writes nothing.
    static TSaveResult UpdateAutoCompleteFileContents(const QString& languageName, const QString& key,
                                                      const QString& text);
    // True when the key is gone; otherwise `reason` says why it stays.
    static bool DeleteAutoCompleteKey(const QString& languageName, const QString& key, QString* reason = nullptr);
    // The shipped templates, leaving the user's files as they are.
    static void InstallShippedTemplates();
};
