/*
 * Checks the lookup helpers of TSyntaxUtils against one TSyntaxModule shared by all tests. The
 * module is made once in initTestCase with the test object as its Qt parent, so it lives as long
 * as the test object does. The helpers list highlighters in catalogue order and find one by
 * friendly name, internal name, extension or local file path. They also build the file-dialog
 * filter string and the association names from the same catalogue. Rows whose expected language is
 * "(none)" stand for a null highlighter, which FriendlyNameOf turns into that text.
 */
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "tests/common/TestMain.h"

#include <QTest>

class TSyntaxUtilsTest : public QObject
{
    Q_OBJECT

    TSyntaxModule* FModule = nullptr;

    QString FriendlyNameOf(const THighlighter* highlighter) const
    {
        return highlighter ? highlighter->FriendlyName() : QString("(none)");
    }

private slots:
    void initTestCase() { FModule = new TSyntaxModule(this); }

    void catalogueOrder()
    {
        const QStringList expected{
            "C/C++", "Eiffel", "Fortran", "Java", "Modula 3", "Object Pascal", "Visual Basic", "COBOL", "C#",
            "MS VBScript", "Vrml97", "AWK", "MS-DOS Batch", "KiXtart", "Perl", "Python", "Tcl/Tk", "GW-TEL",
            "Ruby", "UNIX Shell Script", "CA-Clipper", "Cache Object Script", "Foxpro", "SQL",
            "Semanta Data Dictionary", "ADSP21xx", "x86 Assembly", "68HC11 Assembler", "HP48",
            "Structured Text", "Gembase", "Modelica", "Standard ML", "Borland Forms", "INI",
            "Inno Setup Script", "Baan 4GL", "Galaxy", "Progress", "SynGen Msg", "CORBA IDL", "Unreal",
            "COAS Product Manager Report", "TeX", "Haskell", "LEGO LDraw", "Plain Text",
            "DOT Graph Drawing Description language", "Resource", "HTML", "XML", "JavaScript", "WML",
            "Cascading Style Sheet", "Smarty templates", "PHP"};
        // Starting with a stray entry shows that the call replaces the list rather than appending
        // to it.
        QStringList names{"left over"};
        TSyntaxUtils::GetAvailableHighlightersFriendlyNames(*FModule, names);
        QCOMPARE(names, expected);
    }

    void byExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("language");
        QTest::newRow("C before Unreal") << ".c" << "C/C++";
        // Upper and lower case match alike, as this row and the .TXT row show.
        QTest::newRow("upper case") << ".H" << "C/C++";
        QTest::newRow(".TXT") << ".TXT" << "Plain Text";
        QTest::newRow(".txt is not Galaxy") << ".txt" << "Plain Text";
        QTest::newRow(".md is in no filter") << ".md" << "(none)";
        // A shorter extension still finds a filter that lists a longer one starting with it: .s
        // finds *.sh and .a finds *.ace.
        QTest::newRow(".s from .sh") << ".s" << "UNIX Shell Script";
        QTest::newRow(".a from .ace") << ".a" << "Eiffel";
        QTest::newRow(".p from .pas") << ".p" << "Object Pascal";
        QTest::newRow(".d from .dpr") << ".d" << "Object Pascal";
        QTest::newRow(".x from .x3d") << ".x" << "Vrml97";
        QTest::newRow(".w from .wrl") << ".w" << "Vrml97";
        QTest::newRow(".json") << ".json" << "(none)";
        // Where several filters list an extension, the earlier one in catalogue order wins. So
        // .inc goes to Object Pascal, sixth in the catalogue, rather than PHP, last, whose filter
        // ends with *.inc.
        QTest::newRow(".inc claimed by five") << ".inc" << "Object Pascal";
        QTest::newRow(".asm claimed by two") << ".asm" << "x86 Assembly";
        QTest::newRow(".prg claimed by two") << ".prg" << "CA-Clipper";
        QTest::newRow(".css") << ".css" << "Cascading Style Sheet";
        QTest::newRow(".tpl") << ".tpl" << "Smarty templates";
        // An empty extension finds nothing rather than matching the first filter.
        QTest::newRow("empty") << "" << "(none)";
    }

    void byExtension()
    {
        QFETCH(QString, extension);
        QFETCH(QString, language);
        QCOMPARE(FriendlyNameOf(TSyntaxUtils::GetHighlighterByExtension(*FModule, extension)), language);
    }

    void localFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("language");
        // Only the file name's text after its last dot counts. A name without a dot, even inside a
        // folder whose name has one, gives no extension.
        QTest::newRow("readme asks nothing") << "/home/u/readme" << "(none)";
        QTest::newRow("dot in a folder name") << "/home/u/v1.2/readme" << "(none)";
        // Backslashes separate folders too, so .pas in a folder name is not taken as the file's
        // extension.
        QTest::newRow("backslash folders") << "C:\\src.pas\\readme" << "(none)";
        // The built-in filters are tried before the user's table, and case does not matter there.
        QTest::newRow("filter first") << "/a/b.PAS" << "Object Pascal";
        QTest::newRow("last dot counts") << "/a/b.py.txt" << "Plain Text";
        QTest::newRow("user table") << "/a/notes.md" << "Plain Text";
        // The user's table maps extensions to friendly names. .bad gets "python", which finds
        // nothing because friendly names match case-sensitively.
        QTest::newRow("user's own extension") << "/a/job.xyz" << "Python";
        QTest::newRow("user name unknown") << "/a/job.bad" << "(none)";
        QTest::newRow("in neither") << "/a/data.json" << "(none)";
    }

    void localFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, language);
        QStringList asked;
        // Answers like the user's table; an empty extension would match any key.
        const TUserExtensionLookup table = [&asked](const QString& extension) {
            asked.append(extension);
            if (extension.isEmpty())
                return QString("XML");
            if (extension == ".md")
                return QString("Plain Text");
            if (extension == ".xyz")
                return QString("Python");
            if (extension == ".bad")
                return QString("python");
            return QString();
        };
        QCOMPARE(FriendlyNameOf(TSyntaxUtils::GetHighlighterForLocalFile(*FModule, path, table)), language);
        QVERIFY(!asked.contains(QString()));
        // Without a table only the filters answer, so the rows that only the table resolved, .md
        // and .xyz, become "(none)".
        QCOMPARE(FriendlyNameOf(TSyntaxUtils::GetHighlighterForLocalFile(*FModule, path, {})),
                 language == "Python" || path.endsWith(".md") ? QString("(none)") : language);
    }

    void namesAreExact()
    {
        QCOMPARE(FriendlyNameOf(TSyntaxUtils::GetHighlighterByFriendlyName(*FModule, "C/C++")), QString("C/C++"));
        // Friendly names match case-sensitively.
        QVERIFY(!TSyntaxUtils::GetHighlighterByFriendlyName(*FModule, "c/c++"));
        // "URI" is a language name, not a friendly one.
        QVERIFY(!TSyntaxUtils::GetHighlighterByFriendlyName(*FModule, "URI"));
        // GetHighlighterByName looks up the internal name instead; "URI" is such a name and
        // belongs to Plain Text, again matched case-sensitively.
        QCOMPARE(FriendlyNameOf(TSyntaxUtils::GetHighlighterByName(*FModule, "URI")), QString("Plain Text"));
        QVERIFY(!TSyntaxUtils::GetHighlighterByName(*FModule, "uri"));
        // Converting a friendly name to an internal name gives an empty string for an unknown
        // friendly name.
        QCOMPARE(TSyntaxUtils::GetHighlighterNameFromFriendlyName(*FModule, "Object Pascal"), QString("ObjectPascal"));
        QCOMPARE(TSyntaxUtils::GetHighlighterNameFromFriendlyName(*FModule, "Cascading Style Sheet"), QString("CSS"));
        QCOMPARE(TSyntaxUtils::GetHighlighterNameFromFriendlyName(*FModule, "Nothing"), QString());
    }

    void attributes()
    {
        // The list is replaced by INI's attribute names, which hold no duplicates. An unknown
        // language leaves the list empty.
        QStringList attributes{"left over"};
        TSyntaxUtils::GetHighlighterAttributesByFriendlyName(*FModule, "INI", attributes);
        QVERIFY(attributes.contains("Comment"));
        QVERIFY(attributes.contains("Section"));
        QCOMPARE(attributes.removeDuplicates(), 0);
        TSyntaxUtils::GetHighlighterAttributesByFriendlyName(*FModule, "Nothing", attributes);
        QVERIFY(attributes.isEmpty());
    }

    void filters()
    {
        const QString filters = TSyntaxUtils::GetHighlighterFilters(*FModule);
        QVERIFY(filters.startsWith("C/C++ Files (*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu)"
                                   "|*.c;*.cpp;*.cc;*.h;*.hpp;*.hh;*.cxx;*.hxx;*.cu|Eiffel (*.e;*.ace)|*.e;*.ace|"));
        QVERIFY(filters.endsWith("|PHP Files (*.php;*.php3;*.phtml;*.inc)|*.php;*.php3;*.phtml;*.inc|"));
        QVERIFY(filters.contains("|Galaxy Files (*.gtv;*.galrep)|*.gtv;*.galrep|"));
        // Each filter adds a description, a pattern and two bars, as in "Eiffel
        // (*.e;*.ace)|*.e;*.ace|", so 112 bars mean 56 filters.
        QCOMPARE(filters.count('|'), 2 * 56);
    }

    void associationNames()
    {
        QStringList names{"left over"};
        TSyntaxUtils::GetAvailableHighlightersNamesForAssociations(*FModule, names);
        // Names follow filter order, with C/C++ Files and Eiffel first. The list has 54 entries,
        // two fewer than the filters, and none named MS-DOS Batch Files.
        QCOMPARE(names.value(0), QString("C/C++ Files"));
        QCOMPARE(names.value(1), QString("Eiffel"));
        QCOMPARE(names.count("C/C++ Files"), 1);
        QVERIFY(!names.contains("MS-DOS Batch Files"));
        QVERIFY(names.contains("Vrml97/X3D World"));
        QCOMPARE(names.size(), 54);
    }

    void extensionsOfAssociation_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("extensions");
        // The description is matched as a case-sensitive substring and the first hit wins; "Files"
        // hits C/C++ first. Extensions come back space-separated without dots or stars, and as an
        // empty string when nothing matches.
        QTest::newRow("Pascal") << "Pascal Files" << "pas pp dpr dpk inc";
        QTest::newRow("C/C++") << "C/C++ Files" << "c cpp cc h hpp hh cxx hxx cu";
        QTest::newRow("substring takes the first filter") << "Files" << "c cpp cc h hpp hh cxx hxx cu";
        QTest::newRow("case matters") << "pascal files" << "";
        QTest::newRow("unknown") << "Nothing" << "";
    }

    void extensionsOfAssociation()
    {
        QFETCH(QString, description);
        QFETCH(QString, extensions);
        QCOMPARE(TSyntaxUtils::GetExtensionsFromAssociationLanguage(*FModule, description), extensions);
    }
};

TOVEL_TEST(TSyntaxUtilsTest)
#include "SyntaxUtilsTest.moc"
