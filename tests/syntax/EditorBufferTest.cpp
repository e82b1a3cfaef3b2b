/*
 * Checks TEditorBuffer against a real QsciScintilla editor. Each test loads bytes through
 * NewEditor, wraps the editor in a buffer, and compares what the buffer reports with the loaded
 * text, with Scintilla's own state, or with a second editor built from scratch. Some edits go
 * straight through SendScintilla, behind the buffer's back, so the buffer's views must follow
 * whatever the editor holds. A selection set through one temporary buffer is read back through
 * another, so selections, markers, styles and undo steps are all held by the editor itself.
 */
#include "config/EditorConfig.h"
#include "syntax/EditorBuffer.h"
#include "syntax/EditorSettings.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QTest>

#include <memory>

namespace {
using Sci = QsciScintillaBase;
using TRange = TEditorBuffer::TRange;
using TSelection = TEditorBuffer::TSelection;
using TSelectionMode = TEditorBuffer::TSelectionMode;
using TStyleRun = TEditorBuffer::TStyleRun;
using TStyleRuns = QList<TStyleRun>;

// Three lines of 11, 12 and 11 bytes, 34 in all; the lines start at 0, 11 and 23, which the
// selection and caret numbers below rely on.
const QByteArray Lines = "first line\nsecond line\nthird line\n";

// An editor holding `text`, loaded as a file is.
std::unique_ptr<QsciScintilla> NewEditor(const QByteArray& text)
{
    auto editor = std::make_unique<QsciScintilla>();
    editor->setUtf8(true);
    // The loader is given the full size before any bytes arrive. Five-byte pieces can split a
    // multi-byte UTF-8 sequence across two Append calls, and the last piece may be shorter: the 34
    // bytes of Lines load as six pieces of 5 and one of 4. A freshly loaded editor is expected to
    // be unmodified and to have no undo step.
    TEditorBuffer::TLoading loading(editor.get(), long(text.size()));
    // In pieces, as a file is read.
    for (qsizetype at = 0; at < text.size(); at += 5)
        loading.Append(QByteArrayView(text).sliced(at, std::min<qsizetype>(5, text.size() - at)));
    return editor;
}

// Scintilla's own styles of `range`, a byte at a time.
TStyleRuns StylesByByte(const QsciScintilla& editor, TRange range)
{
    TStyleRuns runs;
    // One SCI_GETSTYLEAT per byte; the last run grows while the style repeats. Styles 1, 1, 2 from
    // position 4 give (4, 2, style 1) and (6, 1, style 2), and an empty range gives no runs. This
    // slow, plain reading is what TEditorBuffer::StyleRuns is compared with.
    for (long at = range.Start; at < range.End; ++at) {
        const int style = int(editor.SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(at)));
        if (!runs.isEmpty() && runs.back().Style == style)
            ++runs.back().Length;
        else
            runs.append({at, 1, style});
    }
    return runs;
}
} // namespace

// Registering these types lets them serve as typed columns in the data tables and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(TEditorBuffer::TRange)
Q_DECLARE_METATYPE(TEditorBuffer::TSelection)
Q_DECLARE_METATYPE(TEditorBuffer::TStyleRun)

namespace QTest {
// QCOMPARE prints a failed value through these specializations, and QTest frees the returned
// string with delete[], which is why each one returns a qstrdup copy.
template <>
char* toString(const TEditorBuffer::TStyleRun& run)
{
    return qstrdup(QString::asprintf("(%ld, %ld, style %d)", run.Start, run.Length, run.Style).toUtf8().constData());
}
template <>
char* toString(const TEditorBuffer::TSelection& selection)
{
    const QString text =
        QString::asprintf("anchor %ld caret %ld mode %d", selection.Anchor, selection.Caret, int(selection.Mode));
    return qstrdup(text.toUtf8().constData());
}
template <>
char* toString(const TEditorBuffer::TRange& range)
{
    // Ranges print half-open, because End is one past the last byte, as in every range the tests
    // build.
    return qstrdup(QString::asprintf("[%ld, %ld)", range.Start, range.End).toUtf8().constData());
}
} // namespace QTest

class TEditorBufferTest : public QObject
{
    Q_OBJECT

private slots:
    // The character count differs from the byte count only where multi-byte UTF-8 sequences occur.
    // The row with null bytes counts each of its 11 bytes as one character, so the CR and LF of a
    // CRLF pair count separately and a null byte counts like any other.
    void byteViewIsTheText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<long>("characters");
        QTest::newRow("empty") << QByteArray() << 0l;
        QTest::newRow("ASCII lines") << Lines << long(Lines.size());
        QTest::newRow("two to four bytes a character")
            << QByteArray("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 na\xC3\xAFve.") << 16l;
        QTest::newRow("null bytes and every line break")
            << QByteArray("a\0b\r\nc\rd\n\0", 11) << 11l;
        // Long enough for the count's eight-byte steps, with a remainder.
        QTest::newRow("many characters of three bytes") << QByteArray("\xE2\x82\xAC").repeated(1001) << 1001l;
    }

    void byteViewIsTheText()
    {
        QFETCH(QByteArray, text);
        QFETCH(long, characters);
        auto editor = NewEditor(text);
        TEditorBuffer buffer(editor.get());
        // Loading must leave neither a modified flag nor an undo step behind.
        QVERIFY(!editor->isModified());
        QVERIFY(!editor->isUndoAvailable());
        QCOMPARE(buffer.Length(), long(text.size()));
        QCOMPARE(buffer.Text().toByteArray(), text);
        QCOMPARE(buffer.CharacterCount({0, buffer.Length()}), characters);

        // Typing in the middle splits Scintilla's buffer; both views join it.
        const long middle = long(text.size() / 2);
        // The bar is inserted through Scintilla, not through the buffer. For Lines, middle is 17
        // and the text becomes "second| line". For the empty row, middle is 0, so edited is just
        // "|" and the Bytes view that starts at 1 is empty.
        editor->SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(middle), "|");
        const QByteArray edited = text.left(middle) + "|" + text.mid(middle);
        // The view begins one byte in and still spans the point where Scintilla's storage was
        // split.
        QCOMPARE(buffer.Bytes({1, buffer.Length()}).toByteArray(), edited.mid(1));
        QCOMPARE(buffer.Text().toByteArray(), edited);
        // Each byte is also read back alone, null bytes included, across the whole edited text.
        for (long at = 0; at < buffer.Length(); ++at)
            QCOMPARE(buffer.ByteAt(at), edited.at(at));
    }

    void linesAreFoundByBytes()
    {
        auto editor = NewEditor("one\r\ntw\xC3\xB6\nthree");
        const TEditorBuffer buffer(editor.get());
        QCOMPARE(buffer.LineCount(), 3l);
        QCOMPARE(buffer.LineOf(6), 1l);
        QCOMPARE(buffer.LineStart(1), 5l);
        QCOMPARE(buffer.LineEnd(1), 9l);
        QCOMPARE(buffer.LineLength(1), 5l);
        QCOMPARE(buffer.LineLength(2), 5l);
        QCOMPARE(buffer.PositionAfter(7), 9l); // past both bytes of "ö"
        // From 5 up to 10, the bytes t, w, the two-byte character and the line feed make 4
        // characters out of 5 bytes.
        QCOMPARE(buffer.CharacterCount({5, 10}), 4l);
    }

    // What Scintilla makes of a selection is what comes back, and comes back
    // as it was when set again, as a session does.
    void selectionsComeBackAsSet_data()
    {
        // selection is what is set and made is what Scintilla holds afterwards; the two differ
        // only where Scintilla adjusts the selection.
        QTest::addColumn<TSelection>("selection");
        QTest::addColumn<TSelection>("made");
        const auto stream = TSelectionMode::Stream;
        QTest::newRow("stream") << TSelection{3, 14, stream} << TSelection{3, 14, stream};
        QTest::newRow("stream backwards") << TSelection{14, 3, stream} << TSelection{14, 3, stream};
        QTest::newRow("empty") << TSelection{5, 5, stream} << TSelection{5, 5, stream};
        // Scintilla widens it to the lines' text.
        QTest::newRow("lines") << TSelection{3, 14, TSelectionMode::Lines} << TSelection{0, 22, TSelectionMode::Lines};
        QTest::newRow("rectangle backwards")
            << TSelection{16, 2, TSelectionMode::Rectangle} << TSelection{16, 2, TSelectionMode::Rectangle};
    }

    void selectionsComeBackAsSet()
    {
        QFETCH(TSelection, selection);
        QFETCH(TSelection, made);
        auto editor = NewEditor(Lines);
        TEditorBuffer buffer(editor.get());
        buffer.Select(selection);
        QCOMPARE(buffer.Selection(), made);
        QCOMPARE(buffer.Caret(), made.Caret);
        QCOMPARE(buffer.SelectionCount(), 1);
        // SelectedRange is ordered whatever the direction, so the backwards row reads back as [3,
        // 14) while its caret stays 3.
        const TRange range{std::min(made.Anchor, made.Caret), std::max(made.Anchor, made.Caret)};
        QCOMPARE(buffer.SelectedRange(0), range);
        QCOMPARE(buffer.SelectionCaret(0), made.Caret);

        auto restored = NewEditor(Lines);
        // Each TEditorBuffer here is a temporary, so the selection read back can only come from
        // the editor. Setting made again must return made unchanged, so a widened lines selection
        // is not widened a second time.
        TEditorBuffer(restored.get()).Select(made);
        QCOMPARE(TEditorBuffer(restored.get()).Selection(), made);

        // A stream selection after another mode is a stream again.
        buffer.Select({1, 2, TSelectionMode::Stream});
        QCOMPARE(buffer.Selection(), (TSelection{1, 2, TSelectionMode::Stream}));
        // SetEmptySelection puts anchor and caret on one position and returns the mode to stream.
        buffer.SetEmptySelection(4);
        QCOMPARE(buffer.Selection(), (TSelection{4, 4, TSelectionMode::Stream}));
    }

    void everySelectionIsSeen()
    {
        auto editor = NewEditor(Lines);
        TEditorBuffer buffer(editor.get());
        buffer.Select({3, 1, TSelectionMode::Stream});
        // SCI_ADDSELECTION takes the caret first and then the anchor, and it makes the added
        // selection the main one. That is why Caret follows selection 1 and reads 20, not 1.
        editor->SendScintilla(Sci::SCI_ADDSELECTION, 20ul, 13l);
        QCOMPARE(buffer.SelectionCount(), 2);
        // Each selection is ordered on its own: the first, set from 3 back to 1, reads as [1, 3)
        // with its caret at 1.
        QCOMPARE(buffer.SelectedRange(0), (TRange{1, 3}));
        QCOMPARE(buffer.SelectedRange(1), (TRange{13, 20}));
        QCOMPARE(buffer.SelectionCaret(0), 1l);
        QCOMPARE(buffer.SelectionCaret(1), 20l);
        QCOMPARE(buffer.Caret(), 20l);
    }

    // A selection set in a mode goes on with caret moves, as a session left
    // it; a mode switched to alone lasts until the caret moves.
    void plainMovesExtendOnlyASelectionSet()
    {
        auto editor = NewEditor(Lines);
        TEditorBuffer buffer(editor.get());
        buffer.SetEmptySelection(0);
        // Only the mode changes here; no selection is set together with it.
        buffer.SetSelectionMode(TSelectionMode::Rectangle);
        QCOMPARE(buffer.Selection(), (TSelection{0, 0, TSelectionMode::Rectangle}));
        editor->SendScintilla(Sci::SCI_LINEDOWN);
        QCOMPARE(buffer.Selection(), (TSelection{11, 11, TSelectionMode::Stream}));

        // Set with its mode through Select, the rectangle instead grows to anchor 0, caret 11 on
        // the same move.
        buffer.Select({0, 0, TSelectionMode::Rectangle});
        editor->SendScintilla(Sci::SCI_LINEDOWN);
        QCOMPARE(buffer.Selection(), (TSelection{0, 11, TSelectionMode::Rectangle}));
    }

    void markersAreSetFoundAndCleared()
    {
        // Six lines; markers 2 and 5 are defined, and 7 is not.
        auto editor = NewEditor(Lines + Lines);
        for (int marker : {2, 5})
            editor->markerDefine(QsciScintilla::Circle, marker);
        TEditorBuffer buffer(editor.get());
        buffer.AddMarker(1, 2);
        buffer.AddMarker(4, 2);
        buffer.AddMarker(4, 5);
        buffer.AddMarker(2, 7); // never defined
        QCOMPARE(buffer.NextMarker(0, 2), 1l);
        QCOMPARE(buffer.NextMarker(1, 2), 1l);
        QCOMPARE(buffer.NextMarker(2, 2), 4l);
        QCOMPARE(buffer.NextMarker(5, 2), -1l);
        QCOMPARE(buffer.NextMarker(0, 5), 4l);
        QCOMPARE(buffer.NextMarker(0, 7), -1l);
        QCOMPARE(editor->markersAtLine(4), (1u << 2) | (1u << 5));

        buffer.ClearMarker(2);
        QCOMPARE(buffer.NextMarker(0, 2), -1l);
        QCOMPARE(buffer.NextMarker(0, 5), 4l);
        QCOMPARE(editor->markersAtLine(1), 0u);
    }

    void styleRunsOfSetStyles_data()
    {
        QTest::addColumn<TRange>("range");
        QTest::addColumn<TStyleRuns>("runs");
        // "aaabbbbcccddd": styles 1, 2, 1, then 3 up to the end.
        QTest::newRow("all") << TRange{0, 13} << TStyleRuns{{0, 3, 1}, {3, 4, 2}, {7, 3, 1}, {10, 3, 3}};
        // Runs that the range cuts are clipped: [2, 8) keeps one byte of the first run and one of
        // the third.
        QTest::newRow("cut into runs") << TRange{2, 8} << TStyleRuns{{2, 1, 1}, {3, 4, 2}, {7, 1, 1}};
        QTest::newRow("inside one run") << TRange{4, 6} << TStyleRuns{{4, 2, 2}};
        // A range that reaches past the text stops at its end, 13.
        QTest::newRow("past the end") << TRange{11, 40} << TStyleRuns{{11, 2, 3}};
        QTest::newRow("empty") << TRange{5, 5} << TStyleRuns{};
    }

    void styleRunsOfSetStyles()
    {
        QFETCH(TRange, range);
        QFETCH(TStyleRuns, runs);
        auto editor = NewEditor("aaabbbbcccddd");
        TEditorBuffer buffer(editor.get());
        // Styles are set by hand after StyleByProgram, from 0 with lengths 3, 4, 3 and 3, which
        // add up to all 13 bytes, so EndStyled must be 13.
        buffer.StyleByProgram();
        buffer.StartStyling(0);
        buffer.SetStyling(3, 1);
        buffer.SetStyling(4, 2);
        buffer.SetStyling(3, 1);
        buffer.SetStyling(3, 3);
        QCOMPARE(buffer.EndStyled(), 13l);
        QCOMPARE(buffer.StyleRuns(range), runs);
    }

    void styleRunsSpanLargeRanges()
    {
        // Styles are read in pieces; a run must not break where they meet.
        const long size = 300 * 1024;
        // 307200 bytes; every byte but the last gets style 4, and the last gets style 5.
        auto editor = NewEditor(QByteArray(size, 'x'));
        TEditorBuffer buffer(editor.get());
        buffer.StyleByProgram();
        buffer.StartStyling(0);
        buffer.SetStyling(size - 1, 4);
        buffer.SetStyling(1, 5);
        // Read from 1, the first run is size - 2 bytes long and the one-byte run of style 5 sits
        // at size - 1.
        QCOMPARE(buffer.StyleRuns({1, size}), (TStyleRuns{{1, size - 2, 4}, {size - 1, 1, 5}}));
    }

    // A lexer styles lazily; the runs of a range are styled first, from where
    // styling stopped, so a comment begun before the range is still one.
    void styleRunsOfALexerAreStyledFirst_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("Scintilla's") << "Cpp";
        QTest::newRow("ours") << "Modelica";
    }

    void styleRunsOfALexerAreStyledFirst()
    {
        QFETCH(QString, component);
        const QByteArray text = "x = 1;\n/* a\nlong\ncomment */ y = 2;\n";
        const TRange range{12, long(text.size())};
        TSyntaxModule syntax;
        auto reference = NewEditor(text);
        TSyntaxModule::Attach(reference.get(), syntax.Highlighter(component));
        // The reference editor is styled in full, so its styles over the range are the expected
        // answer.
        reference->SendScintilla(Sci::SCI_COLOURISE, 0ul, -1l);
        const TStyleRuns expected = StylesByByte(*reference, range);
        // More than two runs ensures the range mixes styles, so a match is not trivial.
        QVERIFY(expected.size() > 2);

        auto editor = NewEditor(text);
        TSyntaxModule::Attach(editor.get(), syntax.Highlighter(component));
        TEditorBuffer buffer(editor.get());
        // EndStyled of 0 shows that the runs read next are styled by StyleRuns itself and not
        // earlier.
        QCOMPARE(buffer.EndStyled(), 0l);
        QCOMPARE(buffer.StyleRuns(range), expected);
        TSyntaxModule::Attach(reference.get(), nullptr);
        TSyntaxModule::Attach(editor.get(), nullptr);
    }

    void replacingTheTextIsOneUndoStep_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("everyChangeAStep");
        QTest::newRow("lines") << Lines << QByteArray("one\ntwo\n") << false;
        QTest::newRow("null bytes, CR, broken UTF-8")
            << QByteArray("caf\xC3\xA9") << QByteArray("\0a\r\rb\xC3\0\xFF\r\n", 10) << false;
        QTest::newRow("to nothing") << Lines << QByteArray() << false;
        QTest::newRow("from nothing") << QByteArray() << Lines << false;
        QTest::newRow("each change its own step") << Lines << QByteArray("one\ntwo\n") << true;
    }

    void replacingTheTextIsOneUndoStep()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, everyChangeAStep);
        auto editor = NewEditor(before);
        // GroupUndo is switched off only while ApplyEditorSettings reads it, then restored at
        // once, so the shared configuration stays as it was for the other tests.
        const bool groupUndo = TEditorConfig::Values.GroupUndo;
        if (everyChangeAStep) {
            TEditorConfig::Values.GroupUndo = false;
            TEditorSettings::ApplyEditorSettings(editor.get());
            TEditorConfig::Values.GroupUndo = groupUndo;
        }
        TEditorBuffer buffer(editor.get());
        // A selection is set first; the replacement must still cover the whole text and not only
        // what is selected.
        buffer.Select({1, 2, TSelectionMode::Stream});
        buffer.ReplaceText(after);
        QCOMPARE(buffer.Text().toByteArray(), after);
        QVERIFY(editor->isModified());

        // A single undo must restore before exactly and leave nothing earlier to undo. So the
        // whole replacement is one step, even when each change would be a step of its own, and the
        // loaded text is not undoable.
        editor->undo();
        QCOMPARE(buffer.Text().toByteArray(), before);
        QVERIFY(!editor->isUndoAvailable());
        // Undo also returns to the save point that loading left, so the editor is unmodified
        // again.
        QVERIFY(!editor->isModified());
        editor->redo();
        QCOMPARE(buffer.Text().toByteArray(), after);
    }
};

TOVEL_TEST(TEditorBufferTest)
#include "EditorBufferTest.moc"
