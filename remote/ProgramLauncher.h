#pragma once

#include <QString>
#include <QStringList>

// Starts an external program on a document's file, without a shell.
class TProgramLauncher
{
public:
    TProgramLauncher() = delete;

    // Splits an argument template at blanks outside double quotes (the quotes
    // group and are dropped), then replaces "$EditorFile$" and
    // "$EditorFolder$" (any letter case) inside each argument with the file's
    // path and its folder with a trailing separator. The path is never split
    // or read again, whatever blanks, quotes, "$" or ";" it holds.
    static QStringList BuildArguments(const QString& argumentTemplate, const QString& filePath);
    // The template's variables replaced in one text.
    static QString Substitute(const QString& text, const QString& filePath);

    // Starts `executable` detached, in no particular working directory. False
    // with the system's reason in `error` when it could not be started.
    static bool Start(const QString& executable, const QStringList& arguments, QString* error);
};
