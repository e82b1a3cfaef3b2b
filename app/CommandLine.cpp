/*
 * Turns the program's argument list into an action and an ordered list of file requests, and turns
 * those requests back into an argument list that Parse reads the same way. Parse registers the
 * options through TOptions and stops early on a parse error, help or version. Otherwise it walks
 * the positional arguments: a "+line[:column]" sets a position for the next file, "-" takes
 * standard input once, and every other name becomes an absolute path. That path is split at a
 * trailing ":line[:column]" only when no file has the whole name. Forwarded carries standard
 * input's bytes in a hidden base64 option, so the receiving copy gets the text without reading its
 * own standard input.
 */
#include "app/CommandLine.h"

#include "app/RawFileNames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString Separator = QStringLiteral("--");
const QString StandardInput = QStringLiteral("-");
// Carries standard input's bytes to a running copy, which cannot read them.
const QString StandardInputText = QStringLiteral("standard-input-text");

// Constructing one registers every option and the positional description on the given parser, so
// Parse and HelpText accept and describe the same set.
struct TOptions
{
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            TCommandLine::tr("Shows this help and exits.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               TCommandLine::tr("Shows the program's version and exits.")};
    QCommandLineOption NoPlugins{QStringLiteral("no-plugins"), TCommandLine::tr("Starts without loading any plug-in.")};
    // Takes a value, shown as base64, and has no description; it is hidden from help because only
    // Forwarded writes it.
    QCommandLineOption Text{StandardInputText, QString(), QStringLiteral("base64")};

    explicit TOptions(QCommandLineParser& parser)
    {
        Text.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.setApplicationDescription(TCommandLine::tr("Tovel Editor, a tabbed source-code editor."));
        parser.addOptions({Help, Version, NoPlugins, Text});
        parser.addPositionalArgument(
            TCommandLine::tr("files"),
            TCommandLine::tr("Files to open. \"file:line\" or \"file:line:column\" (when no file has that whole name) "
                             "and \"+line file\" open the file with the caret there. \"-\" reads standard input into "
                             "a new document. Every name after \"--\" is a file, even one that starts with \"-\"."),
            TCommandLine::tr("[files...]"));
    }
};

// "+120" or "+120:7", before the file it belongs to.
bool ParseLinePrefix(const QString& argument, int* line, int* column)
{
    static const QRegularExpression pattern(QStringLiteral("^\\+(\\d{1,9})(?::(\\d{1,9}))?$"));
    const QRegularExpressionMatch match = pattern.match(argument);
    if (!match.hasMatch())
        return false;
    *line = match.captured(1).toInt();
    *column = match.captured(2).toInt();
    return true;
}

// "file.c:120" or "file.c:120:7", with the trailing colon compilers print.
bool SplitPosition(const QString& path, QString* file, int* line, int* column)
{
    static const QRegularExpression pattern(QStringLiteral("^(.+?):(\\d{1,9})(?::(\\d{1,9}))?:?$"));
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return false;
    *file = match.captured(1);
    *line = match.captured(2).toInt();
    *column = match.captured(3).toInt();
    return true;
}

TFileRequest FileRequest(const QString& argument, const QString& workingDirectory)
{
    TFileRequest request;
    // Names the program cannot hold are absolute already and open as they are.
    if (TRawFileNames::IsMarker(argument)) {
        request.Path = argument;
        return request;
    }
    request.Path = QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(argument));
    QString file;
    int line = 0;
    int column = 0;
    // A file that has the whole name is that file.
    if (!QFileInfo::exists(request.Path) && SplitPosition(request.Path, &file, &line, &column)) {
        // The split runs on the resolved path, so the file part is already absolute.
        request.Path = file;
        request.Line = line;
        request.Column = column;
    }
    return request;
}
} // namespace

// The early returns leave the file list empty; help wins over version when both are given.
TCommandLine TCommandLine::Parse(const QStringList& arguments, const QString& workingDirectory,
                                 const std::function<QByteArray()>& readStandardInput)
{
    TCommandLine result;
    result.FExecutable = arguments.value(0);
    QCommandLineParser parser;
    const TOptions options(parser);
    if (!parser.parse(arguments)) {
        result.FAction = TAction::Fail;
        result.FError = parser.errorText();
        return result;
    }
    if (parser.isSet(options.Help)) {
        result.FAction = TAction::ShowHelp;
        return result;
    }
    if (parser.isSet(options.Version)) {
        result.FAction = TAction::ShowVersion;
        return result;
    }
    result.FNoPlugins = parser.isSet(options.NoPlugins);

    const QStringList positional = parser.positionalArguments();
    // The parser drops the first "--" and passes what follows as positional arguments, so counting
    // the raw arguments after it finds where they start. For "tovel a -- -b +3": separator is 2
    // and firstLiteral is 3 - (5 - 2 - 1) = 1, so "-b" and "+3" are file names.
    const qsizetype separator = arguments.indexOf(Separator, 1);
    const qsizetype firstLiteral = separator < 0 ? positional.size() : positional.size() - (arguments.size() - separator - 1);
    // A pending "+line" position applies to the next named file and is then reset; a later prefix
    // replaces an earlier one, and a prefix with no file after it is dropped.
    int line = 0;
    int column = 0;
    bool standardInputRead = false;
    for (qsizetype i = 0; i < positional.size(); ++i) {
        const QString& argument = positional.at(i);
        const bool literal = i >= firstLiteral;
        if (argument.isEmpty())
            continue;
        if (!literal && argument == StandardInput) {
            // Standard input has one text; a second "-" has nothing left to give.
            if (std::exchange(standardInputRead, true))
                continue;
            TFileRequest request;
            request.FromStandardInput = true;
            // When the hidden option is set, its decoded bytes stand in for standard input and the
            // callback is not called; with neither option nor callback, the text stays empty.
            if (parser.isSet(options.Text))
                request.Text = QByteArray::fromBase64(parser.value(options.Text).toLatin1());
            else if (readStandardInput)
                request.Text = readStandardInput();
            result.FFiles.append(request);
            continue;
        }
        if (!literal && ParseLinePrefix(argument, &line, &column))
            continue;
        TFileRequest request = FileRequest(argument, workingDirectory);
        // Only a positive line is applied. Taking it with exchange resets it, so it reaches just
        // this file, and it overrides any ":line" split from the name.
        if (line > 0) {
            request.Line = std::exchange(line, 0);
            request.Column = std::exchange(column, 0);
        }
        result.FFiles.append(request);
    }
    return result;
}

QStringList TCommandLine::Paths() const
{
    QStringList paths;
    for (const TFileRequest& request : FFiles)
        if (!request.FromStandardInput)
            paths.append(request.Path);
    return paths;
}

// Each standard-input request becomes "-" plus the hidden option, and a positioned file gets a
// "+line" or "+line:column" before its absolute path, which Parse joins back to it.
QStringList TCommandLine::Forwarded() const
{
    QStringList forwarded{FExecutable};
    for (const TFileRequest& request : FFiles) {
        if (request.FromStandardInput) {
            forwarded.append(StandardInput);
            forwarded.append(QStringLiteral("--%1=%2").arg(StandardInputText, QString::fromLatin1(request.Text.toBase64())));
            continue;
        }
        if (request.Line > 0)
            forwarded.append(request.Column > 0 ? QStringLiteral("+%1:%2").arg(request.Line).arg(request.Column)
                                                : QStringLiteral("+%1").arg(request.Line));
        forwarded.append(request.Path);
    }
    return forwarded;
}

QString TCommandLine::HelpText()
{
    // A fresh parser is enough, since the help text depends only on the registered options and
    // description.
    QCommandLineParser parser;
    const TOptions options(parser);
    return parser.helpText();
}

QString TCommandLine::VersionText()
{
    return QStringLiteral("%1 %2\n").arg(tr("Tovel Editor"), QStringLiteral(TOVEL_VERSION));
}
