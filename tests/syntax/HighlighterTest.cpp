/*
 * Tests THighlighter and TSyntaxModule on real QsciScintilla editors. One module, made once for
 * the class, supplies a highlighter per language. Each test attaches editors to a highlighter,
 * forces styling with SCI_COLOURISE, and reads styles back to check which attribute they map to or
 * whether they are painted like default text. Highlighters are shared by every slot here, so tests
 * detach or destroy their editors and put back any attribute they change before they end.
 */
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QTest>

class THighlighterTest : public QObject
{
    Q_OBJECT

    TSyntaxModule* FModule = nullptr;

    // Searches the editor's text as UTF-8, so the position is the byte offset SCI_GETSTYLEAT
    // expects. Only the first match counts, and -1 stands for a snippet that is not found.
    static int StyleAt(QsciScintilla& editor, const char* snippet)
    {
        const int at = int(editor.text().toUtf8().indexOf(snippet));
        return at < 0 ? -1 : int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at));
    }
    static void Colourise(QsciScintilla& editor)
    {
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    }
    static long Foreground(QsciScintilla& editor, int style)
    {
        return editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style);
    }
    // Packs a colour the way Scintilla returns it, red in the low byte and blue in the third, so
    // Rgb(0x12, 0x34, 0x56) is 0x563412.
    static long Rgb(int r, int g, int b) { return r | g << 8 | b << 16; }
    // Painted like the editor's default text, whatever the style byte says.
    static bool LooksPlain(QsciScintilla& editor, const char* snippet)
    {
        const int style = StyleAt(editor, snippet);
        auto get = [&editor](unsigned int message, int s) { return editor.SendScintilla(message, s); };
        // Compared with STYLE_DEFAULT and not with style 0, so a style number left on the text
        // still passes when its look matches default text.
        const int plain = QsciScintillaBase::STYLE_DEFAULT;
        return get(QsciScintillaBase::SCI_STYLEGETFORE, style) == get(QsciScintillaBase::SCI_STYLEGETFORE, plain)
               && get(QsciScintillaBase::SCI_STYLEGETBACK, style) == get(QsciScintillaBase::SCI_STYLEGETBACK, plain)
               && !get(QsciScintillaBase::SCI_STYLEGETBOLD, style) && !get(QsciScintillaBase::SCI_STYLEGETITALIC, style)
               && !get(QsciScintillaBase::SCI_STYLEGETUNDERLINE, style);
    }

private slots:
    // Parented to the test object, the module lasts for every slot, so all slots see the same
    // highlighters and any attribute change carries over to later tests.
    void initTestCase() { FModule = new TSyntaxModule(this); }

    void oneInstancePerLanguage()
    {
        // 56 highlighters and as many distinct component names, so no component is registered
        // twice.
        QCOMPARE(FModule->Highlighters().size(), 56);
        QSet<QString> components;
        for (const THighlighter* highlighter : FModule->Highlighters())
            components.insert(highlighter->ComponentName());
        QCOMPARE(components.size(), 56);
        QCOMPARE(FModule->Highlighter("PlainText")->FriendlyName(), QString("Plain Text"));
        QCOMPARE(FModule->Highlighter("Unreal")->DefaultFilter(), FModule->Highlighter("Cpp")->DefaultFilter());
    }

    // Both languages' text, both lexers: Scintilla's and ours.
    void enabledStateIsSharedAndDisabledIsPlain_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("sample");
        QTest::newRow("Scintilla's") << "Cpp" << "int x; // note\n";
        QTest::newRow("ours") << "Modelica" << "model x; // note\n";
    }

    void enabledStateIsSharedAndDisabledIsPlain()
    {
        QFETCH(QString, component);
        QFETCH(QString, sample);
        THighlighter* highlighter = FModule->Highlighter(component);
        // One editor is attached through the highlighter and the other through the module; both
        // routes must register the editor with the same highlighter.
        QsciScintilla first, second;
        first.setText(sample);
        second.setText(sample);
        highlighter->Attach(&first);
        TSyntaxModule::Attach(&second, highlighter);
        QCOMPARE(highlighter->Editors().size(), 2);
        // The first three characters: "int" for C++, and "mod" out of "model" for Modelica, each
        // inside a keyword.
        const QByteArray keyword = sample.left(3).toUtf8();

        // Enabling again after a disable must bring the styling back, not only the first enable.
        for (bool enabled : {true, false, true}) {
            highlighter->SetEnabled(enabled);
            QCOMPARE(highlighter->Enabled(), enabled);
            for (QsciScintilla* editor : {&first, &second}) {
                // Styling is forced on every pass, so each check sees the current state and not
                // styles left from the previous pass.
                Colourise(*editor);
                QCOMPARE(LooksPlain(*editor, "// note"), !enabled);
                QCOMPARE(LooksPlain(*editor, keyword), !enabled);
                if (enabled) {
                    QCOMPARE(highlighter->AttributeOfStyle(StyleAt(*editor, "// note"))->Kind,
                             TAttributeKind::Comment);
                    QCOMPARE(highlighter->AttributeOfStyle(StyleAt(*editor, keyword))->Kind,
                             TAttributeKind::Keyword);
                }
            }
        }
        highlighter->Detach(&first);
        // Detaching empties the Editors list again before the next test.
        highlighter->Detach(&second);
    }

    void themeChangeReachesEveryEditor()
    {
        THighlighter* highlighter = FModule->Highlighter("Python");
        QsciScintilla first, second;
        highlighter->Attach(&first);
        highlighter->Attach(&second);
        // A copy is changed and handed back; SetAttribute finds the attribute by name, as the
        // refused unknown name below shows.
        TSyntaxAttribute comment = *highlighter->Attribute("Comment");
        const TSyntaxAttribute original = comment;
        comment.Foreground = QColor(0x12, 0x34, 0x56);
        comment.Styles.clear();  // the lexer's styles are not the theme's to change
        QVERIFY(highlighter->SetAttribute(comment));
        QCOMPARE(highlighter->Attribute("Comment")->Styles, original.Styles);
        // The new foreground reaches every style of the attribute, in both attached editors.
        for (QsciScintilla* editor : {&first, &second})
            for (int style : original.Styles)
                QCOMPARE(Foreground(*editor, style), Rgb(0x12, 0x34, 0x56));
        TSyntaxAttribute unknown;
        unknown.Name = "No such attribute";
        // An attribute with an unknown name is refused with false.
        QVERIFY(!highlighter->SetAttribute(unknown));
        // The original goes back, since later tests share this highlighter.
        QVERIFY(highlighter->SetAttribute(original));
        highlighter->Detach(&first);
        highlighter->Detach(&second);
    }

    void attachingAnotherLanguageMovesTheEditor()
    {
        THighlighter* cpp = FModule->Highlighter("Cpp");
        THighlighter* python = FModule->Highlighter("Python");
        QsciScintilla editor;
        editor.setText("# note\n");
        cpp->Attach(&editor);
        // Attaching a second highlighter moves the editor: it leaves the first highlighter's list,
        // and the module maps it to the new one.
        python->Attach(&editor);
        QVERIFY(!cpp->Editors().contains(&editor));
        QCOMPARE(TSyntaxModule::HighlighterOf(&editor), python);
        Colourise(editor);
        QCOMPARE(python->AttributeOfStyle(StyleAt(editor, "# note"))->Kind, TAttributeKind::Comment);

        // Attaching nullptr detaches completely; with no highlighter, the text is painted as
        // default text again.
        TSyntaxModule::Attach(&editor, nullptr);
        QVERIFY(!TSyntaxModule::HighlighterOf(&editor));
        QVERIFY(python->Editors().isEmpty());
        Colourise(editor);
        QVERIFY(LooksPlain(editor, "# note"));
    }

    void destroyedEditorIsForgotten()
    {
        THighlighter* highlighter = FModule->Highlighter("DOT");
        auto* editor = new QsciScintilla;
        highlighter->Attach(editor);
        // Deleted without a Detach call; the highlighter must drop the editor on its own.
        delete editor;
        QVERIFY(highlighter->Editors().isEmpty());
    }

    // Attaching styles nothing yet; Scintilla styles what it shows.
    void attachingDoesNotStyleTheDocument_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("Scintilla's") << "Cpp";
        QTest::newRow("ours") << "Modelica";
    }

    void attachingDoesNotStyleTheDocument()
    {
        QFETCH(QString, component);
        QsciScintilla editor;
        // 20000 lines of 17 bytes, 340000 in all, far more than a 300-pixel-high view shows.
        editor.setText(QString("int x = 42; // c\n").repeated(20000));
        FModule->Highlighter(component)->Attach(&editor);
        // SCI_GETENDSTYLED of 0 means that attaching styled no byte yet.
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), 0L);

        // Showing it styles the lines on screen and stops there.
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // A synchronous repaint makes Scintilla style the visible lines before the check.
        editor.viewport()->repaint();
        const long styled = editor.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
        QVERIFY(styled > 0);
        // Less than a tenth, 34000 bytes or 2000 lines, shows that styling stopped near the
        // visible part.
        QVERIFY(styled < editor.length() / 10);
        const THighlighter* highlighter = FModule->Highlighter(component);
        QCOMPARE(highlighter->AttributeOfStyle(StyleAt(editor, "// c"))->Kind, TAttributeKind::Comment);
        TSyntaxModule::Attach(&editor, nullptr);
    }

    // A block comment left open carries over to styling that starts later.
    void openCommentSpansStylingRuns()
    {
        QsciScintilla editor;
        editor.setText("graph G {\n/* a\nb */ node\n}\n");
        FModule->Highlighter("DOT")->Attach(&editor);
        const long secondLine = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2);
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, secondLine);
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, (unsigned long)secondLine, -1L);
        THighlighter* dot = FModule->Highlighter("DOT");
        QCOMPARE(dot->AttributeOfStyle(StyleAt(editor, "b */"))->Kind, TAttributeKind::Comment);
        QCOMPARE(dot->AttributeOfStyle(StyleAt(editor, "node"))->Kind, TAttributeKind::Keyword);
        TSyntaxModule::Attach(&editor, nullptr);
    }

    // A layered language keeps hidden copies of the text for Scintilla's
    // lexers: after an edit, styling again from the edit, in two runs, must
    // give what styling the new text from scratch gives. Some edits are made
    // with change notifications off, as loading a file does.
    void layeredStylingFollowsEdits_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("muted");
        const QString page = "<html><style>\nh1 { color: red }\n</style>\n<p>p { margin: 0 }</p>\n"
                             "<style>\nbody { margin: 0 }\n</style>\n";
        QTest::newRow("style element closed later") << "HTML" << page
            << QString(page).replace("</style>\n<p>", "<p>") << false;
        QTest::newRow("style element opened") << "PHP" << "<p>x</p>\nh1 { color: red }\n<?php echo 1; ?>\n"
            << "<p>x</p>\n<style>h1 { color: red }\n<?php echo 1; ?>\n" << false;
        QTest::newRow("Smarty comment opened") << "Smarty" << "<p>{$a}</p>\n<b>{if $x}y{/if}</b>\n"
            << "<p>{* {$a}</p>\n<b>{if $x}y{/if}</b>\n" << false;
        QTest::newRow("PHP block opened in CSS") << "CSS" << "a { color: red }\np { margin: 0 }\n"
            << "a { color: <?php red }\np { margin: 0 }\n" << false;
        QTest::newRow("PHP block closed in JavaScript") << "JScript" << "var a = <?php echo 1;\nvar b = 2;\n"
            << "var a = <?php echo 1; ?>\nvar b = 2;\n" << false;
        QTest::newRow("COBOL columns shifted") << "Cobol"
            << "000100 PROCEDURE DIVISION.\n000200*NOTE\n000300     DISPLAY \"X\".\n"
            << "00100 PROCEDURE DIVISION.\n000200*NOTE\n000300     DISPLAY \"X\".\n" << false;
        QTest::newRow("same length, unannounced") << "HTML" << page
            << QString(page).replace("<p>p {", "<style>").replace("</p>\n<style>", "<st>\n<style>") << true;
        QTest::newRow("Eiffel call typed") << "Eiffel" << "x := a 1\n" << "x := a.b1\n" << false;
    }

    void layeredStylingFollowsEdits()
    {
        QFETCH(QString, component);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, muted);
        THighlighter* highlighter = FModule->Highlighter(component);
        // Every row must name a layered highlighter.
        QVERIFY(highlighter->Layered());
        // Reads one style byte per position over the whole document.
        auto styles = [](QsciScintilla& editor) {
            QByteArray bytes;
            const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
            for (long i = 0; i < length; ++i)
                bytes += char(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i));
            return bytes;
        };

        // fresh holds the new text styled from scratch; it is the expected result.
        QsciScintilla fresh;
        fresh.setText(after);
        highlighter->Attach(&fresh);
        Colourise(fresh);

        QsciScintilla edited;
        edited.setText(before);
        highlighter->Attach(&edited);
        Colourise(edited);
        const QByteArray from = before.toUtf8();
        const QByteArray to = after.toUtf8();
        // prefix and suffix count the bytes both texts share at their two ends. The suffix is kept
        // within what the prefix leaves of each text, so the two never overlap, even when one text
        // is a part of the other.
        qsizetype prefix = 0;
        while (prefix < from.size() && prefix < to.size() && from[prefix] == to[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < from.size() - prefix && suffix < to.size() - prefix
               && from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
            ++suffix;
        // An event mask of 0 stops Scintilla from sending modification notifications for the edit
        // that follows.
        if (muted)
            edited.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
        edited.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, (unsigned long)prefix);
        edited.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, (unsigned long)(from.size() - suffix));
        // Only the middle is replaced through the target. For the Eiffel row, from has 9 bytes and
        // to has 10; the prefix is 6 and the suffix 2, so byte 6, the space, becomes the two bytes
        // ".b".
        const QByteArray middle = to.mid(prefix, to.size() - prefix - suffix);
        edited.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, (unsigned long)middle.size(), middle.constData());
        QCOMPARE(edited.text(), after);
        const long secondLine = edited.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2);
        edited.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, secondLine);
        edited.SendScintilla(QsciScintillaBase::SCI_COLOURISE, (unsigned long)secondLine, -1L);
        // Every byte's style must match the fresh editor's.
        QCOMPARE(styles(edited), styles(fresh));
        TSyntaxModule::Attach(&fresh, nullptr);
        TSyntaxModule::Attach(&edited, nullptr);
    }

    void programSettings_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("underline");
        QTest::newRow("Pascal comment grey") << "Pas" << "Comment" << QColor(0x80, 0x80, 0x80) << false;
        QTest::newRow("C comment keeps its colour") << "Cpp" << "Comment" << QColor(0x00, 0x80, 0x00) << false;
        QTest::newRow("INI comment grey") << "Ini" << "Comment" << QColor(0x80, 0x80, 0x80) << false;
        QTest::newRow("INI section blue") << "Ini" << "Section" << QColor(0x00, 0x00, 0xFF) << false;
        // An invalid QColor stands for an attribute given no foreground colour.
        QTest::newRow("Tcl option uncoloured") << "TclTk" << "Option" << QColor() << false;
        QTest::newRow("Tcl variable uncoloured") << "TclTk" << "Variable" << QColor() << false;
        QTest::newRow("plain-text link not underlined") << "PlainText" << "URL" << QColor(0x00, 0x00, 0xFF) << false;
        QTest::newRow("plain-text mail not underlined") << "PlainText" << "Mail" << QColor(0x00, 0x00, 0xFF) << false;
    }

    void programSettings()
    {
        QFETCH(QString, component);
        QFETCH(QString, attribute);
        QFETCH(QColor, foreground);
        QFETCH(bool, underline);
        const TSyntaxAttribute* own = FModule->Highlighter(component)->Attribute(attribute);
        // Each attribute must exist by name before its values are compared.
        QVERIFY(own);
        QCOMPARE(own->Foreground, foreground);
        QCOMPARE(own->Underline, underline);
    }

    void languageSettings()
    {
        const THighlighter* cobol = FModule->Highlighter("Cobol");
        // COBOL's column settings come back as strings.
        QCOMPARE(cobol->Setting("AreaAStartPos"), QString("7"));
        QCOMPARE(cobol->Setting("AreaBStartPos"), QString("11"));
        QCOMPARE(cobol->Setting("CodeEndPos"), QString("71"));
        QCOMPARE(FModule->Highlighter("HP48")->Setting("StartingRange"), QString("RPL"));
        QCOMPARE(FModule->Highlighter("Smarty")->Setting("SmartyLeftDelimiter"), QString("{"));
        QVERIFY(FModule->Highlighter("Galaxy")->IsProgramFilter());
        QVERIFY(!FModule->Highlighter("Cpp")->IsProgramFilter());
    }
};

TOVEL_TEST(THighlighterTest)
#include "HighlighterTest.moc"
