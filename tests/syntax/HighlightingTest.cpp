/*
 * Checks every language's highlighting on real text. Each row attaches a highlighter to a
 * QsciScintilla editor, styles the whole sample with SCI_COLOURISE, and walks the bytes of named
 * snippets, mapping each byte's style through AttributeOfStyle. languageSample checks broad kinds
 * and settingsOnRealLines checks exact attribute names, with bracket marks narrowing the bytes
 * checked. smartyDelimiters drives TSmartyTags' line scanner directly with no editor.
 * languageSample records each language it tests in FCovered, and everyLanguageHasASample, declared
 * after it and so run after it, needs all 56 friendly names to be there.
 */
#include "syntax/Highlighter.h"
#include "syntax/SmartyTags.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QMap>
#include <QSet>
#include <QTest>

// Every language styles a small sample of itself: each "class:snippet" check
// names a piece of the sample and what every byte of it must be painted as.
class THighlightingTest : public QObject
{
    Q_OBJECT

    static QString ClassOf(TAttributeKind kind)
    {
        // Turns a kind into the lowercase word written before the colon in the checks. Each
        // enumerator has a case; the empty string after the switch only answers a value outside
        // them, and it matches no check.
        switch (kind) {
        case TAttributeKind::Space: return "space";
        case TAttributeKind::Comment: return "comment";
        case TAttributeKind::Keyword: return "keyword";
        case TAttributeKind::String: return "string";
        case TAttributeKind::Number: return "number";
        case TAttributeKind::Symbol: return "symbol";
        case TAttributeKind::Identifier: return "identifier";
        case TAttributeKind::Preprocessor: return "preprocessor";
        case TAttributeKind::Variable: return "variable";
        case TAttributeKind::Link: return "link";
        case TAttributeKind::Error: return "error";
        case TAttributeKind::Other: return "other";
        }
        return QString();
    }

    // Made in initTestCase and parented to the test object, so all rows share the same
    // highlighters.
    TSyntaxModule* FModule = nullptr;
    // Friendly names that languageSample has tested. everyLanguageHasASample reads the set, which
    // works only because QTest runs slots in declaration order.
    QSet<QString> FCovered;

private slots:
    void initTestCase() { FModule = new TSyntaxModule(this); }

    void languageSample_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QStringList>("checks");
        // The data tag is the friendly name: languageSample looks the highlighter up by this tag,
        // so each tag must match a friendly name exactly.
        auto row = [](const char* language, const char* sample, QStringList checks) {
            QTest::newRow(language) << QString::fromUtf8(sample) << checks;
        };
        // Prefixes for the four common classes; the other classes are spelled out in full, such as
        // "variable:$x".
        const QString C = "comment:", K = "keyword:", S = "string:", N = "number:";
        row("C/C++", "// note\nint main() { return 42 + \"s\"[0]; }\n",
            {C + "// note", K + "int", K + "return", S + "\"s\"", N + "42"});
        row("Eiffel", "-- note\nclass APP feature x: INTEGER = 42 s: STRING = \"hi\" end\n",
            {C + "-- note", K + "class", S + "\"hi\"", N + "42"});
        row("Fortran", "C     note\n      PROGRAM MAIN\n      X = 42\n      PRINT *, 'hi'\n      END\n",
            {C + "C     note", K + "PROGRAM", S + "'hi'", N + "42"});
        row("Java", "/* c */ class A { String s = \"x\"; int n = 7; }\n",
            {C + "/* c */", K + "class", S + "\"x\"", N + "7"});
        row("Modula 3", "(* note *) MODULE Main; VAR x := 42; s := \"hi\"; END Main.\n",
            {C + "(* note *)", K + "MODULE", S + "\"hi\"", N + "42"});
        row("Object Pascal", "{ note }\nprogram P;\nbegin\n  x := 42; s := 'hi';\nend.\n",
            {C + "{ note }", K + "program", K + "begin", S + "'hi'", N + "42"});
        row("Visual Basic", "' note\nDim x As Integer = 42\ns = \"hi\"\n",
            {C + "' note", K + "Dim", S + "\"hi\"", N + "42"});
        // Fixed-form lines: the comment's "*" is in column 7, and code starts in column 8.
        row("COBOL", "      * note\n       IDENTIFICATION DIVISION.\n       PROCEDURE DIVISION.\n"
                     "           DISPLAY \"hi\" 42.\n",
            {C + "* note", K + "IDENTIFICATION", K + "DISPLAY", S + "\"hi\"", N + "42"});
        row("C#", "// c\nclass A { string s = \"x\"; int n = 7; }\n",
            {C + "// c", K + "class", S + "\"x\"", N + "7"});
        row("MS VBScript", "' c\nDim x\nx = 42\ns = \"hi\"\n",
            {C + "' c", K + "Dim", S + "\"hi\"", N + "42"});
        row("Vrml97", "#VRML V2.0 utf8\nDEF Box1 Transform { translation 12 0 0 }\nWorldInfo { title \"hi\" }\n",
            {C + "#VRML V2.0 utf8", K + "DEF", K + "Transform", S + "\"hi\"", N + "12"});
        row("AWK", "# c\nBEGIN { x = 42; print \"hi\" }\n",
            {C + "# c", K + "BEGIN", K + "print", S + "\"hi\"", N + "42"});
        // Batch has no string or number tokens.
        row("MS-DOS Batch", "rem note\nset x=1\n:label\necho %x%\n",
            {C + "rem note", K + "set", "variable:%x%", "other::label"});
        row("KiXtart", "; note\n$x = 42\nIF $x = 1 ? \"hi\" ENDIF\n",
            {C + "; note", K + "IF", S + "\"hi\"", N + "42", "variable:$x"});
        row("Perl", "# note\nmy $x = 42;\nprint \"hi\";\n",
            {C + "# note", K + "my", K + "print", S + "\"hi\"", N + "42", "variable:$x"});
        row("Python", "# note\ndef f():\n    return 42, 'hi'\n",
            {C + "# note", K + "def", K + "return", S + "'hi'", N + "42"});
        row("Tcl/Tk", "# note\nset x 42\nputs \"hi\"\n",
            {C + "# note", K + "set", S + "\"hi\"", N + "42"});
        row("GW-TEL", "// note\nfunction main() { var x = 42; print(\"hi\"); }\n",
            {C + "// note", K + "function", S + "\"hi\"", N + "42"});
        row("Ruby", "# note\ndef f\n  return 42, 'hi'\nend\n",
            {C + "# note", K + "def", S + "'hi'", N + "42"});
        row("UNIX Shell Script", "# note\nif [ $x -eq 42 ]; then echo 'hi'; fi\n",
            {C + "# note", K + "if", S + "'hi'", N + "42"});
        row("CA-Clipper", "// note\nFUNCTION Main()\n   LOCAL x := 42\n   ? \"hi\"\nRETURN NIL\n",
            {C + "// note", K + "LOCAL", S + "\"hi\"", N + "42"});
        row("Cache Object Script", "// note\n set x = 42\n write \"hi\",!\n",
            {C + "// note", K + "set", S + "\"hi\"", N + "42"});
        // Two comment forms: "*" at the start of a line, and "&&" after code.
        row("Foxpro", "* note\nLOCAL x\nx = 42\n? \"hi\" && trailing\n",
            {C + "* note", C + "&& trailing", K + "LOCAL", S + "\"hi\"", N + "42"});
        row("SQL", "-- note\nSELECT 42, 'hi' FROM t;\n",
            {C + "-- note", K + "SELECT", S + "'hi'", N + "42"});
        row("Semanta Data Dictionary", "{ note }\ndatabase Shop\ntable Items\n  key 42 'hi'\nend\n",
            {C + "{ note }", K + "database", S + "'hi'", N + "42"});
        // Two comment forms again: braces around a block, and "!" to the end of the line.
        row("ADSP21xx", "{ note }\nax0 = 42;\njump start; ! trailing\ndm(x) = 'hi';\n",
            {C + "{ note }", C + "! trailing", K + "jump", S + "'hi'", N + "42"});
        row("x86 Assembly", "; note\nmov eax, 42\ndb \"hi\"\n",
            {C + "; note", K + "mov", S + "\"hi\"", N + "42"});
        // The number check covers "$42" but not the "#" in front of it.
        row("68HC11 Assembler", "* note\n  ldaa #$42 ; load\n  fcc \"hi\"\n",
            {C + "* note", C + "; load", K + "ldaa", S + "\"hi\"", N + "$42"});
        row("HP48", "@ note\n\xC2\xAB 42 \"hi\" IF THEN END \xC2\xBB\n",
            {C + "@ note", K + "IF", K + "\xC2\xAB", S + "\"hi\"", N + "42"});
        row("Structured Text", "(* note *)\nPROGRAM Main\nVAR x : INT := 42; END_VAR\ns := 'hi';\nEND_PROGRAM\n",
            {C + "(* note *)", K + "PROGRAM", S + "'hi'", N + "42"});
        row("Gembase", "! note\nPROCEDURE_FORM MAIN\n  x = 42\n  \"hi\"\nEND_BLOCK\n",
            {C + "! note", K + "PROCEDURE_FORM", S + "\"hi\"", N + "42"});
        row("Modelica", "// note\nmodel M\n  parameter Real x = 42;\n  String s = \"hi\";\nend M;\n",
            {C + "// note", K + "model", S + "\"hi\"", N + "42"});
        row("Standard ML", "(* note *)\nval x = 42\nval s = \"hi\"\n",
            {C + "(* note *)", K + "val", S + "\"hi\"", N + "42"});
        row("Borland Forms", "object Form1: TForm1\n  Left = 42\n  Caption = 'hi' { note }\nend\n",
            {C + "{ note }", K + "object", S + "'hi'", N + "42"});
        // An INI file has sections, keys and values, but no keywords, strings or numbers.
        row("INI", "; note\n[Section]\nkey=value\n",
            {C + "; note", K + "[Section]", "identifier:key", "symbol:="});
        // Inno's lexer gives numbers no style of their own.
        row("Inno Setup Script", "; note\n[Setup]\nAppName=My\n[Files]\nSource: \"a.exe\"\n",
            {C + "; note", K + "[Setup]", K + "AppName", S + "\"a.exe\""});
        row("Baan 4GL", "|note\nfunction main()\n{\n  long x\n  x = 42\n  s = \"hi\"\n}\n",
            {C + "|note", K + "function", S + "\"hi\"", N + "42"});
        row("Galaxy", "; note\nfleet Alpha 42 \"hi\"\n",
            {C + "; note", K + "fleet", S + "\"hi\"", N + "42"});
        row("Progress", "/* note */\nDEFINE VARIABLE x AS INTEGER INITIAL 42.\nDISPLAY \"hi\".\n",
            {C + "/* note */", K + "DEFINE", S + "\"hi\"", N + "42"});
        row("SynGen Msg", "{ note }\nTSynSampleSyn\nTk\nKEYS\n'hi' 42\nENDKEYS\n",
            {C + "{ note }", K + "KEYS", S + "'hi'", N + "42"});
        row("CORBA IDL", "// note\ninterface A { const long n = 42; const string s = \"hi\"; };\n",
            {C + "// note", K + "interface", S + "\"hi\"", N + "42"});
        row("Unreal", "// note\nclass A extends Actor; var int x; defaultproperties { x=42 s=\"hi\" }\n",
            {C + "// note", K + "extends", S + "\"hi\"", N + "42"});
        row("COAS Product Manager Report", "; note\nbegin_report\n  print \"hi\", 42\nend_report\n",
            {C + "; note", K + "begin_report", S + "\"hi\"", N + "42"});
        // TeX has no strings or numbers; math is its own kind.
        row("TeX", "% note\n\\section{Intro} $x$\n",
            {C + "% note", K + "\\section", "other:$x$"});
        row("Haskell", "-- note\nmain = do\n  let x = 42\n  putStrLn \"hi\"\n",
            {C + "-- note", K + "do", K + "let", S + "\"hi\"", N + "42"});
        // LDraw has no strings.
        row("LEGO LDraw", "0 // note\n0 BFC CERTIFY CCW\n1 16 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n",
            {C + "// note", K + "BFC", N + "16"});
        // Plain text knows only links.
        row("Plain Text", "See http://example.com/a or mail me@example.org today.\n",
            {"link:http://example.com/a", "link:me@example.org", "space:today", "space:See"});
        row("DOT Graph Drawing Description language",
            "// note\ndigraph G { a -> b [weight=42, label=\"hi\"]; }\n",
            {C + "// note", K + "digraph", K + "weight", S + "\"hi\"", N + "42"});
        row("Resource", "// note\nIDD_ABOUT DIALOG 0, 0, 42, 42\nCAPTION \"About\"\n",
            {C + "// note", K + "DIALOG", S + "\"About\"", N + "42"});
        // The script element's "var", "7" and "// c" check that the embedded script is styled too;
        // "42" is first found in width=42, and "7" first in the script.
        row("HTML", "<!-- note -->\n<p class=\"hi\" width=42>text</p>\n<script>var x = 7; // c\n</script>\n",
            {C + "<!-- note -->", K + "<p", S + "\"hi\"", N + "42", K + "var", N + "7", C + "// c"});
        // The first "<?" is the one at the start, in the XML declaration.
        row("XML", "<?xml version=\"1.0\"?>\n<!-- note -->\n<a n=42 s=\"hi\">text</a>\n",
            {C + "<!-- note -->", K + "<a", S + "\"hi\"", N + "42", "preprocessor:<?"});
        row("JavaScript", "// note\nfunction f() { return 42 + 'hi'; }\n",
            {C + "// note", K + "function", S + "'hi'", N + "42"});
        row("WML", "<!-- note -->\n<wml><card id=\"c1\"><timer value=42/></card></wml>\n",
            {C + "<!-- note -->", K + "<card", S + "\"c1\"", N + "42"});
        // The CSS lexer paints a number inside a value like the rest of the value.
        row("Cascading Style Sheet", "/* note */\nbody { color: red; width: 42px; content: \"hi\"; }\n",
            {C + "/* note */", K + "color", S + "\"hi\"", "other:42px"});
        row("Smarty templates", "<!-- note -->\n<p class=\"hi\" width=42>{$x}</p>\n",
            {C + "<!-- note -->", K + "<p", S + "\"hi\"", N + "42"});
        row("PHP", "<?php\n// note\n$x = 42;\necho \"hi\";\n?>\n",
            {C + "// note", K + "echo", S + "\"hi\"", N + "42", "variable:$x"});
    }

    void languageSample()
    {
        QFETCH(QString, sample);
        QFETCH(QStringList, checks);
        // The data tag is the row name from languageSample_data, which is the friendly name.
        const QString language = QString::fromUtf8(QTest::currentDataTag());
        THighlighter* highlighter = TSyntaxUtils::GetHighlighterByFriendlyName(*FModule, language);
        QVERIFY2(highlighter, qPrintable(language));
        // Recorded as soon as the lookup succeeds, so a language that later fails a check still
        // counts as covered; only a missing row or a failed lookup leaves it out.
        FCovered.insert(language);

        QsciScintilla editor;
        editor.setText(sample);
        highlighter->Attach(&editor);
        // A layered language runs its Scintilla lexer on a hidden copy.
        if (highlighter->Layered()) {
            // A layered language's editor reports the container lexer, not the Scintilla lexer it
            // layers.
            QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETLEXER), long(QsciScintillaBase::SCLEX_CONTAINER));
        } else if (!highlighter->LexerName().isEmpty()) {
            // The name is read into a zero-filled 64-byte buffer; fromLatin1 stops at the first
            // null, giving the name as Scintilla reports it.
            QByteArray name(64, '\0');
            editor.SendScintilla(QsciScintillaBase::SCI_GETLEXERLANGUAGE, 0UL, static_cast<void*>(name.data()));
            QCOMPARE(QString::fromLatin1(name.constData()), highlighter->LexerName());
        }
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);

        const QByteArray text = sample.toUtf8();
        QMap<QString, QSet<int>> stylesOfClass;
        for (const QString& check : checks) {
            // The class ends at the first colon; the rest, colons included, is the snippet.
            const int colon = int(check.indexOf(':'));
            const QString expected = check.left(colon);
            const QByteArray snippet = check.mid(colon + 1).toUtf8();
            // Only the first occurrence of a snippet is checked, so a sample must show it first
            // where that class applies.
            const int at = int(text.indexOf(snippet));
            QVERIFY2(at >= 0, qPrintable(check));
            for (int i = at; i < at + snippet.size(); ++i) {
                // The style comes back as a signed byte, so the mask turns a value such as -1 into
                // 255 before the lookup.
                const int style = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i)) & 0xFF;
                const TSyntaxAttribute* attribute = highlighter->AttributeOfStyle(style);
                // A style with no attribute is reported by its number, so the failure message
                // shows it.
                const QString actual = attribute ? ClassOf(attribute->Kind) : QString("unknown style %1").arg(style);
                QVERIFY2(actual == expected,
                         qPrintable(QString("%1: byte %2 of \"%3\" is %4").arg(expected).arg(i - at)
                                        .arg(QString::fromUtf8(snippet), actual)));
                // The styles seen for each class are gathered across all bytes of all checks, for
                // the comparison below.
                stylesOfClass[expected].insert(style);
            }
        }
        // Different classes never share a style.
        const QStringList classes = stylesOfClass.keys();
        // Each pair of classes is compared once.
        for (int a = 0; a < classes.size(); ++a)
            for (int b = a + 1; b < classes.size(); ++b)
                QVERIFY2(!stylesOfClass[classes[a]].intersects(stylesOfClass[classes[b]]),
                         qPrintable(classes[a] + " and " + classes[b] + " share a style"));
    }

    // The settings the program makes on a language, seen on real lines. Each
    // "Attribute:snippet" check names the attribute every byte of the snippet
    // is painted with; in "a[[b]]c" only b is checked, found where abc is.
    void settingsOnRealLines_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QStringList>("checks");
        // A fixed-form COBOL line: sequence number, indicator, code up to
        // column 72, identification area.
        auto cobol = [](const char* sequence, const char* indicator, const char* code, const char* tag) {
            // The code is left-aligned in 65 columns (a negative field width), so 6 sequence and 1
            // indicator plus 65 make 72, and the tag starts in column 73.
            return QString("%1%2%3%4\n").arg(sequence, indicator).arg(code, -65).arg(tag);
        };
        // The quote in the tag "PAY"ROLL" must stay part of the identification area and not open a
        // string; "[[42]]." checks 42 but not the full stop after it.
        QTest::newRow("COBOL columns")
            << "Cobol"
            << cobol("000100", " ", "IDENTIFICATION DIVISION.", "PAYROLL1")
                   + cobol("000200", "*", "PAYS THE \"STAFF\" MONTHLY", "CHG0042")
                   + cobol("000300", " ", "PROCEDURE DIVISION.", "PAYROLL1")
                   + cobol("000400", " ", "MAIN-PARA.", "PAY\"ROLL")
                   + cobol("000500", " ", "    DISPLAY \"HELLO\" 42.", "PAYROLL1")
                   + cobol("000600", "/", "NEW PAGE", "")
            << QStringList{"Sequence Area:000100", "Sequence Area:000200", "Comment:*PAYS THE \"STAFF\" MONTHLY",
                           "Identification Area:CHG0042", "Identification Area:PAY\"ROLL",
                           "Area A Word:IDENTIFICATION", "Area A Identifier:MAIN-PARA", "Reserved Word:DISPLAY",
                           "String:\"HELLO\"", "Number:[[42]].", "Comment:/NEW PAGE"};
        // "Symbol:)[[.]]name" checks only the dot after "item (1)", because the first dot in the
        // text belongs to "io.put_string".
        QTest::newRow("Eiffel feature calls")
            << "Eiffel" << "      io.put_string (list.count.out + 3.14)\n      Result := x.item (1).name\n"
            << QStringList{"Identifier:io", "Symbol:.", "Identifier:put_string", "Identifier:count",
                           "Identifier:out", "Number:3.14", "Reserved Word:Result", "Identifier:item",
                           "Number:1", "Symbol:)[[.]]name", "Identifier:name"};
        // The "?>" inside the PHP comment must not end the PHP block; "[[}]] ?>" checks the brace
        // of the last PHP block, and "Tag:[[p]] { margin" checks that the CSS between PHP blocks
        // is still CSS.
        QTest::newRow("CSS with embedded PHP")
            << "CSS"
            << ".header { color: <?php echo $theme['fg']; ?>; width: 10px; }\n"
               "<?php /* ?> stays a comment */ if ($wide) { ?>\np { margin: 0 }\n<?php } ?>\n"
            << QStringList{"Class:header", "Property:color", "PHP Tag:<?php", "PHP Reserved Word:echo",
                           "PHP Variable:$theme", "PHP String:'fg'", "PHP Tag:?>", "Property:width",
                           "PHP Comment:/* ?> stays a comment */", "PHP Variable:$wide", "Tag:[[p]] { margin",
                           "Property:margin", "PHP Symbol:[[}]] ?>"};
        // The word color in the body text, outside the style element, must be plain space and not
        // a CSS property.
        QTest::newRow("HTML style element")
            << "HTML"
            << "<html><head><style type=\"text/css\">\nbody { color: red; } /* page */\n</style></head>\n"
               "<body><p class=\"x\">color</p></body>\n"
            << QStringList{"Tag:<style", "CSS Tag:body", "CSS Property:color", "CSS Comment:/* page */",
                           "Tag:</style>", "Tag:<p", "Space:>[[color]]</p>"};
        // The short "<?=" block sits inside a CSS value; its "<?" is a processing instruction, and
        // its $c a script variable.
        QTest::newRow("PHP style element")
            << "PHP"
            << "<?php $c = 'red'; ?>\n<style>\nh1 { color: <?= $c ?>; margin: 0 }\n</style>\n<p>margin</p>\n"
            << QStringList{"Script Variable:$c", "CSS Tag:h1", "CSS Property:color",
                           "Processing Instruction:[[<?]]= $c", "Script Variable:<?= [[$c]]", "CSS Property:margin",
                           "Tag:</style>", "Space:>[[margin]]</p>"};
        // An element the lexer does not know, blink here, is expected as Unknown Tag, while the
        // newer elements and CSS3 names are known.
        QTest::newRow("HTML5 and CSS3")
            << "HTML"
            << "<article><video controls src=\"a.mp4\"></video><blink>old</blink></article>\n"
               "<style>\nli:nth-child(2)::placeholder { border-radius: 4px; }\n</style>\n"
            << QStringList{"Tag:<article", "Tag:<video", "Attribute:controls", "Unknown Tag:<blink",
                           "CSS Pseudo-class:nth-child", "CSS Pseudo-class:placeholder",
                           "CSS Property:border-radius"};
        QTest::newRow("CSS3 style sheet")
            << "CSS" << "li:nth-child(odd):not(.x)::before { border-radius: 4px; box-shadow: none; }\n"
            << QStringList{"Pseudo-class:nth-child", "Pseudo-class:not", "Pseudo-class:before",
                           "Property:border-radius", "Property:box-shadow"};
        // "class=[[\"]]{" checks only the quote before a Smarty tag inside an attribute value.
        // Closing tags name their reserved word after the "/". Between the literal tags, the
        // script is styled as script and not as Smarty.
        QTest::newRow("Smarty tags")
            << "Smarty"
            << "{* list the {$users} *}\n<ul class=\"{$class}\">\n{foreach $users as $user}\n"
               "  <li>{$user.name|escape:'html'}</li>\n{/foreach}\n</ul>\n<style>\nli { color: red; }\n</style>\n"
               "{literal}<script>function f(){return 1;}</script>{/literal}\n"
            << QStringList{"Smarty Comment:{* list the {$users} *}", "Tag:<ul", "String:class=[[\"]]{",
                           "Smarty Delimiter:\"[[{]]$class", "Smarty Variable:$class", "Smarty Delimiter:$class[[}]]",
                           "Smarty Reserved Word:foreach", "Smarty Variable:foreach [[$users]]",
                           "Smarty Reserved Word:$users [[as]]", "Smarty Variable:as [[$user]]}",
                           "Smarty Reserved Word:escape", "Smarty String:'html'",
                           "Smarty Reserved Word:/[[foreach]]", "CSS Tag:[[li]] { color", "CSS Property:color",
                           "Smarty Reserved Word:literal", "Script Reserved Word:function",
                           "Script Reserved Word:return"};
        // The "?>" inside the PHP string '?>' must not close PHP. A "#" line comment ends at the
        // "?>" that follows it, after which 7 is a JavaScript number.
        QTest::newRow("JavaScript with embedded PHP")
            << "JScript"
            << "var user = <?php echo json_encode($user); ?>;\n"
               "function greet() { return 'Hi ' + user.name; } // says hi\n"
               "var tag = <?= '?>' ?>;\n"
               "var n = <?php # a line comment ends at ?>7;\n"
            << QStringList{"Reserved Word:var", "PHP Tag:<?php", "PHP Reserved Word:echo", "PHP Variable:$user",
                           "PHP Tag:?>", "Symbol:?>[[;]]", "Reserved Word:function", "Character:'Hi '",
                           "Comment:// says hi", "PHP String:'?>'", "PHP Tag:' [[?>]];", "Symbol:' ?>[[;]]",
                           "PHP Comment:# a line comment ends at ", "PHP Tag:at [[?>]]7", "Number:?>[[7]]"};
        // The "<?" of the short "<? echo" block is a processing instruction, like the one in front
        // of xml.
        QTest::newRow("XML with short PHP tags")
            << "XML"
            << "<?xml version=\"1.0\"?>\n<config>\n  <name><? echo $name; ?></name>\n  <id><?= $id ?></id>\n"
               "</config>\n"
            << QStringList{"Processing Instruction:[[<?]]xml", "Tag:<config>", "Processing Instruction:<name>[[<?]]",
                           "Script Reserved Word:echo", "Script Variable:$name", "Script Variable:$id",
                           "Tag:</name>", "Tag:</config>"};
        // The text starts in RPL, where "*" is a symbol. After ASSEMBLE, "*" starts a comment and
        // the DUP inside the assembler part is an identifier, not a command. RPL switches back,
        // and DROP is a command again.
        QTest::newRow("HP48 ranges")
            << "HP48"
            << "* not a comment in RPL\n:: DUP SWAP\nASSEMBLE\n* save the pointers\n        GOSBVL  =SAVPTR\n"
               "        A=DAT1  A\n        DUP\nRPL\n   DROP ;\n"
            << QStringList{"Symbol:[[*]] not a comment", "Identifier:not", "Command:DUP", "Command:SWAP",
                           "Reserved Word:ASSEMBLE", "Comment:* save the pointers", "Reserved Word:GOSBVL",
                           "Identifier:SAVPTR", "Command:[[A]]=DAT1", "Identifier:DAT1", "Identifier:  [[DUP]]\nRPL",
                           "Reserved Word:[[RPL]]\n   DROP", "Command:DROP"};
        // Abbreviated commands such as s, i, w, q, f, k and d are reserved words only where a
        // command stands: the i in ",i=$p" and the i after "f " are identifiers.
        QTest::newRow("Cache abbreviations")
            << "Cache"
            << "Start ; entry point\n"
               " s x=1,i=$p(^data(1),\"^\",2) i x>0 w \"hi\",! q\n"
               " f i=1:1:10 s tot=tot+$g(a(i))\n"
               " k ^tmp d Report^Util q:x  q\n"
               " Set total = x + 1 Write total\n"
            << QStringList{"Identifier:Start", "Comment:; entry point", "Reserved Word: [[s]] x=1",
                           "Identifier:,[[i]]=$p", "Function:$p", "Reserved Word:) [[i]] x>0",
                           "Reserved Word: [[w]] \"hi\"", "Reserved Word:! [[q]]", "Reserved Word: [[f]] i=1",
                           "Identifier: f [[i]]=1", "Function:$g", "Reserved Word: [[k]] ^tmp",
                           "Reserved Word: [[d]] Report", "Identifier:^[[Util]]", "Reserved Word: [[q]]:x",
                           "Reserved Word:x  [[q]]", "Identifier:Set [[total]] =", "Identifier:= [[x]] +"};
    }

    void settingsOnRealLines()
    {
        QFETCH(QString, component);
        QFETCH(QString, sample);
        QFETCH(QStringList, checks);
        THighlighter* highlighter = FModule->Highlighter(component);
        QVERIFY(highlighter);
        QsciScintilla editor;
        editor.setText(sample);
        highlighter->Attach(&editor);
        editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);

        const QByteArray text = sample.toUtf8();
        for (const QString& check : checks) {
            const int colon = int(check.indexOf(':'));
            const QString expected = check.left(colon);
            QByteArray snippet = check.mid(colon + 1).toUtf8();
            // Without "[[" the whole snippet is checked. Otherwise close is removed first, so
            // open's index stays right, and close moves back by the 2 bytes of "[[". For
            // "a[[b]]c", open is 1 and close is 4; the snippet becomes "abc", close becomes 2, and
            // only byte 1 is checked.
            int open = int(snippet.indexOf("[["));
            int close = int(snippet.indexOf("]]"));
            if (open < 0) {
                open = 0;
                close = int(snippet.size());
            } else {
                snippet.remove(close, 2).remove(open, 2);
                close -= 2;
            }
            // The snippet, stripped of its marks, is located at its first occurrence.
            const int at = int(text.indexOf(snippet));
            QVERIFY2(at >= 0, qPrintable(check));
            for (int i = at + open; i < at + close; ++i) {
                // Scintilla hands a style byte back signed.
                const int style = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i)) & 0xFF;
                const TSyntaxAttribute* attribute = highlighter->AttributeOfStyle(style);
                // Matched by attribute name, which is finer than the kind used in languageSample.
                const QString actual = attribute ? attribute->Name : QString("unknown style %1").arg(style);
                QVERIFY2(actual == expected, qPrintable(QString("%1: byte %2 is %3").arg(check).arg(i - at - open)
                                                            .arg(actual)));
            }
        }
        TSyntaxModule::Attach(&editor, nullptr);
    }

    // What the Smarty delimiter settings select as tags; "^" marks the
    // bytes that belong to a tag or comment.
    void smartyDelimiters_data()
    {
        // tags has one character per byte of line, "^" or a space.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tags");
        QTest::newRow("braces, a style rule is no tag")
            << "{" << "}" << "body { color: red } {$x}" << "                    ^^^^";
        // With "{{" as the left delimiter, "{$a}" is not a tag, while "{{$b}}" and the comment
        // "{{* c *}}" are.
        QTest::newRow("double braces") << "{{" << "}}" << "{$a} {{$b}} {{* c *}}" << "     ^^^^^^ ^^^^^^^^^";
        // Only the whole "<!--{" to "}-->" form is a tag; a plain {$b} and an ordinary HTML
        // comment are not.
        QTest::newRow("comment-wrapped")
            << "<!--{" << "}-->" << "<!--{$a}--> {$b} <!-- c -->" << "^^^^^^^^^^^                ";
        // Between {literal} and {/literal}, {$a} is not a tag; the two literal tags and the {$b}
        // after them are.
        QTest::newRow("literal block")
            << "{" << "}" << "{literal}{$a}{/literal}{$b}" << "^^^^^^^^^    ^^^^^^^^^^^^^^";
        // The "}" inside the quoted file name does not end the tag, which runs to the last "}" and
        // leaves " x" unmarked.
        QTest::newRow("delimiter inside a string")
            << "{" << "}" << "{include file=\"a}b.tpl\"} x" << "^^^^^^^^^^^^^^^^^^^^^^^^  ";
    }

    void smartyDelimiters()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, line);
        QFETCH(QString, tags);
        // No editor is involved: marks and styles are output buffers of one byte per input byte,
        // zeroed first.
        const TSmartyTags smarty(left.toStdString(), right.toStdString());
        const QByteArray text = line.toUtf8();
        QByteArray marks(text.size(), 0);
        QByteArray styles(text.size(), 0);
        const int state = smarty.ScanLine(text.constData(), 0, size_t(text.size()), 0, marks.data(), styles.data());
        QString found;
        // Any nonzero mark becomes "^".
        for (char mark : marks)
            found += mark ? '^' : ' ';
        QCOMPARE(found, tags);
        // Each of these lines ends outside any tag or comment, and the state returned after it
        // must be 0.
        QCOMPARE(state, 0);
    }

    void everyLanguageHasASample()
    {
        QStringList names;
        // Coverage is checked both ways: there must be exactly 56 friendly names, and each one
        // must have had a languageSample row that found its highlighter.
        TSyntaxUtils::GetAvailableHighlightersFriendlyNames(*FModule, names);
        QCOMPARE(names.size(), 56);
        for (const QString& name : names)
            QVERIFY2(FCovered.contains(name), qPrintable(name));
    }
};

TOVEL_TEST(THighlightingTest)
#include "HighlightingTest.moc"
