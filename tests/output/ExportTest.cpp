/*
 * Tests the HTML, RTF, TeX and PDF exporters in two ways: called directly on a styled text, and
 * through the editor's export actions. Direct tests build a TStyledText with TwoStyleText and
 * check the exact escaped bytes. Action tests start a TEditorFixture, answer the save dialog in
 * advance, call UpdateActions and then trigger an action. They then read the written file back.
 * HTML pages are parsed with ParsePage to compare text and per-character classes, and PDFs are
 * read with TPdfText. A TOpenedUrls is created before each action export, so a request to open the
 * result is recorded rather than sent to the desktop.
 */
#include "app/ActionList.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "output/ExportCommands.h"
#include "output/ExporterUtils.h"
#include "output/HtmlExporter.h"
#include "output/PdfExporter.h"
#include "output/RtfExporter.h"
#include "output/StyledText.h"
#include "output/TexExporter.h"
#include "syntax/EditorBuffer.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/output/FakeBrowserView.h"
#include "tests/output/PdfText.h"

#include <Qsci/qsciscintilla.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// Records what the program asks the desktop to open instead of opening it.
class TOpenedUrls : public QObject
{
    Q_OBJECT

public:
    // While this object lives, QDesktopServices::openUrl on any file URL calls Open instead of the
    // system handler. The destructor unregisters it so later tests are not affected.
    TOpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~TOpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The requested URLs, in the order they were asked for.
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& url) { Urls.append(url); }
};

// Gives an empty array when the file cannot be opened, so a missing export fails the caller's
// startsWith check instead of aborting.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the pre element of an exported page, as a parser reads it, and
// the style class each character shows in.
struct TParsedPage
{
    // All character data inside pre elements, joined, with entities already decoded by the reader.
    QString Text;
    // One entry per UTF-16 unit of Text, so an index into Text is also an index here; an emoji
    // such as 😀 takes two entries.
    QList<QString> Classes;
    // Text found inside style elements.
    QString Css;
    // False when the reader stopped on malformed markup or an early end.
    bool WellFormed = false;
};

// Reads the page as XML, so an export that is not well-formed fails through WellFormed. spanClass
// holds the class of the most recently opened span and is emptied when any span ends, so text
// after a closing span counts as classless until the next span opens.
TParsedPage ParsePage(const QByteArray& html)
{
    TParsedPage page;
    QXmlStreamReader reader(html);
    bool inPre = false;
    bool inStyle = false;
    QString spanClass;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // Uses |= so a nested start tag of another kind does not reset the flag; only the
            // matching end tag clears it.
            inPre |= reader.name() == u"pre";
            inStyle |= reader.name() == u"style";
            if (reader.name() == u"span")
                spanClass = reader.attributes().value(QStringLiteral("class")).toString();
        } else if (reader.isEndElement()) {
            if (reader.name() == u"pre")
                inPre = false;
            if (reader.name() == u"style")
                inStyle = false;
            if (reader.name() == u"span")
                spanClass.clear();
        } else if (reader.isCharacters()) {
            if (inStyle)
                page.Css += reader.text();
            if (inPre) {
                page.Text += reader.text();
                // Appends the current class once per UTF-16 unit, which keeps Classes the same
                // length as Text.
                for (qsizetype i = 0; i < reader.text().size(); ++i)
                    page.Classes.append(spanClass);
            }
        }
    }
    // Taken after the loop, so an error anywhere in the page marks the whole page as not
    // well-formed.
    page.WellFormed = !reader.hasError();
    return page;
}

// A text in two looks: the default one and a bold red style 5.
TStyledText TwoStyleText(const QList<std::pair<QByteArray, int>>& pieces)
{
    // Registers the base look under DefaultStyle and style 0, and the red look under style 5. The
    // pieces are then laid end to end as runs.
    TStyledText text;
    TStyledText::TStyleLook base;
    base.Foreground = Qt::black;
    base.Background = Qt::white;
    base.Font = "Courier New";
    base.PointSize = 10;
    TStyledText::TStyleLook red = base;
    red.Foreground = QColor(255, 0, 0);
    red.Bold = true;
    text.Looks.insert(TEditorBuffer::DefaultStyle, base);
    text.Looks.insert(0, base);
    text.Looks.insert(5, red);
    for (const auto& [bytes, style] : pieces) {
        // Runs count bytes, not characters: for pieces {"ab",0},{"\xC3\xA9",5} the runs are
        // {0,2,0} and {2,2,5}.
        text.Runs.append({long(text.Text.size()), long(bytes.size()), style});
        text.Text += bytes;
    }
    // A tab width of 4 applies unless a test sets its own, as the tab-stop test does.
    text.TabWidth = 4;
    return text;
}

// Folds CR LF pairs into LF, so the comparison passes whichever line ending the page carries.
QString Normalized(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

class TExportTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover markup characters, text beyond ASCII including a surrogate pair, mixed line
    // endings and tabs, and text that looks like entities, a CDATA end or a comment. All of it
    // must come back as literal characters.
    void htmlKeepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << QStringLiteral("<b>&amp;</b> \"quoted\" 'single' a<b && c>d");
        QTest::newRow("not ASCII") << QStringLiteral("Ñandú € 日本語 😀");
        QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\n\nthree\t tabbed\n");
        QTest::newRow("entity-like") << QStringLiteral("&lt; &#60; &nbsp; ]]> <!-- -->");
    }

    // Round trip: the editor text becomes a styled text, then a page, and is parsed back. The
    // title is also checked for escaping of its own.
    void htmlKeepsEveryCharacter()
    {
        QFETCH(QString, text);
        QsciScintilla editor;
        editor.setUtf8(true);
        editor.setText(text);
        const QByteArray html = THtmlExporter::Export(TStyledText::FromEditor(&editor), QStringLiteral("a <title> & more"));
        QVERIFY(html.startsWith("<html"));
        const TParsedPage page = ParsePage(html);
        QVERIFY(page.WellFormed);
        QCOMPARE(Normalized(page.Text), Normalized(text));
        // Expects the title's <, > and & written as &lt;, &gt; and &amp;.
        QVERIFY(html.contains("<title>a &lt;title&gt; &amp; more</title>"));
    }

    // The name's extension picks the lexer. The keyword is a word expected to be styled
    // differently from the string. layered says whether the string's style number is above 127.
    void htmlExportOfAString_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("layered");
        QTest::newRow("C") << "show.c" << QByteArray("int main() {\n    puts(\"<b>&amp;</b>\");\n}\n") << "int"
                           << false;
        QTest::newRow("PHP in a page") << "show.php"
                                       << QByteArray("<p>&nbsp;<?php echo \"<b>&amp;</b>\"; ?></p>\n") << "echo"
                                       << false;
        // A page's style sheet is styled by our layered lexer, in styles past 127.
        QTest::newRow("style sheet") << "show.html"
                                     << QByteArray("<style>\np::after { content: \"<b>&amp;</b>\"; }\n</style>\n")
                                     << "after" << true;
    }

    // Exports through the menu action, reading the target file and the opened URLs afterwards.
    void htmlExportOfAString()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, source);
        QFETCH(QString, keyword);
        QFETCH(bool, layered);
        // An HTML page opens in the preview.
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        TOpenedUrls opened;
        TEditorModule* module = fixture.Open(fixture.Environment().WriteFile(name, source));
        // Typed without an extension: the format's is added.
        const QString target = fixture.Environment().Home() + QStringLiteral("/out/show.html");
        // Creates the out folder before the export writes into it.
        QDir().mkpath(QFileInfo(target).absolutePath());
        // chopped(5) removes the five characters of ".html", so the chooser answers .../out/show
        // and the file read later is .../out/show.html.
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {target.chopped(5)});
        TManagerModule* manager = fixture.Manager();
        // Enabled states are refreshed only by UpdateActions, so it must run before isEnabled is
        // checked.
        manager->MainActions()->UpdateActions();
        QVERIFY(manager->ExportCommands()->ExportToHTMLAction->isEnabled());
        manager->ExportCommands()->ExportToHTMLAction->trigger();
        // Unexpected lists the dialogs that were shown without a prepared answer; they are joined
        // into the failure message.
        QVERIFY2(fixture.Answers().Unexpected().isEmpty(), qPrintable(fixture.Answers().Unexpected().join(u'\n')));

        const QByteArray html = ReadFile(target);
        QVERIFY(html.startsWith("<html"));
        const TParsedPage page = ParsePage(html);
        QVERIFY(page.WellFormed);
        // The sources use LF only, so no normalizing is needed here.
        QCOMPARE(page.Text, QString::fromUtf8(source));
        // The string shows literally, in the string's colour.
        const qsizetype at = page.Text.indexOf(QStringLiteral("<b>&amp;</b>"));
        // The string never starts the source, so a match at 0 or a miss (-1) both fail.
        QVERIFY(at > 0);
        const QString stringClass = page.Classes[at];
        QVERIFY(!stringClass.isEmpty());
        // The class is one character followed by the style number; mid(1) drops that character
        // before parsing the number.
        const int style = stringClass.mid(1).toInt();
        // Only the style-sheet row expects a style above 127.
        QCOMPARE(style > 127, layered);
        const QColor colour = TEditorBuffer(module->Editor()).StyleLook(style).Foreground;
        // QColor::name gives #rrggbb, so the rule must read, for example, ".s12 { color:
        // #ff0000;".
        QVERIFY(page.Css.contains(QStringLiteral(".%1 { color: %2;").arg(stringClass, colour.name())));
        // The keyword's first character must be in a different class than the string.
        QVERIFY(page.Classes[page.Text.indexOf(keyword)] != stringClass);
        // Then the file manager shows it (here: its folder opens).
        QCOMPARE(opened.Urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(target).absolutePath())});
    }

    // PDF export through the action, checking text, title, colour and the open request.
    void pdfExportKeepsTheSyntaxColours()
    {
        TEditorFixture fixture;
        fixture.Start();
        TOpenedUrls opened;
        fixture.Open(fixture.Environment().WriteFile(
            QStringLiteral("colours.c"), "// A comment in its colour, long enough to show on the page\n"
                                         "int main() { return \"a string in its colour\"; }\n"));
        const QString target = fixture.Environment().Home() + QStringLiteral("/colours.pdf");
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {target});
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->ExportCommands()->ExportToPDFAction->trigger();
        // TPdfText reads the written file back.
        const TPdfText pdf(target);
        // The whole code line must come out as one text line.
        QVERIFY(pdf.Lines().contains(QStringLiteral("int main() { return \"a string in its colour\"; }")));
        QCOMPARE(pdf.Info(QStringLiteral("Title")), QStringLiteral("colours.c"));
        QVERIFY(pdf.FirstPageHasColour());
        // Exactly one open request follows a successful export.
        QCOMPARE(opened.Urls.size(), 1);
    }

    // Only the last extension is dropped. A title without a dot, or whose only dot is the first
    // character, stays whole.
    void theDialogSuggestsTheTitleWithoutExtension_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("extension") << "notes.txt" << "notes";
        QTest::newRow("two dots") << "archive.tar.gz" << "archive.tar";
        QTest::newRow("new document") << "New 1" << "New 1";
        QTest::newRow("leading dot") << ".profile" << ".profile";
    }

    void theDialogSuggestsTheTitleWithoutExtension()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(TExporterUtils::SuggestedFileName(title), name);
    }

    // Answering the chooser with no paths stands for cancelling the dialog.
    void cancellingWritesNothing()
    {
        TEditorFixture fixture;
        fixture.Start();
        TOpenedUrls opened;
        fixture.Manager()->CurrentModule()->SetText(QStringLiteral("text"));
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {});
        fixture.Manager()->MainActions()->UpdateActions();
        fixture.Manager()->ExportCommands()->ExportToRTFAction->trigger();
        // Asked lists only the save dialog, so no error or other dialog follows the cancel.
        QCOMPARE(fixture.Answers().Asked(), QStringList{TDialogsModule::SaveDialogTitle()});
        QVERIFY(opened.Urls.isEmpty());
        // No .rtf file may appear in the home folder.
        QVERIFY(QDir(fixture.Environment().Home()).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::NoSort).isEmpty());
    }

    // Text made only of spaces, tabs, CR and LF counts as blank; one visible character is enough
    // to enable export.
    void blankDocumentsCannotBeExported_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank lines") << " \n\t\r\n  " << false;
        QTest::newRow("one letter after blanks") << "\n\n   x" << true;
    }

    // All four export actions must agree on the enabled state for each row.
    void blankDocumentsCannotBeExported()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CurrentModule()->SetText(text);
        fixture.Manager()->MainActions()->UpdateActions();
        const TExportCommands* commands = fixture.Manager()->ExportCommands();
        for (const QAction* action : {commands->ExportToHTMLAction, commands->ExportToRTFAction,
                                      commands->ExportToTEXAction, commands->ExportToPDFAction})
            QCOMPARE(action->isEnabled(), enabled);
    }

    void rtfEscapesItsCharacters()
    {
        // Braces and a backslash in style 0; é and an emoji inside quotes in style 5; CR LF, tab,
        // ~ and LF in style 0.
        const TStyledText text = TwoStyleText({{"a{b}\\c ", 0}, {"\"\xC3\xA9\xF0\x9F\x98\x80\"", 5}, {"\r\n%$\t~\n", 0}});
        const QByteArray rtf = TRtfExporter::Export(text, QStringLiteral("T{}"));
        // Colour table entries are numbered from 1 after the leading empty entry, so black is \cf1
        // and red is \cf2.
        QVERIFY(rtf.contains("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n"));
        QVERIFY(rtf.contains("{\\info{\\title T\\{\\}}}"));
        QVERIFY(rtf.contains("\\f0\\fs20\n"
                             "{\\cf1 a\\{b\\}\\\\c }"
                             "{\\cf2\\b \"\\u233?\\u-10179?\\u-8704?\"}"
                             "{\\cf1 \\par\n%$\\tab ~\\par\n}\n}\n"));
        // Nothing past ASCII.
        QVERIFY(std::all_of(rtf.cbegin(), rtf.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    }

    // TeX escaping of special characters, tab expansion, colours and line structure.
    void texEscapesItsCharacters()
    {
        const TStyledText text =
            TwoStyleText({{"a{b}\\c", 0}, {"\"\xC3\xA9\"", 5}, {"\n%$&_#\t~^<x>|--\n\n[1]", 0}});
        // The title holds % and &, which must be escaped.
        const QByteArray tex = TTexExporter::Export(text, QStringLiteral("50% & more"));
        // Each style with its own colour gets a named colour: s5 is defined as FF0000.
        QVERIFY(tex.contains("\\definecolor{s5}{HTML}{FF0000}\n"));
        QVERIFY(tex.contains("\\title{50\\%\\ \\&\\ more}"));
        QVERIFY(tex.contains("\\mbox{}a\\{b\\}\\textbackslash{}c"
                             "{\\color{s5}\\bfseries{}\\textquotedbl{}\xC3\xA9\\textquotedbl{}}"
                             "\\\\\n\\mbox{}\\%\\$\\&\\_\\#\\ \\ \\ "
                             "\\textasciitilde{}\\textasciicircum{}\\textless{}x\\textgreater{}\\textbar{}-{}-{}"
                             "\\\\\n\\mbox{}\\\\\n\\mbox{}[1]\n\\end{document}\n"));
    }

    // A long document through the exporter: title, creator, page count, line order and line
    // breaks.
    void pdfHasTitleTextAndPages()
    {
        TTestEnvironment environment;
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines.append(QStringLiteral("Line %1 <tag> & 100% {braces}").arg(i, 3, 10, QChar(u'0')));
        QByteArray bytes = lines.join(u'\n').toUtf8();
        // The CR ending one run and the LF starting the next form a single CR LF, followed by a
        // lone CR and then an LF. Three lines are expected after "last red line", with no empty
        // one between.
        TStyledText text = TwoStyleText({{bytes, 0}, {"\nlast red line\r", 5}, {"\nafter CR LF\rafter CR\n", 0}});
        const QString path = environment.Home() + QStringLiteral("/doc.pdf");
        // An empty error string means success. The surrounding spaces of the title are expected to
        // be trimmed in the document's Title.
        QCOMPARE(TPdfExporter::Export(text, QStringLiteral("  notes.txt "), path), QString());

        const TPdfText pdf(path);
        QCOMPARE(pdf.Info(QStringLiteral("Title")), QStringLiteral("notes.txt"));
        QCOMPARE(pdf.Info(QStringLiteral("Creator")), TPdfExporter::Creator());
        const int pages = pdf.Info(QStringLiteral("Pages")).toInt();
        // 150 lines must need at least three pages; the count is shown on failure.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // Every line whole, in order, and the title heads every page.
        const QStringList textLines = pdf.Lines();
        // Each line is searched after the previous match, which checks order as well as presence.
        qsizetype from = 0;
        for (const QString& line : std::as_const(lines)) {
            const qsizetype at = textLines.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(line));
            from = at + 1;
        }
        QCOMPARE(textLines.mid(textLines.indexOf(QStringLiteral("last red line"))),
                 QStringList({"last red line", "after CR LF", "after CR"}));
        // The title appears alone as a line exactly once per page.
        QCOMPARE(textLines.count(QStringLiteral("notes.txt")), pages);
    }

    // Lines of Latin text are painted from glyphs shaped once, others (here
    // ending in Greek) by a layout of their own: the same words land in the
    // same places either way, kerned and tabbed alike.
    void pdfLinesLookAlikeHoweverPainted_data()
    {
        // Each row is one line in three runs, with the middle one in the bold style 5.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("bold");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("plain") << QByteArray("int file = flow(x);") << QByteArray() << QByteArray();
        // Pairs such as AV, Ty and To are kerned, in both plain and bold text.
        QTest::newRow("kerning pairs") << QByteArray("AVATAR Tyre WAVE") << QByteArray(" LTA ") << QByteArray("To.");
        QTest::newRow("tabs between styles") << QByteArray("a\tb") << QByteArray("\tbold\t") << QByteArray("c d");
        // Accented Latin letters still count as Latin text.
        QTest::newRow("accents") << QByteArray("caf\xC3\xA9") << QByteArray(" \xC3\x85ngstr\xC3\xB6m") << QByteArray(" na\xC3\xAFve");
    }

    // Writes the same line twice, the second followed by " αβ", and compares the positions of
    // their words.
    void pdfLinesLookAlikeHoweverPainted()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, bold);
        QFETCH(QByteArray, after);
        TTestEnvironment environment;
        const QList<std::pair<QByteArray, int>> line{{before, 0}, {bold, 5}, {after, 0}};
        QList<std::pair<QByteArray, int>> pieces = line;
        pieces.append({"\n", 0});
        pieces += line;
        // Only the second line gets the Greek word.
        pieces.append({" \xCE\xB1\xCE\xB2", 0});
        const QString path = environment.Home() + QStringLiteral("/alike.pdf");
        QCOMPARE(TPdfExporter::Export(TwoStyleText(pieces), QStringLiteral("alike"), path), QString());

        // Rows of words from the top, each from the left: the title, the line
        // painted from glyphs, the line laid out with the Greek word last.
        QMap<qreal, QMap<qreal, TPdfText::TWord>> rows;
        // Groups words by their top, then orders each row by left edge, since QMap keeps keys
        // ascending; words on one row must share the same Top exactly.
        for (const TPdfText::TWord& word : TPdfText(path).Words())
            rows[word.Top].insert(word.Left, word);
        // The three rows are the title and the two lines.
        QCOMPARE(rows.size(), 3);
        const QList<TPdfText::TWord> first = std::next(rows.cbegin())->values();
        const QList<TPdfText::TWord> second = std::next(rows.cbegin(), 2)->values();
        // The second row carries the extra Greek word at its end.
        QCOMPARE(second.size(), first.size() + 1);
        for (qsizetype i = 0; i < first.size(); ++i) {
            QCOMPARE(second[i].Text, first[i].Text);
            // Both edges of each shared word must match within 0.01.
            QVERIFY2(qAbs(first[i].Left - second[i].Left) < 0.01 && qAbs(first[i].Right - second[i].Right) < 0.01,
                     qPrintable(QStringLiteral("%1: %2-%3, %4-%5")
                                    .arg(first[i].Text)
                                    .arg(first[i].Left)
                                    .arg(first[i].Right)
                                    .arg(second[i].Left)
                                    .arg(second[i].Right)));
        }
    }

    // A tab reaches the next stop of the tab width in spaces, from where
    // the line starts: on the page as in the editor.
    void pdfTabsStopEveryTabWidthSpaces_data()
    {
        // spaces is the column where "mark" should start. "ab\t" with width 8 goes from column 2
        // to 8; "a\t\t" with width 3 goes to 3 and then 6.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("tabWidth");
        QTest::addColumn<int>("spaces");
        QTest::newRow("leading tab") << QByteArray("\tmark") << 8 << 8;
        QTest::newRow("tab after text") << QByteArray("ab\tmark") << 8 << 8;
        QTest::newRow("two tabs") << QByteArray("\t\tmark") << 4 << 8;
        QTest::newRow("wide tab") << QByteArray("\tmark") << 20 << 20;
        QTest::newRow("tab in a bold run") << QByteArray("a\t\tmark") << 3 << 6;
    }

    void pdfTabsStopEveryTabWidthSpaces()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, tabWidth);
        QFETCH(int, spaces);
        TTestEnvironment environment;
        // A line starting with 'a' is put in the bold style 5. The reference line puts "level"
        // after the given number of spaces.
        TStyledText text = TwoStyleText({{"first\n", 0}, {line, line.startsWith('a') ? 5 : 0},
                                         {"\n" + QByteArray(spaces, ' ') + "level", 0}});
        text.TabWidth = tabWidth;
        const QString path = environment.Home() + QStringLiteral("/tabs.pdf");
        QCOMPARE(TPdfExporter::Export(text, QStringLiteral("tabs"), path), QString());
        const TPdfText pdf(path);
        const qreal mark = pdf.LeftOf(QStringLiteral("mark"));
        const qreal level = pdf.LeftOf(QStringLiteral("level"));
        // LeftOf must find both words; the page text is printed otherwise.
        QVERIFY2(mark > 0 && level > 0, qPrintable(pdf.Text()));
        // Both words must start within half a unit of each other.
        QVERIFY2(qAbs(mark - level) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(mark).arg(level)));
    }

    // Stopped half-way, the export writes nothing: an older file of the name
    // stays as it was, and the progress went forwards up to the stop.
    void pdfStoppedLeavesTheOldFile()
    {
        TTestEnvironment environment;
        const QString path = environment.Home() + QStringLiteral("/doc.pdf");
        // Places an older file at the target path so the test can check that it survives.
        environment.WriteFile(QStringLiteral("doc.pdf"), "older");
        const TStyledText text = TwoStyleText({{"one\n", 0}, {"two\n", 5}, {"three\n", 0}, {"four\n", 5}});
        QList<qsizetype> seen;
        // The callback gets the progress done and the total, and returns whether to go on.
        const QString error = TPdfExporter::Export(text, QStringLiteral("doc"), path, [&](qsizetype done, qsizetype total) {
            seen.append(done);
            return done * 2 < total;
        });
        QCOMPARE(error, TPdfExporter::CancelledText());
        // 0, 4, 8 and 14 are the byte offsets where the four lines start, out of 19 bytes in all.
        // At 14, 14 × 2 = 28 ≥ 19, so the callback returns false and the export stops.
        QCOMPARE(seen, (QList<qsizetype>{0, 4, 8, 14}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The stopped export left the old content byte for byte.
        QCOMPARE(file.readAll(), QByteArray("older"));
    }
};

TOVEL_TEST(TExportTest)
#include "ExportTest.moc"
