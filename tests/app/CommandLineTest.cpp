/*
 * Tests TCommandLine::Parse, which turns arguments, a working folder and a standard-input reader
 * into an action and a list of file requests with path, line, column or piped text. Describe
 * flattens the requests into short strings, so a whole list is compared in one QCOMPARE. The
 * forwarded form of each parsed command line is parsed again from another folder and must give the
 * same requests. RunProgram starts the real executable with a terminal-like environment to check
 * help, version and error output and exit codes. Fixture-based tests check caret positions after
 * start, and after a second process hands its arguments and piped input to the running one.
 */
#include "app/CommandLine.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "base/Encodings.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace {
using TAction = TCommandLine::TAction;

// A request as "name", "name@line:column" or "stdin:text", names relative to `folder`.
QStringList Describe(const TCommandLine& commandLine, const QString& folder)
{
    QStringList described;
    for (const TFileRequest& request : commandLine.Files()) {
        if (request.FromStandardInput) {
            // Percent-encoding makes raw bytes, a zero byte included, readable and comparable in
            // the expected strings.
            described.append("stdin:" + QString::fromLatin1(request.Text.toPercentEncoding()));
            continue;
        }
        // Names relative to the folder keep expectations free of the temporary path; a normalised
        // path such as sub/../b.c shows as b.c.
        QString name = QDir(folder).relativeFilePath(request.Path);
        if (request.Line > 0)
            name += QStringLiteral("@%1:%2").arg(request.Line).arg(request.Column);
        described.append(name);
    }
    return described;
}

// The program as a terminal starts it: no display at all.
QProcessEnvironment Terminal(const QString& language)
{
    // Starts from the real environment and removes the platform and display variables, so no
    // display is available, and the variables that take precedence over LANG.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(name);
    environment.insert("LANG", language);
    return environment;
}

struct TRun
{
    // Stays -1 when the process did not exit normally, e.g. after the kill below.
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

TRun RunProgram(const QStringList& arguments, const QProcessEnvironment& environment, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TOVEL_EDITOR_EXE, arguments);
    // Writing the input and then closing the channel lets a program reading standard input see its
    // end instead of waiting.
    process.write(input);
    process.closeWriteChannel();
    // After 20 seconds the process is killed so a hung run fails the test instead of blocking it;
    // a killed run reports a crash exit, which gives -1.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    // Output and errors are read only after the process ended, so the whole text is there.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

int CaretLine(TEditorModule* module)
{
    int line = -1;
    int column = -1;
    module->Editor()->getCursorPosition(&line, &column);
    return line;
}

int CaretColumn(TEditorModule* module)
{
    int line = -1;
    int column = -1;
    module->Editor()->getCursorPosition(&line, &column);
    return column;
}
} // namespace

class TCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("noPlugins");
        // The names in this column are created as files first; they decide whether a colon suffix
        // is a position or part of a name.
        const QStringList ac{"a.c"};
        QTest::newRow("plain") << ac << QStringList{"a.c", "sub/../b.c"} << QStringList{"a.c", "b.c"} << false;
        QTest::newRow("file:line") << ac << QStringList{"a.c:120"} << QStringList{"a.c@120:0"} << false;
        QTest::newRow("file:line:column") << ac << QStringList{"a.c:120:7"} << QStringList{"a.c@120:7"} << false;
        QTest::newRow("as a compiler prints it") << ac << QStringList{"a.c:120:7:"} << QStringList{"a.c@120:7"} << false;
        // Because "a.c:5" exists as a file, the argument is taken as that name with no position.
        QTest::newRow("a file has the whole name")
            << QStringList{"a.c", "a.c:5"} << QStringList{"a.c:5"} << QStringList{"a.c:5"} << false;
        // A +line applies to the next file only: b.c gets no position.
        QTest::newRow("+line before its file only")
            << ac << QStringList{"+120", "a.c", "b.c"} << QStringList{"a.c@120:0", "b.c"} << false;
        QTest::newRow("+line:column") << ac << QStringList{"+3:4", "a.c"} << QStringList{"a.c@3:4"} << false;
        // After "--", arguments are names; even "-" is a file and not standard input.
        QTest::newRow("names after --")
            << ac << QStringList{"--", "-x", "+5", "--help", "-"} << QStringList{"-x", "+5", "--help", "-"} << false;
        // A position suffix is still read after "--".
        QTest::newRow("position after --") << ac << QStringList{"--", "a.c:3"} << QStringList{"a.c@3:0"} << false;
        QTest::newRow("without plug-ins")
            << ac << QStringList{"a.c", "--no-plugins"} << QStringList{"a.c"} << true;
        // Standard input is read once: the second "-" adds no second request.
        QTest::newRow("standard input once")
            << ac << QStringList{"-", "a.c", "-"} << QStringList{"stdin:%FF%00x", "a.c"} << false;
    }

    void files()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QFETCH(bool, noPlugins);
        TTestEnvironment environment;
        for (const QString& name : std::as_const(existing))
            environment.WriteFile(name, "x");
        int reads = 0;
        // The reader counts its calls and returns three bytes, a zero byte among them, so the
        // piped text must keep every byte.
        const TCommandLine parsed = TCommandLine::Parse(QStringList{"tovel-editor"} + arguments, environment.Home(), [&] {
            ++reads;
            return QByteArray("\xff\0x", 3);
        });
        QCOMPARE(parsed.Action(), TAction::Run);
        QCOMPARE(Describe(parsed, environment.Home()), expected);
        QCOMPARE(parsed.NoPlugins(), noPlugins);
        // A read is expected exactly when "-" appears and the arguments do not start with "--"; in
        // the "names after --" row "-" is a file.
        QCOMPARE(reads, arguments.contains("-") && !arguments.startsWith("--") ? 1 : 0);

        // A running copy reads the same from the forwarded form, in a working
        // directory of its own and without this one's standard input.
        const TCommandLine forwarded = TCommandLine::Parse(parsed.Forwarded(), QDir::rootPath(), {});
        QCOMPARE(forwarded.Action(), TAction::Run);
        QCOMPARE(Describe(forwarded, environment.Home()), expected);
    }

    void actions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<TCommandLine::TAction>("action");
        QTest::newRow("--help") << QStringList{"--help"} << TAction::ShowHelp;
        QTest::newRow("-h among files") << QStringList{"a.c", "-h"} << TAction::ShowHelp;
        QTest::newRow("--version") << QStringList{"--version"} << TAction::ShowVersion;
        QTest::newRow("-v") << QStringList{"-v"} << TAction::ShowVersion;
        QTest::newRow("unknown option") << QStringList{"--bogus", "a.c"} << TAction::Fail;
        QTest::newRow("a file named --help") << QStringList{"--", "--help"} << TAction::Run;
    }

    void actions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(TCommandLine::TAction, action);
        bool read = false;
        // The reader records any call; none of these rows may read standard input.
        const TCommandLine parsed = TCommandLine::Parse(QStringList{"tovel-editor"} + arguments, QDir::currentPath(), [&] {
            read = true;
            return QByteArray();
        });
        QCOMPARE(parsed.Action(), action);
        // An error message is present exactly when the action is Fail.
        QCOMPARE(parsed.Error().isEmpty(), action != TAction::Fail);
        QVERIFY(!read);
    }

    // Asked on a terminal, the program answers there and starts no window.
    void helpAndVersionAnswerOnTheTerminal()
    {
        TTestEnvironment environment;
        const TRun help = RunProgram({"--help"}, Terminal("C.UTF-8"));
        QCOMPARE(help.ExitCode, 0);
        // Each option and the +line form must be described in the help, with nothing written to
        // the error stream.
        for (const char* text : {"--version", "--no-plugins", "Starts without loading any plug-in.", "+line file"})
            QVERIFY2(help.Output.contains(text), help.Output.constData());
        QCOMPARE(help.Errors, QByteArray());

        // A Spanish locale must give translated help, chosen through LANG alone.
        const TRun spanish = RunProgram({"-h"}, Terminal("es_ES.UTF-8"));
        QCOMPARE(spanish.ExitCode, 0);
        QVERIFY2(spanish.Output.contains("Inicia sin cargar ningún complemento."), spanish.Output.constData());

        const TRun version = RunProgram({"--version"}, Terminal("C.UTF-8"));
        QCOMPARE(version.ExitCode, 0);
        // The version goes to standard output as one exact line.
        QCOMPARE(version.Output, QByteArray("Tovel Editor " TOVEL_VERSION "\n"));

        const TRun wrong = RunProgram({"--bogus"}, Terminal("C.UTF-8"));
        // An unknown option exits with 1, writes nothing to standard output, and the error names
        // the option and points to --help.
        QCOMPARE(wrong.ExitCode, 1);
        QCOMPARE(wrong.Output, QByteArray());
        QVERIFY2(wrong.Errors.contains("bogus") && wrong.Errors.contains("--help"), wrong.Errors.constData());
    }

    void startOpensAtPositions()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "one\ntwo\nthree\n");
        const QString b = fixture.Environment().WriteFile("b.txt", "1\n2\n3\n4\n");
        fixture.Start({a + ":2:3", "+9", b});
        TEditorModule* first = fixture.Manager()->FindEditor(a);
        TEditorModule* second = fixture.Manager()->FindEditor(b);
        QVERIFY(first && second);
        QCOMPARE(CaretLine(first), 1);
        QCOMPARE(CaretColumn(first), 2);
        // Past the end: the last line.
        QCOMPARE(CaretLine(second), 4);
        // The first file named becomes the current document.
        QCOMPARE(fixture.Manager()->CurrentModule(), first);
    }

    // `git diff | tovel-editor -` and a compiler's location, handed to the running copy.
    void secondProcessHandsOverPositionsAndStandardInput()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "one\ntwo\nthree\n");
        const QString b = fixture.Environment().WriteFile("b.txt", "1\n2\n3\n4\n");
        fixture.Start();

        QProcess second;
        second.setWorkingDirectory(fixture.Environment().Home());
        // The second process is started in the home folder so the relative names resolve to the
        // files written there.
        second.start(TOVEL_EDITOR_EXE, {"a.txt:3:2", "-", "+2", "b.txt"});
        // Not UTF-8: detected as a file's bytes would be.
        second.write("caf\xe9\r\nsecond\r\n");
        second.closeWriteChannel();
        QVERIFY(second.waitForFinished(10000));
        // The second process exits with 0 once it has handed everything over.
        QCOMPARE(second.exitCode(), 0);

        // QTRY because the handover reaches the running program asynchronously; the piped text
        // opens as an untitled document.
        QTRY_COMPARE(fixture.Captions(), (QStringList{"b.txt", "a.txt", "New 1"}));
        TEditorModule* piped = fixture.Manager()->CurrentModule();
        QCOMPARE(piped->Caption(), QString("New 1"));
        QCOMPARE(piped->FilePath(), QString());
        QCOMPARE(piped->Editor()->text(), QString("caf\u00e9\r\nsecond\r\n"));
        // The piped bytes are not valid UTF-8, so they are read as ANSI, and the CRLF line breaks
        // are kept.
        QCOMPARE(piped->Encoding(), TEncodings::ANSI());
        QCOMPARE(piped->LineBreak(), TLineBreak::CRLF);
        TEditorModule* first = fixture.Manager()->FindEditor(a);
        QCOMPARE(CaretLine(first), 2);
        QCOMPARE(CaretColumn(first), 1);
        QCOMPARE(CaretLine(fixture.Manager()->FindEditor(b)), 1);
    }
};

TOVEL_TEST(TCommandLineTest)
#include "CommandLineTest.moc"
