/*
 * Tests the long-line view used for text with a very long line: HasLongLine's length rule, a
 * window of bytes that stays visible and follows the caret while the rest is hidden by style, what
 * happens when the highlighter is switched off or the text turns short, and that saving writes
 * back the loaded bytes unchanged. Each test writes a file to a temporary directory and opens it
 * through a fresh TEditorModule on a shown tab widget. It then attaches a highlighter, repaints,
 * and checks styles, wrap mode, lexer and caret through Scintilla messages.
 */
#include "app/EditorModule.h"
#include "base/Encodings.h"
#include "base/TextEncoding.h"
#include "syntax/EditorSettings.h"
#include "syntax/Highlighter.h"
#include "syntax/LongLineView.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using Sci = QsciScintillaBase;

// A line of exactly Long bytes still counts as short, and one more byte makes it long, as the
// findsLongLines rows show.
constexpr long Long = TLongLineView::LongLineBytes;

// `size` bytes of text without line breaks; multibyte characters fall on
// every boundary the view may cut at.
QByteArray Run(long size)
{
    const QByteArray unit("{\"name\":\"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC\",\"n\":\xF0\x9F\x98\x80},");
    // The unit is repeated until there are at least size bytes, then cut to size, so the cut may
    // land inside a multibyte character.
    QByteArray text;
    while (text.size() < size)
        text += unit;
    text.truncate(size);
    // Not in the middle of a character.
    while ((text.back() & 0xC0) == 0x80 || (text.back() & 0x80))
        text.chop(1);
    return text;
}

// Passes message, wParam and lParam straight to SendScintilla and returns its result.
long Send(QsciScintilla* editor, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return editor->SendScintilla(message, wParam, lParam);
}
} // namespace

class TLongLineViewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;
    TSyntaxModule* FSyntax = nullptr;
    std::unique_ptr<QTabWidget> FTabs;
    std::unique_ptr<TEditorModule> FModule;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        // A failed open or a short write stops the whole run, since later checks would otherwise
        // load a wrong file.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QsciScintilla* Open(const QString& path, const char* highlighter = "PlainText")
    {
        QsciScintilla* editor = FModule->Editor();
        QString error;
        if (!FModule->LoadFromFile(path, nullptr, &error))
            qFatal("cannot load %s", qPrintable(error));
        // The highlighter is looked up by name in this test's own syntax module and attached after
        // loading.
        TSyntaxModule::Attach(editor, FSyntax->Highlighter(QString::fromLatin1(highlighter)));
        Paint();
        return editor;
    }

    // Repaints at once and then drains the event queue, so paint-time and queued work is done
    // before the next check.
    void Paint()
    {
        FModule->Editor()->viewport()->repaint();
        QApplication::processEvents();
    }

    // A position counts as hidden when the style at it has visibility off; the tests use this to
    // tell the window apart from the rest.
    bool Hidden(long position)
    {
        QsciScintilla* editor = FModule->Editor();
        const long style = Send(editor, Sci::SCI_GETSTYLEAT, position);
        return !Send(editor, Sci::SCI_STYLEGETVISIBLE, style);
    }

    // Converts the caret position to pixel coordinates and requires both to lie inside the
    // viewport.
    bool CaretInView()
    {
        QsciScintilla* editor = FModule->Editor();
        const long caret = Send(editor, Sci::SCI_GETCURRENTPOS);
        const long x = Send(editor, Sci::SCI_POINTXFROMPOSITION, 0, caret);
        const long y = Send(editor, Sci::SCI_POINTYFROMPOSITION, 0, caret);
        return x >= 0 && x < editor->viewport()->width() && y >= 0 && y < editor->viewport()->height();
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    void init()
    {
        // Highlighters are shared: a fresh set for each test.
        FSyntax = new TSyntaxModule(this);
        FTabs = std::make_unique<QTabWidget>();
        FTabs->resize(800, 600);
        FTabs->show();
        // The editor module is built on FTabs, so cleanup resets it before the tab widget and
        // deletes the syntax module last.
        FModule = std::make_unique<TEditorModule>(FTabs.get());
        TEditorSettings::ApplyEditorSettings(FModule->Editor());
    }

    void cleanup()
    {
        FModule.reset();
        FTabs.reset();
        delete FSyntax;
    }

    void findsLongLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("hasLong");
        // Rows are built from a run of exactly Long bytes; for example, "x\n" + run + "b" has a
        // second line of Long + 1 bytes and so counts as long.
        const QByteArray run = QByteArray(Long, 'a');
        QTest::newRow("just short enough") << run + "\n" + run << false;
        QTest::newRow("one byte too long") << "x\n" + run + "b" << true;
        QTest::newRow("long last line after many") << QByteArray("ab\n").repeated(1000) + run + "b" << true;
        // A lone CR ends a line just as LF does, and a CR LF pair is not counted in the line's
        // length.
        QTest::newRow("carriage returns end lines") << run + "\r" + run + "\r\n" + run << false;
        QTest::newRow("long between carriage returns") << run + "\r" + run + "bc\r" + run << true;
        QTest::newRow("a CR LF is not counted") << run + "\r\n" + run + "\r\n" << false;
    }

    void findsLongLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, hasLong);
        QCOMPARE(TLongLineView::HasLongLine(text.constData(), long(text.size())), hasLong);
    }

    void showsAWindowThatFollowsTheCaret()
    {
        // With 4 * Long bytes on one line, the start, the end and the middle each lie in a
        // different window.
        const QByteArray text = Run(4 * Long);
        QsciScintilla* editor = Open(Write("one.json", text));
        TLongLineView* view = TLongLineView::Of(editor);
        QVERIFY(view);
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapWord);
        QVERIFY(!Hidden(0));
        QVERIFY(!Hidden(TLongLineView::WindowBytes - 8));
        QVERIFY(Hidden(TLongLineView::WindowBytes + 8));
        QVERIFY(Hidden(text.size() - 1));

        // After a jump to the end, the window shifts there: the first byte becomes hidden and the
        // last one visible.
        Send(editor, Sci::SCI_DOCUMENTEND);
        Paint();
        QVERIFY(Hidden(0));
        QVERIFY(!Hidden(text.size() - 1));
        QVERIFY(CaretInView());

        // The status bar follows the caret through this signal.
        QSignalSpy moves(editor, &QsciScintilla::cursorPositionChanged);
        const long middle = long(text.size()) / 2;
        Send(editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(middle));
        Paint();
        // One move must raise exactly one cursorPositionChanged.
        QCOMPARE(moves.size(), 1);
        // The middle, 2 * Long, must lie inside the window, and the byte just before the window's
        // start must be hidden.
        QVERIFY(view->WindowStart() < middle && middle < view->WindowEnd());
        QVERIFY(Hidden(view->WindowStart() - 1));
        QVERIFY(!Hidden(view->WindowStart()));
        QVERIFY(Hidden(text.size() - 1));
        QVERIFY(CaretInView());
    }

    void turningTheHighlighterOffKeepsTheWindow()
    {
        // A lexer, even the null one, would restyle the whole line visible.
        const QByteArray text = Run(2 * Long);
        // With the view on, the Cpp highlighter is expected to run as a container lexer.
        QsciScintilla* editor = Open(Write("one.cpp", text), "Cpp");
        THighlighter* highlighter = TSyntaxModule::HighlighterOf(editor);
        QCOMPARE(Send(editor, Sci::SCI_GETLEXER), long(Sci::SCLEX_CONTAINER));
        for (const bool enabled : {false, true}) {
            highlighter->SetEnabled(enabled);
            Paint();
            QCOMPARE(Send(editor, Sci::SCI_GETLEXER), long(Sci::SCLEX_CONTAINER));
            QVERIFY(Hidden(text.size() - 1));
        }
        // Detaching the highlighter entirely must also leave the far end hidden.
        TSyntaxModule::Attach(editor, nullptr);
        Paint();
        QVERIFY(Hidden(text.size() - 1));
    }

    void shortLinesGetTheirSettingsBack()
    {
        QsciScintilla* editor = Open(Write("long.cpp", Run(2 * Long)), "Cpp");
        QVERIFY(TLongLineView::Of(editor));
        // Replacing the text with one short line removes the view and restores the C++ lexer, no
        // wrapping, a visible hidden style and keyword styling.
        FModule->SetText(QStringLiteral("int main() { return 0; }\n"));
        Paint();
        QVERIFY(!TLongLineView::Of(editor));
        QCOMPARE(Send(editor, Sci::SCI_GETLEXER), long(Sci::SCLEX_CPP));
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone);
        QVERIFY(Send(editor, Sci::SCI_STYLEGETVISIBLE, TLongLineView::HiddenStyle));
        QVERIFY(Send(editor, Sci::SCI_GETSTYLEAT, 0) != 0); // "int" is a keyword again
        QSignalSpy moves(editor, &QsciScintilla::cursorPositionChanged);
        Send(editor, Sci::SCI_GOTOPOS, 4UL);
        Paint();
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.at(0).at(1).toInt(), 4);
    }

    void savesByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ansi");
        QTest::newRow("one line") << Run(3 * Long) << false;
        QTest::newRow("long line among CR LF lines") << "first\r\n" + Run(3 * Long) + "\r\nlast\r\n" << false;
        QTest::newRow("CR lines") << Run(Long / 2) + "\r" + Run(2 * Long) + "\r" << false;
        // A run of 0xE9 bytes is not valid UTF-8, so this row expects the file to load as ANSI.
        QTest::newRow("ANSI") << QByteArray(3 * Long, '\xE9') + "\n\xFC" << true;
    }

    void savesByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ansi);
        QsciScintilla* editor = Open(Write("in.txt", bytes));
        QVERIFY(TLongLineView::Of(editor));
        QCOMPARE(FModule->Encoding(), ansi ? TEncodings::ANSI() : TEncodings::UTF8NoBOM());
        // Move about, type and take it back: none of it may reach the file.
        Send(editor, Sci::SCI_DOCUMENTEND);
        Paint();
        Send(editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(Long));
        // One byte inserted at Long and then undone must leave the document as it was loaded, so
        // the saved file equals the input.
        editor->SendScintilla(Sci::SCI_ADDTEXT, 1UL, "z");
        Paint();
        Send(editor, Sci::SCI_UNDO);
        Paint();
        const QString out = FDir.filePath("out.txt");
        QVERIFY(bool(FModule->SaveToFile(out)));
        QFile saved(out);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll() == bytes);
    }
};

TOVEL_TEST(TLongLineViewTest)
#include "LongLineViewTest.moc"
