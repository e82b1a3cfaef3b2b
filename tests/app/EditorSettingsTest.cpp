/*
 * Tests how TEditorSettings::ApplyEditorSettings carries the global TEditorConfig::Values onto a
 * QsciScintilla, mostly by reading the results back through raw Scintilla messages. The init slot
 * resets the values before each test. A test then changes them, and NewEditor or a second
 * ApplyEditorSettings call brings them into an editor. Gutter numbers are read back per line with
 * SCI_MARGINGETTEXT, the caret shape through TEditorCaret, and painting through images that
 * Rendered grabs right after a repaint. TrimTrailingSpaces is tested as a plain string function.
 */
#include "config/EditorConfig.h"
#include "syntax/EditorCaret.h"
#include "syntax/EditorGutter.h"
#include "syntax/EditorSettings.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QSet>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

using TConfigChange = std::function<void(TEditorConfig::TValues&)>;
// Registered so that lambdas editing the config can fill a data column of appliedSettings.
Q_DECLARE_METATYPE(TConfigChange)

namespace {
using Sci = QsciScintillaBase;

// Sends a message with integer arguments and returns Scintilla's result as a long, so queries
// compare directly with the expected long values.
long Send(const QsciScintilla& editor, unsigned int message, unsigned long wParam = 0, long lParam = 0)
{
    return editor.SendScintilla(message, wParam, lParam);
}

// The first call, with no buffer, returns the text length. The second call fills a buffer one byte
// longer, leaving room for the terminating zero that chop then drops. A line without margin text
// gives an empty array.
QByteArray MarginText(const QsciScintilla& editor, int line)
{
    QByteArray text(int(Send(editor, Sci::SCI_MARGINGETTEXT, line)) + 1, '\0');
    editor.SendScintilla(Sci::SCI_MARGINGETTEXT, static_cast<unsigned long>(line), static_cast<void*>(text.data()));
    text.chop(1);
    return text;
}

// Builds count lines numbered from 1 and joins them without a trailing break, so the editor holds
// exactly count lines; Lines(3) gives 1, 2 and 3 on three lines.
QString Lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines.join(u'\n');
}

// A shown editor with the current settings applied.
std::unique_ptr<QsciScintilla> NewEditor(const QString& text = QString())
{
    // A fixed size keeps the viewport, and with it the range of visible lines, the same from test
    // to test.
    auto editor = std::make_unique<QsciScintilla>();
    editor->resize(400, 300);
    editor->setText(text);
    // As documents start: no margins but the ones the settings make.
    for (int margin = 0; margin < 5; ++margin)
        editor->setMarginWidth(margin, 0);
    // Settings are applied before the window is shown, so its first paint already uses them.
    TEditorSettings::ApplyEditorSettings(editor.get());
    editor->show();
    // Returns null if the window is never exposed, so each caller checks the result with QVERIFY.
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

QImage Rendered(QsciScintilla& editor)
{
    // repaint paints at once, so the grabbed image shows the current settings rather than an
    // earlier frame.
    editor.viewport()->repaint();
    return editor.viewport()->grab().toImage();
}
} // namespace

class TEditorSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // TEditorConfig::Values is shared by all tests and edited in place, so each test starts from
    // the defaults and the last one leaves them behind.
    void init() { TEditorConfig::ResetToDefaults(); }
    void cleanupTestCase() { TEditorConfig::ResetToDefaults(); }

    void defaults()
    {
        auto editor = NewEditor(QStringLiteral("one\ntwo"));
        QVERIFY(editor);
        // Zeroed, so the font name read back into it is always terminated.
        char font[64] = {};
        editor->SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(Sci::STYLE_DEFAULT), static_cast<void*>(font));
        QCOMPARE(QString::fromUtf8(font), QString("Courier New"));
        QCOMPARE(Send(*editor, Sci::SCI_STYLEGETSIZE, Sci::STYLE_DEFAULT), 10L);
        // fontconfig stands a fixed-pitch face in for the configured name.
        QVERIFY(QFontInfo(QFont(QString::fromUtf8(font))).fixedPitch());
        editor->SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(Sci::STYLE_LINENUMBER), static_cast<void*>(font));
        QCOMPARE(QString::fromUtf8(font), QString("Courier New"));
        QCOMPARE(Send(*editor, Sci::SCI_STYLEGETSIZE, Sci::STYLE_LINENUMBER), 8L);

        QCOMPARE(editor->tabWidth(), 2);
        QCOMPARE(editor->edgeMode(), QsciScintilla::EdgeNone);
        QCOMPARE(MarginText(*editor, 0), QByteArray("1"));
        QCOMPARE(MarginText(*editor, 1), QByteArray("2"));
        QVERIFY(Send(*editor, Sci::SCI_GETMARGINWIDTHN, 0) > 0);
        QCOMPARE(TEditorGutter::Of(editor.get())->Settings().BorderStyle, int(TEditorGutter::BorderRight));

        // In insert mode Scintilla draws its own line caret, and TEditorCaret paints nothing over
        // it.
        QCOMPARE(Send(*editor, Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_LINE));
        QVERIFY(!TEditorCaret::Of(editor.get())->IsPainted());
        // Insert switches to overwrite mode. The default overwrite shape is a block, which
        // TEditorCaret paints while Scintilla's own caret becomes invisible, and QTRY waits for
        // that paint.
        QTest::keyClick(editor.get(), Qt::Key_Insert);
        QVERIFY(Send(*editor, Sci::SCI_GETOVERTYPE));
        QCOMPARE(TEditorCaret::Of(editor.get())->CurrentShape(), TEditorCaret::Block);
        QTRY_VERIFY(TEditorCaret::Of(editor.get())->IsPainted());
        QCOMPARE(Send(*editor, Sci::SCI_GETCARETSTYLE), long(Sci::CARETSTYLE_INVISIBLE));
    }

    void appliedSettings_data()
    {
        QTest::addColumn<TConfigChange>("change");
        QTest::addColumn<int>("message");
        // wParam goes along with the query: a style number for the style messages and 0 for the
        // others.
        QTest::addColumn<int>("wParam");
        QTest::addColumn<long>("expected");
        using V = TEditorConfig::TValues;
        QTest::newRow("tab width") << TConfigChange([](V& v) { v.TabWidth = 8; }) << int(Sci::SCI_GETTABWIDTH) << 0 << 8L;
        QTest::newRow("right edge column") << TConfigChange([](V& v) { v.RightEdge = 80; }) << int(Sci::SCI_GETEDGECOLUMN) << 0 << 80L;
        // Any column above zero also turns the edge line on.
        QTest::newRow("right edge shown") << TConfigChange([](V& v) { v.RightEdge = 80; }) << int(Sci::SCI_GETEDGEMODE) << 0 << long(Sci::EDGE_LINE);
        QTest::newRow("right edge colour") << TConfigChange([](V& v) { v.RightEdgeColor = 0x123456; }) << int(Sci::SCI_GETEDGECOLOUR) << 0 << 0x123456L;
        QTest::newRow("font size") << TConfigChange([](V& v) { v.FontSize = 14; }) << int(Sci::SCI_STYLEGETSIZE) << int(Sci::STYLE_DEFAULT) << 14L;
        QTest::newRow("no smoothing") << TConfigChange([](V& v) { v.FontSmoothing = 0; }) << int(Sci::SCI_GETFONTQUALITY) << 0 << long(Sci::SC_EFF_QUALITY_NON_ANTIALIASED);
        QTest::newRow("anti-aliased") << TConfigChange([](V& v) { v.FontSmoothing = 1; }) << int(Sci::SCI_GETFONTQUALITY) << 0 << long(Sci::SC_EFF_QUALITY_ANTIALIASED);
        QTest::newRow("sub-pixel") << TConfigChange([](V& v) { v.FontSmoothing = 2; }) << int(Sci::SCI_GETFONTQUALITY) << 0 << long(Sci::SC_EFF_QUALITY_LCD_OPTIMIZED);
        // A spacing of 5 is split into 3 pixels above the line and 2 below, with the odd pixel
        // going above.
        QTest::newRow("line spacing above") << TConfigChange([](V& v) { v.LineSpacing = 5; }) << int(Sci::SCI_GETEXTRAASCENT) << 0 << 3L;
        QTest::newRow("line spacing below") << TConfigChange([](V& v) { v.LineSpacing = 5; }) << int(Sci::SCI_GETEXTRADESCENT) << 0 << 2L;
        QTest::newRow("background") << TConfigChange([](V& v) { v.Background = 0x102030; }) << int(Sci::SCI_STYLEGETBACK) << int(Sci::STYLE_DEFAULT) << 0x102030L;
        QTest::newRow("foreground") << TConfigChange([](V& v) { v.Foreground = 0x405060; }) << int(Sci::SCI_STYLEGETFORE) << int(Sci::STYLE_DEFAULT) << 0x405060L;
        // Style 0 gets the foreground too, not only the default style.
        QTest::newRow("foreground of every style") << TConfigChange([](V& v) { v.Foreground = 0x405060; }) << int(Sci::SCI_STYLEGETFORE) << 0 << 0x405060L;
        QTest::newRow("active line") << TConfigChange([](V& v) { v.ActiveLine = 0x00FFEE; }) << int(Sci::SCI_GETCARETLINEBACK) << 0 << 0x00FFEEL;
        // The active line is shown even when nothing is changed from the defaults.
        QTest::newRow("active line shown") << TConfigChange([](V&) {}) << int(Sci::SCI_GETCARETLINEVISIBLE) << 0 << 1L;
        QTest::newRow("gutter foreground") << TConfigChange([](V& v) { v.GutterForeground = 0x0000FF; }) << int(Sci::SCI_STYLEGETFORE) << int(Sci::STYLE_LINENUMBER) << 0x0000FFL;
        QTest::newRow("gutter font size") << TConfigChange([](V& v) { v.GutterFontSize = 12; }) << int(Sci::SCI_STYLEGETSIZE) << int(Sci::STYLE_LINENUMBER) << 12L;
        // Hiding the gutter sets the width of margin 0 to zero.
        QTest::newRow("gutter hidden") << TConfigChange([](V& v) { v.GutterVisible = false; }) << int(Sci::SCI_GETMARGINWIDTHN) << 0 << 0L;
        QTest::newRow("block insert caret") << TConfigChange([](V& v) { v.InsertCaret = 3; }) << int(Sci::SCI_GETCARETSTYLE) << 0 << long(Sci::CARETSTYLE_BLOCK);
        // InsertCaret 2 is a caret that TEditorCaret paints, so Scintilla's own caret is made
        // invisible. An unknown code such as 9 falls back to the line caret.
        QTest::newRow("painted insert caret") << TConfigChange([](V& v) { v.InsertCaret = 2; }) << int(Sci::SCI_GETCARETSTYLE) << 0 << long(Sci::CARETSTYLE_INVISIBLE);
        QTest::newRow("unknown caret code") << TConfigChange([](V& v) { v.InsertCaret = 9; }) << int(Sci::SCI_GETCARETSTYLE) << 0 << long(Sci::CARETSTYLE_LINE);
        QTest::newRow("line selection") << TConfigChange([](V& v) { v.SelMode = 1; }) << int(Sci::SCI_GETSELECTIONMODE) << 0 << long(Sci::SC_SEL_LINES);
        QTest::newRow("column selection") << TConfigChange([](V& v) { v.SelMode = 2; }) << int(Sci::SCI_GETSELECTIONMODE) << 0 << long(Sci::SC_SEL_RECTANGLE);
        QTest::newRow("word wrap") << TConfigChange([](V& v) { v.Wordwrap = true; }) << int(Sci::SCI_GETWRAPMODE) << 0 << long(Sci::SC_WRAP_WORD);
        QTest::newRow("special chars: blanks") << TConfigChange([](V& v) { v.SpecialChars = true; }) << int(Sci::SCI_GETVIEWWS) << 0 << long(Sci::SCWS_VISIBLEALWAYS);
        QTest::newRow("special chars: line ends") << TConfigChange([](V& v) { v.SpecialChars = true; }) << int(Sci::SCI_GETVIEWEOL) << 0 << 1L;
        // With the defaults, Tab inserts spaces, as tabToSpaces shows; turning the option off lets
        // Scintilla use tab characters.
        QTest::newRow("tabs kept") << TConfigChange([](V& v) { v.TabToSpaces = false; }) << int(Sci::SCI_GETUSETABS) << 0 << 1L;
        QTest::newRow("no Alt switch while dragging") << TConfigChange([](V& v) { v.AltToColumn = false; }) << int(Sci::SCI_GETMOUSESELECTIONRECTANGULARSWITCH) << 0 << 0L;
    }

    void appliedSettings()
    {
        QFETCH(TConfigChange, change);
        QFETCH(int, message);
        QFETCH(int, wParam);
        QFETCH(long, expected);
        // Applied over an editor that already had the defaults, as the
        // options dialog does for open documents.
        auto editor = NewEditor(QStringLiteral("text"));
        QVERIFY(editor);
        // The change edits the global values, and a second apply carries it into the editor that
        // was built with the defaults.
        change(TEditorConfig::Values);
        TEditorSettings::ApplyEditorSettings(editor.get());
        QCOMPARE(Send(*editor, message, wParam), expected);
    }

    void rightEdgeColumnZeroHidesTheLine()
    {
        // The editor first shows the line at column 80, so the test can see a later column of 0
        // turn it off even with a colour set.
        TEditorConfig::Values.RightEdge = 80;
        auto editor = NewEditor();
        QVERIFY(editor);
        TEditorConfig::Values.RightEdge = 0;
        TEditorConfig::Values.RightEdgeColor = 0x0000FF;
        TEditorSettings::ApplyEditorSettings(editor.get());
        QCOMPARE(editor->edgeMode(), QsciScintilla::EdgeNone);
    }

    void gutterNumbers_data()
    {
        QTest::addColumn<bool>("leadingZeros");
        QTest::addColumn<bool>("zeroStart");
        QTest::addColumn<bool>("autosize");
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QStringList>("firstNumbers");
        QTest::newRow("plain") << false << false << true << 4 << 3 << QStringList{"1", "2", "3"};
        QTest::newRow("leading zeros") << true << false << true << 4 << 3 << QStringList{"0001", "0002", "0003"};
        QTest::newRow("zero start") << false << true << true << 4 << 3 << QStringList{"0", "1", "2"};
        QTest::newRow("both") << true << true << true << 3 << 3 << QStringList{"000", "001", "002"};
        // With autosize, 12345 lines need five digits, so the zeros widen past the configured two.
        // Without autosize, the next row keeps two digits.
        QTest::newRow("zeros widen with the line count") << true << false << true << 2 << 12345 << QStringList{"00001", "00002"};
        QTest::newRow("zeros keep the digit count without autosize") << true << false << false << 2 << 12345 << QStringList{"01", "02"};
        // A digit count of 0 is treated as 1, so one-digit numbers get no padding.
        QTest::newRow("a digit count below one reads as one") << true << false << false << 0 << 3 << QStringList{"1", "2"};
    }

    void gutterNumbers()
    {
        QFETCH(bool, leadingZeros);
        QFETCH(bool, zeroStart);
        QFETCH(bool, autosize);
        QFETCH(int, digitCount);
        QFETCH(int, lineCount);
        QFETCH(QStringList, firstNumbers);
        TEditorConfig::Values.GutterLeadingZeros = leadingZeros;
        TEditorConfig::Values.GutterZeroStart = zeroStart;
        TEditorConfig::Values.GutterAutosize = autosize;
        TEditorConfig::Values.GutterDigitCount = digitCount;
        auto editor = NewEditor(Lines(lineCount));
        QVERIFY(editor);
        // Only as many lines as firstNumbers lists are compared.
        for (int line = 0; line < firstNumbers.size(); ++line)
            QCOMPARE(MarginText(*editor, line), firstNumbers[line].toLatin1());
    }

    void gutterNumbersFollowTheVisibleLines()
    {
        auto editor = NewEditor(Lines(20000));
        QVERIFY(editor);
        QCOMPARE(MarginText(*editor, 0), QByteArray("1"));
        // Lines out of sight carry no text.
        QCOMPARE(MarginText(*editor, 10000), QByteArray());

        Send(*editor, Sci::SCI_SETFIRSTVISIBLELINE, 10000);
        editor->viewport()->repaint();
        QCOMPARE(MarginText(*editor, 10000), QByteArray("10001"));
        QCOMPARE(MarginText(*editor, 0), QByteArray());

        // Lines inserted above the view renumber what is shown.
        editor->insertAt(QStringLiteral("x\ny\n"), 0, 0);
        editor->viewport()->repaint();
        // Two lines were added above, so the first visible line is read back rather than assumed,
        // and its number must still be its index plus one.
        const int first = int(Send(*editor, Sci::SCI_GETFIRSTVISIBLELINE));
        QCOMPARE(MarginText(*editor, first), QByteArray::number(first + 1));
    }

    void gutterWidth()
    {
        // Ten lines need two digits and 123456 lines need six, so the large gutter is wider.
        auto small = NewEditor(Lines(10));
        auto large = NewEditor(Lines(123456));
        QVERIFY(small && large);
        const long smallWidth = Send(*small, Sci::SCI_GETMARGINWIDTHN, 0);
        QVERIFY(Send(*large, Sci::SCI_GETMARGINWIDTHN, 0) > smallWidth);

        // The width follows a document that grows past the reserved digits.
        small->append(QStringLiteral("\n") + Lines(100000));
        small->viewport()->repaint();
        QCOMPARE(Send(*small, Sci::SCI_GETMARGINWIDTHN, 0), Send(*large, Sci::SCI_GETMARGINWIDTHN, 0));

        // Without autosize, the width no longer follows the line count and equals the small
        // editor's width from before it grew.
        TEditorConfig::Values.GutterAutosize = false;
        TEditorSettings::ApplyEditorSettings(large.get());
        QCOMPARE(Send(*large, Sci::SCI_GETMARGINWIDTHN, 0), smallWidth);

        // A larger gutter font widens the margin even without autosize.
        TEditorConfig::Values.GutterFontSize = 16;
        TEditorSettings::ApplyEditorSettings(large.get());
        QVERIFY(Send(*large, Sci::SCI_GETMARGINWIDTHN, 0) > smallWidth);
    }

    void gutterPainting_data()
    {
        QTest::addColumn<int>("borderStyle");
        QTest::addColumn<int>("borderOffset"); // from the right edge; -1 none
        QTest::newRow("no border") << 0 << -1;
        // Style 1 puts the border two pixels in from the gutter's right edge, and style 2 puts it
        // on the last pixel.
        QTest::newRow("middle border") << 1 << 2;
        QTest::newRow("right border") << 2 << 1;
    }

    void gutterPainting()
    {
        QFETCH(int, borderStyle);
        QFETCH(int, borderOffset);
        TEditorConfig::Values.GutterBorderStyle = borderStyle;
        // In these colour values red sits in the lowest byte, as the colour names in the comments
        // show.
        TEditorConfig::Values.GutterBorder = 0x00FF00;        // green
        TEditorConfig::Values.GutterGradientStart = 0x0000FF; // red
        TEditorConfig::Values.GutterGradientEnd = 0xFF0000;   // blue
        auto editor = NewEditor(QStringLiteral("one"));
        QVERIFY(editor);
        const int width = int(Send(*editor, Sci::SCI_GETMARGINWIDTHN, 0));
        const QImage image = Rendered(*editor);
        // Five pixels above the bottom of the view lies below the only text line, so no number
        // covers the gradient there.
        const int y = image.height() - 5; // below the text
        // The left edge carries the gradient's start colour, red, and three pixels in from the
        // right the end colour, blue, shows.
        QVERIFY(QColor(image.pixel(0, y)).red() > 240);
        QVERIFY(QColor(image.pixel(0, y)).blue() < 30);
        QVERIFY(QColor(image.pixel(width - 3, y)).blue() > 200);
        // Only the pixel at the row's offset may be the border green; the other offset must not
        // be.
        for (int offset = 1; offset <= 2; ++offset) {
            const QColor color(image.pixel(width - offset, y));
            QCOMPARE(color == QColor(0, 255, 0), offset == borderOffset);
        }
        // The text area starts right after the gutter.
        QCOMPARE(QColor(image.pixel(width, y)), QColor(Qt::white));
    }

    void paintedCaret_data()
    {
        QTest::addColumn<int>("overwriteCaret");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<double>("heightShare"); // of the line height
        QTest::newRow("block") << 3 << true << 1.0;
        QTest::newRow("half block") << 2 << true << 0.5;
        // Code 0 is a vertical line painted at the full line height, and only code 1 leaves the
        // caret to Scintilla.
        QTest::newRow("vertical line") << 0 << true << 1.0;
        QTest::newRow("Scintilla's bar") << 1 << false << 0.0;
    }

    void paintedCaret()
    {
        QFETCH(int, overwriteCaret);
        QFETCH(bool, painted);
        QFETCH(double, heightShare);
        TEditorConfig::Values.OverwriteCaret = overwriteCaret;
        auto editor = NewEditor(QStringLiteral("abc"));
        QVERIFY(editor);
        Send(*editor, Sci::SCI_SETCARETPERIOD, 0); // no blinking in the picture
        // The caret is only shown with focus, so QTRY waits for the window system to grant it.
        editor->activateWindow();
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor.get(), Qt::Key_Insert);
        TEditorCaret* caret = TEditorCaret::Of(editor.get());
        QTRY_COMPARE(caret->IsPainted(), painted);
        if (!painted)
            return;
        QCOMPARE(caret->CaretRects().size(), 1);
        // The caret rectangles are relative to the caret widget, so shifting them by its position
        // gives viewport coordinates, the same as the grabbed image.
        const QRect rect = caret->CaretRects().first().translated(caret->pos());
        const int lineHeight = int(Send(*editor, Sci::SCI_TEXTHEIGHT, 0));
        QCOMPARE(rect.height(), int(lineHeight * heightShare));
        // The caret sits on the first line and ends on its bottom pixel, so a half block,
        // int(lineHeight * 0.5) high, covers only the lower half.
        QCOMPARE(rect.bottom() + 1, lineHeight);
        // The caret inverts what is under it: the white cell turns dark.
        const QImage image = Rendered(*editor);
        QVERIFY(qGray(image.pixel(rect.left(), rect.bottom())) < 60);
        // Three pixels right of the caret the cell is still light, so the dark pixel comes from
        // the caret and not from the text.
        QVERIFY(qGray(image.pixel(rect.right() + 3, rect.bottom())) > 200);
    }

    void fontSmoothingRendering()
    {
        // Each call builds an editor with the given smoothing and counts the distinct colours in
        // its picture. Size 16 gives more glyph edges for anti-aliasing to shade.
        const auto colours = [](int smoothing) {
            TEditorConfig::Values.FontSmoothing = smoothing;
            TEditorConfig::Values.FontSize = 16;
            auto editor = NewEditor(QStringLiteral("MWgq@%"));
            QSet<QRgb> seen;
            const QImage image = Rendered(*editor);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    seen.insert(image.pixel(x, y));
            return seen.size();
        };
        // Text, background, active line, caret, gutter and its numbers.
        QVERIFY(colours(0) < 12);
        // Anti-aliased edges add many intermediate shades, so the count rises far above the few
        // fixed colours.
        QVERIFY(colours(1) > 40);
    }

    void groupUndo_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("afterUndo");
        QTest::newRow("grouped") << true << "";
        QTest::newRow("one step per key") << false << "ab";
    }

    void groupUndo()
    {
        QFETCH(bool, group);
        QFETCH(QString, afterUndo);
        TEditorConfig::Values.GroupUndo = group;
        auto editor = NewEditor();
        QVERIFY(editor);
        // Three characters are typed in a row. When grouped, one undo removes all of them;
        // otherwise it removes only the last, leaving ab.
        QTest::keyClicks(editor.get(), "abc");
        QCOMPARE(editor->text(), QString("abc"));
        editor->undo();
        QCOMPARE(editor->text(), afterUndo);
    }

    void autoIndent_data()
    {
        QTest::addColumn<bool>("autoIndent");
        QTest::addColumn<QString>("result");
        QTest::newRow("on") << true << "  a\n  b";
        QTest::newRow("off") << false << "  a\nb";
    }

    void autoIndent()
    {
        QFETCH(bool, autoIndent);
        QFETCH(QString, result);
        TEditorConfig::Values.AutoIndent = autoIndent;
        auto editor = NewEditor();
        QVERIFY(editor);
        editor->setEolMode(QsciScintilla::EolUnix);
        QTest::keyClicks(editor.get(), "  a");
        // With auto-indent, the new line copies the two leading spaces of the line above.
        QTest::keyClick(editor.get(), Qt::Key_Return);
        QTest::keyClicks(editor.get(), "b");
        QCOMPARE(editor->text(), result);
    }

    void tabToSpaces()
    {
        TEditorConfig::Values.TabWidth = 4;
        auto editor = NewEditor();
        QVERIFY(editor);
        // With spaces instead of tabs, Tab inserts tab-width spaces, four here.
        QTest::keyClick(editor.get(), Qt::Key_Tab);
        QCOMPARE(editor->text(), QString("    "));
    }

    void mouseSelection_data()
    {
        QTest::addColumn<bool>("altToColumn");
        QTest::addColumn<int>("selMode");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("rectangular");
        QTest::newRow("Alt drag makes a column") << true << 0 << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("Alt drag without the option") << false << 0 << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("plain drag") << true << 0 << Qt::KeyboardModifiers() << false;
        // SelMode 2 makes a plain drag rectangular, with no Alt and the option off.
        QTest::newRow("plain drag in column mode") << false << 2 << Qt::KeyboardModifiers() << true;
        // Ctrl does not switch the drag to column selection.
        QTest::newRow("Ctrl drag is no column drag") << true << 0 << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }

    void mouseSelection()
    {
        QFETCH(bool, altToColumn);
        QFETCH(int, selMode);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, rectangular);
        TEditorConfig::Values.AltToColumn = altToColumn;
        TEditorConfig::Values.SelMode = selMode;
        auto editor = NewEditor(QStringLiteral("abcdef\nabcdef\nabcdef"));
        QVERIFY(editor);
        QWidget* viewport = editor->viewport();
        const auto point = [&](long position) {
            return QPoint(int(Send(*editor, Sci::SCI_POINTXFROMPOSITION, 0, position)) + 1,
                          int(Send(*editor, Sci::SCI_POINTYFROMPOSITION, 0, position)) + 2);
        };
        QTest::mousePress(viewport, Qt::LeftButton, modifiers, point(1));
        // QTest::mouseMove() would drop the modifiers.
        QMouseEvent move(QEvent::MouseMove, point(18), viewport->mapToGlobal(point(18)), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, point(18));
        // The drag must have made a selection, and the row says whether it is rectangular.
        QVERIFY(!Send(*editor, Sci::SCI_GETSELECTIONEMPTY));
        QCOMPARE(bool(Send(*editor, Sci::SCI_SELECTIONISRECTANGLE)), rectangular);
    }

    void dragDropEdit_data()
    {
        QTest::addColumn<bool>("dragDrop");
        QTest::addColumn<bool>("keepsSelection");
        QTest::newRow("a press in the selection may start a drag") << true << true;
        QTest::newRow("a press in the selection starts anew") << false << false;
    }

    void dragDropEdit()
    {
        QFETCH(bool, dragDrop);
        QFETCH(bool, keepsSelection);
        TEditorConfig::Values.DragDropEdit = dragDrop;
        auto editor = NewEditor(QStringLiteral("abcdef"));
        QVERIFY(editor);
        editor->setSelection(0, 0, 0, 6);
        // A point inside the selected word, at position 3.
        const QPoint inside(int(Send(*editor, Sci::SCI_POINTXFROMPOSITION, 0, 3)),
                            int(Send(*editor, Sci::SCI_POINTYFROMPOSITION, 0, 3)) + 2);
        QTest::mousePress(editor->viewport(), Qt::LeftButton, {}, inside);
        // With drag-and-drop on, the press may start a drag and keeps the selection. With it off,
        // the press places the caret and the selection is gone.
        QCOMPARE(editor->hasSelectedText(), keepsSelection);
        // The release ends the gesture begun by the press above.
        QTest::mouseRelease(editor->viewport(), Qt::LeftButton, {}, inside);
    }

    void trimTrailingSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << " \t " << "";
        // Blanks before LF, CRLF and CR are removed, while the breaks themselves stay as they
        // were.
        QTest::newRow("every line break kind") << "a \nb\t\r\nc  \rd " << "a\nb\r\nc\rd";
        QTest::newRow("blank lines stay") << "\n  \n" << "\n\n";
        QTest::newRow("inner and leading blanks stay") << "  a  b" << "  a  b";
        // Only spaces and tabs count as trailing blanks, so a trailing no-break space stays.
        QTest::newRow("other white space stays") << QString("a\u00A0") << QString("a\u00A0");
    }

    void trimTrailingSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TEditorSettings::TrimTrailingSpaces(text), trimmed);
    }

    void trimOnSaveFollowsTheSetting()
    {
        QsciScintilla editor;
        // An editor never given the settings does not trim. Applying them sets the flag on that
        // editor in both directions, following TrimSpaces.
        QVERIFY(!TEditorSettings::TrimsTrailingSpaces(&editor));
        TEditorConfig::Values.TrimSpaces = true;
        TEditorSettings::ApplyEditorSettings(&editor);
        QVERIFY(TEditorSettings::TrimsTrailingSpaces(&editor));
        TEditorConfig::Values.TrimSpaces = false;
        TEditorSettings::ApplyEditorSettings(&editor);
        QVERIFY(!TEditorSettings::TrimsTrailingSpaces(&editor));
    }
};

TOVEL_TEST(TEditorSettingsTest)
#include "EditorSettingsTest.moc"
