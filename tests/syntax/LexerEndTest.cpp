/*
 * Runs each available highlighter over a fixed set of awkward byte texts and checks that styling
 * each one finishes. The data function crosses every friendly highlighter name with each text.
 * StyleInChild forks a child that loads the text into a fresh editor, attaches the highlighter and
 * colourises it, while the parent waits with a time limit.
 */
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Every language's lexer ends on the texts that once hung the program or
// stopped it. Each text is styled in a child process, so a hang or an abort
// fails its row instead of the suite.
class TLexerEndTest : public QObject
{
    Q_OBJECT

    TSyntaxModule* FModule = nullptr;

    // How the child ended: "" when it styled the text and ended normally.
    QString StyleInChild(THighlighter* highlighter, const QByteArray& text)
    {
        // The child works on fork's copy of the parent's memory, so nothing it changes in the
        // highlighter reaches the parent or later rows.
        const pid_t child = fork();
        if (child == 0) {
            // Core dumps are turned off in the child, so a row that aborts leaves no core file
            // behind.
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            QsciScintilla editor;
            editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, (unsigned long)text.size(), text.constData());
            highlighter->Attach(&editor);
            // An end of -1 colourises to the end of the document.
            editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
            // _exit leaves without running the copied destructors or exit handlers of the parent's
            // state.
            _exit(0);
        }
        if (child < 0)
            return QStringLiteral("no child process");
        int status = 0;
        QElapsedTimer waited;
        waited.start();
        // Polls every 2 ms without blocking; after 5000 ms the child is killed and then reaped so
        // no zombie remains, and the row reports a hang.
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (waited.elapsed() > 5000) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return QStringLiteral("hangs");
            }
            QThread::usleep(2000);
        }
        // Only death by a signal is a failure; a normal exit with any status returns the empty
        // string.
        return WIFSIGNALED(status) ? QStringLiteral("ends with signal %1").arg(WTERMSIG(status)) : QString();
    }

private slots:
    void initTestCase() { FModule = new TSyntaxModule(this); }

    void everyLexerEnds_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("text");
        // The nul text passes its length, 5, so the embedded zero bytes are kept.
        const QList<std::pair<const char*, QByteArray>> texts{
            {"4-byte character", QByteArray("\xf0\x90\x80\x80")},   // Modula-3
            {"char escape at end", QByteArray("?\\")},              // Ruby
            {"lone dot", QByteArray(".")},                         // Standard ML
            {"backslash at end", QByteArray("\\")},              // LaTeX
            {"bytes above 127", QByteArray("\x80\xff\xfe\xc3 A\xe9Z\xe2\x82")},
            {"open constructs", QByteArray("(* \"\\ '\\ <* {\\ /*")},
            {"nul", QByteArray("a\0b\"\0", 5)},
        };
        QStringList names;
        TSyntaxUtils::GetAvailableHighlightersFriendlyNames(*FModule, names);
        for (const QString& name : names)
            for (const auto& [what, text] : texts)
                QTest::addRow("%s, %s", qPrintable(name), what) << name << text;
    }

    void everyLexerEnds()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, text);
        THighlighter* highlighter = TSyntaxUtils::GetHighlighterByFriendlyName(*FModule, language);
        QVERIFY(highlighter);
        const QString failure = StyleInChild(highlighter, text);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

TOVEL_TEST(TLexerEndTest)
#include "LexerEndTest.moc"
