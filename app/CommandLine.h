#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One document the command line asks for: a file, with the caret at a line
// and column when given (1-based, 0 when not), or the text of standard input.
struct TFileRequest
{
    QString Path;
    int Line = 0;
    int Column = 0;
    bool FromStandardInput = false;
    QByteArray Text;

    bool operator==(const TFileRequest&) const = default;
};

// The program's command line: options, then files, in the forms compilers
// and grep print ("file:line", "file:line:column") or as "+line file"; "-"
// is standard input and everything after "--" is a file name. A running copy
// receives the command line of a later one in a form that means the same in
// any working directory (see Forwarded) and reads it with the same Parse.
class TCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)

public:
    enum class TAction { Run, ShowHelp, ShowVersion, Fail };

    // `arguments` has the executable first. `readStandardInput` is called
    // once, when "-" is named. Relative paths mean `workingDirectory`.
    static TCommandLine Parse(const QStringList& arguments, const QString& workingDirectory,
                              const std::function<QByteArray()>& readStandardInput);

    TAction Action() const { return FAction; }
    // For Fail: what was wrong.
    QString Error() const { return FError; }
    bool NoPlugins() const { return FNoPlugins; }
    const QList<TFileRequest>& Files() const { return FFiles; }
    // The files as paths, in order, standard input left out.
    QStringList Paths() const;

    // The executable followed by the requests: absolute paths, a "+line:column"
    // before a file opened at a position, "-" with the text carried along.
    QStringList Forwarded() const;

    // What --help and --version print, in the current language.
    static QString HelpText();
    static QString VersionText();

private:
    TAction FAction = TAction::Run;
    QString FError;
    bool FNoPlugins = false;
    QString FExecutable;
    QList<TFileRequest> FFiles;
};
