/*
 * Checks the syntax catalogue against Scintilla and against the default looks of attribute kinds.
 * The style-number test sets a naming lexer on a bare QsciScintilla. It then reads each catalogued
 * style's name back through SCI_NAMEOFSTYLE and matches that name against the kind of the group
 * that claims the style. The look tests build a TSyntaxModule and compare one attribute per row
 * with the look of its kind, and they query DefaultLook directly for a few kinds.
 */
#include "syntax/Highlighter.h"
#include "syntax/SyntaxCatalogue.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QTest>

#include <set>

class TSyntaxCatalogueTest : public QObject
{
    Q_OBJECT

    // The name Scintilla gives `style` under `lexer`, empty when it names none.
    static QByteArray StyleName(QsciScintilla& editor, int style)
    {
        // Scintilla writes a NUL-terminated name into this buffer. Zero-filling it first means a
        // style with no name leaves only NULs, so the truncate below yields an empty array.
        QByteArray name(128, '\0');
        editor.SendScintilla(QsciScintillaBase::SCI_NAMEOFSTYLE, (unsigned long)style, static_cast<void*>(name.data()));
        name.truncate(int(qstrlen(name.constData())));
        return name;
    }

private slots:
    // Our attribute tables give style numbers by hand; where the lexer names
    // its styles, the names must agree with what each attribute says it shows.
    void styleNumbersAgreeWithScintillasNames_data()
    {
        QTest::addColumn<QString>("lexer");
        // The page lexers name their styles only when asked as "xml"; they
        // share one style set.
        QTest::addColumn<QString>("namingLexer");
        // Each row gives the lexer whose catalogue entry is tested and the lexer set on the editor
        // to get style names; for hypertext and phpscript these two differ.
        QTest::newRow("cpp") << "cpp" << "cpp";
        QTest::newRow("cppnocase") << "cppnocase" << "cppnocase";
        QTest::newRow("xml") << "xml" << "xml";
        QTest::newRow("hypertext") << "hypertext" << "xml";
        QTest::newRow("phpscript") << "phpscript" << "xml";
    }

    void styleNumbersAgreeWithScintillasNames()
    {
        QFETCH(QString, lexer);
        QFETCH(QString, namingLexer);
        QsciScintilla editor;
        // Style names come from the naming lexer, while the style numbers come from the catalogue
        // entry of the tested lexer.
        editor.SendScintilla(QsciScintillaBase::SCI_SETLEXERLANGUAGE, namingLexer.toLatin1().constData());
        const std::vector<TStyleGroup>& groups = ScintillaStyleGroups(lexer.toLatin1().constData());
        QVERIFY(!groups.empty());
        std::set<int> seen;
        for (const TStyleGroup& group : groups) {
            for (int style : group.Styles) {
                const QByteArray name = StyleName(editor, style);
                const QByteArray where = QByteArray(group.Name) + " / " + QByteArray::number(style) + " = " + name;
                QVERIFY2(!name.isEmpty(), where.constData());
                // set::insert reports false for a number already seen, so this fails for a style
                // claimed by two groups, or claimed twice by one group.
                QVERIFY2(seen.insert(style).second, ("twice: " + where).constData());
                // The name decides both ways. A COMMENT name outside a Comment group fails, and so
                // does a Comment group style whose name lacks COMMENT. NUMBER is held to the same
                // rule below.
                const bool comment = name.contains("COMMENT");
                QVERIFY2(comment == (group.Kind == TAttributeKind::Comment), where.constData());
                QVERIFY2(name.contains("NUMBER") == (group.Kind == TAttributeKind::Number), where.constData());
                // String groups need only one text-like word in the style name; styles of other
                // kinds may carry these words too.
                if (group.Kind == TAttributeKind::String) {
                    bool text = false;
                    for (const char* part : {"STRING", "CHARACTER", "VERBATIM", "REGEX", "CDATA", "VALUE", "TRIPLE"})
                        text = text || name.contains(part);
                    QVERIFY2(text, where.constData());
                }
            }
        }
    }

    // Each attribute starts from the look of its kind.
    void attributesTakeTheDefaultLookOfTheirKind_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("C comment") << "Cpp" << "Comment" << QColor(0x00, 0x80, 0x00) << false << true;
        QTest::newRow("C keyword") << "Cpp" << "Reserved Word" << QColor(0x00, 0x00, 0x80) << true << false;
        QTest::newRow("our lexer's string") << "Modelica" << "String" << QColor(0xA3, 0x15, 0x15) << false << false;
        QTest::newRow("identifier keeps the editor's") << "Python" << "Identifier" << QColor() << false << false;
    }

    void attributesTakeTheDefaultLookOfTheirKind()
    {
        QFETCH(QString, component);
        QFETCH(QString, attribute);
        QFETCH(QColor, foreground);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        TSyntaxModule module;
        const TSyntaxAttribute* own = module.Highlighter(component)->Attribute(attribute);
        QVERIFY(own);
        QCOMPARE(own->Foreground, foreground);
        QCOMPARE(own->Bold, bold);
        QCOMPARE(own->Italic, italic);
        // An invalid expected colour, as in the identifier row, must map to NoColor in the look,
        // and any valid colour must not.
        QCOMPARE(own->Look().Foreground == TAttributeLook::NoColor, !foreground.isValid());
    }

    void everyKindHasADefaultLook()
    {
        // Kinds that paint in the editor's own colours say so explicitly.
        QCOMPARE(DefaultLook(TAttributeKind::Space).Foreground, TAttributeLook::NoColor);
        QCOMPARE(DefaultLook(TAttributeKind::Link).Style, int(TAttributeLook::Underline));
        QCOMPARE(DefaultLook(TAttributeKind::Error).Foreground, 0x0000FF);
    }
};

TOVEL_TEST(TSyntaxCatalogueTest)
#include "SyntaxCatalogueTest.moc"
