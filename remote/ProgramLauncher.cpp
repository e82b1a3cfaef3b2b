/*
 * Turns a program link's argument template into arguments and starts the program detached, without
 * a shell. BuildArguments splits the template first and only then hands each token to Substitute.
 * Because of that order, blanks or quotes inside the inserted file path never create new
 * arguments. Start checks the executable with the system before QProcess runs, so a refusal
 * carries the system's reason.
 */
#include "remote/ProgramLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QStringList TProgramLauncher::BuildArguments(const QString& argumentTemplate, const QString& filePath)
{
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    // The started flag marks a token even when it is empty. The template a "" b gives ["a", "",
    // "b"], and "x y" z gives ["x y", "z"].
    bool started = false;
    for (const QChar c : argumentTemplate) {
        if (c == u'"') {
            inQuotes = !inQuotes;
            started = true;
        } else if (!inQuotes && (c == u' ' || c == u'\t')) {
            if (started)
                arguments.append(Substitute(current, filePath));
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    // An unclosed quote runs to the end of the template: the last token keeps its blanks.
    if (started)
        arguments.append(Substitute(current, filePath));
    return arguments;
}

QString TProgramLauncher::Substitute(const QString& text, const QString& filePath)
{
    static const QString File = QStringLiteral("$EditorFile$");
    static const QString Folder = QStringLiteral("$EditorFolder$");
    // For /tmp/notes/a.txt the folder is /tmp/notes/ with the separator added. A relative path is
    // made absolute against the current directory by QFileInfo.
    const QString folder = QFileInfo(filePath).absolutePath() + QDir::separator();
    // One pass, so a path that itself holds a variable's name stays as it is.
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (QStringView(text).sliced(i).startsWith(File, Qt::CaseInsensitive)) {
            result += filePath;
            i += File.size();
        } else if (QStringView(text).sliced(i).startsWith(Folder, Qt::CaseInsensitive)) {
            result += folder;
            i += Folder.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

bool TProgramLauncher::Start(const QString& executable, const QStringList& arguments, QString* error)
{
    // QProcess names no reason for a refused start; the system's own check does.
    const QByteArray path = QFile::encodeName(executable);
    // X_OK fails for a missing file or one without execute permission, and errno names which it
    // is.
    if (::access(path.constData(), X_OK) != 0) {
        *error = QStringLiteral("%1: %2").arg(executable, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // A directory with search permission passes the X_OK test, so it is refused here with the
    // EISDIR message.
    if (QFileInfo(executable).isDir()) {
        *error = QStringLiteral("%1: %2").arg(executable, QString::fromLocal8Bit(std::strerror(EISDIR)));
        return false;
    }
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    // The started program is not waited on, and its exit status is never seen.
    if (!process.startDetached()) {
        *error = QStringLiteral("%1: %2").arg(executable, process.errorString());
        return false;
    }
    return true;
}
