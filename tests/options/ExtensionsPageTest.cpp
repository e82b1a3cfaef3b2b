/*
 * Tests the extensions options page, which maps languages to file extensions and keeps a list of
 * excluded extensions. Each list is written to the extensions settings file as soon as its Update
 * or Reset button is used. The page normalises the text and shows it back as stored, and warns
 * about extensions another language keeps. TExtensionsPageTest keeps the environment, scripted
 * answers and syntax module in members: init creates them, and cleanup destroys them in reverse
 * order of creation. TExtensionsPageOpeningTest starts a full editor to show that the next file
 * opened follows what the page stored.
 */
#include "options/ExtensionsPage.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/ExtensionsConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {
// Section of the settings file that holds one key per language.
const QString Languages = QStringLiteral("Languages");

QString Stored(const QString& language)
{
    return TIniFile(TExtensionsConfig::GetConfigPath()).ReadString(Languages, language, "<none>");
}

QString StoredExcluded()
{
    return TIniFile(TExtensionsConfig::GetConfigPath()).ReadString("Excluded", "Extensions", "<none>");
}

// Column 1 of the single row named in column 0; "<no row>" when there is no match or more than
// one.
QString RowText(const TExtensionsPage& page, const QString& language)
{
    const QList<QTreeWidgetItem*> rows = page.LanguagesList->findItems(language, Qt::MatchExactly, 0);
    return rows.size() == 1 ? rows.first()->text(1) : "<no row>";
}
} // namespace

// Both lists write "Extensions.ini" from their own buttons; nothing waits
// for the dialog's Store.
class TExtensionsPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestEnvironment> FEnvironment;
    std::unique_ptr<TScriptedAnswers> FAnswers;
    // The page takes the module by reference, so the module outlives every page built in a test.
    std::unique_ptr<TSyntaxModule> FModule;

private slots:
    void init()
    {
        FEnvironment = std::make_unique<TTestEnvironment>();
        FAnswers = std::make_unique<TScriptedAnswers>();
        // A first run writes the default tables.
        TGeneralConfig::LoadConfig();
        // Built after LoadConfig, once the first run has written the default tables.
        FModule = std::make_unique<TSyntaxModule>();
    }

    // The module goes first and the environment last.
    void cleanup()
    {
        FModule.reset();
        FAnswers.reset();
        FEnvironment.reset();
        TBehaviourConfig::ResetToDefaults();
    }

    void showsTheStoredLists()
    {
        // Stored before the page is built; the page reads the file when it is constructed.
        TExtensionsConfig::SetLanguageExtensions("Python", "xyz");
        TExtensionsConfig::SetExcludedExtensions("exe dll");
        TExtensionsPage page(*FModule);
        // One row per highlighter of the module.
        QCOMPARE(page.LanguagesList->topLevelItemCount(), FModule->Highlighters().size());
        QCOMPARE(RowText(page, "Python"), QString("xyz"));
        // XML shows the default list written by the first run.
        QCOMPARE(RowText(page, "XML"), QString("i18n dproj groupproj local project classpath neoapp"));
        // A language with nothing stored still has a row, with empty text rather than "<no row>".
        QCOMPARE(RowText(page, "Ruby"), QString());
        QVERIFY(page.SelectLanguage("Python"));
        QCOMPARE(page.LanguageExtensionsEdit->text(), QString("xyz"));
        // An unknown language cannot be selected and returns false.
        QVERIFY(!page.SelectLanguage("Klingon"));
        QCOMPARE(page.ExcludedExtensionsEdit->toPlainText(), QString("exe dll"));
    }

    // Written as the store keeps them, shown as written.
    void updateWritesTheLanguageAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "xyz" << "xyz";
        // " .XYZ  abc .xyz abc" is split on spaces, loses the leading dots and is lowercased, and
        // the duplicates go, keeping the first order: "xyz abc".
        QTest::newRow("dots, case, duplicates") << " .XYZ  abc .xyz abc" << "xyz abc";
        // Clearing the list is allowed: the language then claims nothing.
        QTest::newRow("empty") << "   " << "";
    }

    void updateWritesTheLanguageAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // "old" is stored first so the lookup below can show that updating replaces it.
        TExtensionsConfig::SetLanguageExtensions("Python", "old");
        {
            TExtensionsPage page(*FModule);
            QVERIFY(page.SelectLanguage("Python"));
            page.LanguageExtensionsEdit->setText(typed);
            // A real click on the button, not a direct call.
            QTest::mouseClick(page.UpdateLanguageExtensionsButton, Qt::LeftButton);
            QCOMPARE(Stored("Python"), stored);
            QCOMPARE(RowText(page, "Python"), stored);
            QCOMPARE(page.LanguageExtensionsEdit->text(), stored);
            // No message is shown, since no other language keeps these extensions.
            QVERIFY(FAnswers->Messages().isEmpty());
        }
        // The page went without Store: the file keeps it, a new page shows it.
        TExtensionsPage again(*FModule);
        QCOMPARE(RowText(again, "Python"), stored);
        // Lookups take the dotted extension; when the stored list is empty, ".xyz" maps to
        // nothing.
        QCOMPARE(TExtensionsConfig::GetLanguageFriendlyNameFromExtension(".old"), QString());
        QCOMPARE(TExtensionsConfig::GetLanguageFriendlyNameFromExtension(".xyz"),
                 stored.isEmpty() ? QString() : QString("Python"));
    }

    // Stored anyway, but the user learns which extensions keep opening as
    // another language: the catalogue's filters and earlier keys come first.
    void warnsAboutExtensionsAnotherLanguageKeeps_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shadowed");
        // "c" is in C/C++'s catalogue filter, so the warning names it as "c (C/C++)".
        QTest::newRow("a catalogue filter") << "xyz c" << QStringList{"c (C/C++)"};
        // "md" is already a key of Plain Text, which comes earlier.
        QTest::newRow("an earlier key") << "md xyz" << QStringList{"md (Plain Text)"};
        // Python's own filter extensions are not reported.
        QTest::newRow("its own filter") << "py pyw" << QStringList{};
    }

    void warnsAboutExtensionsAnotherLanguageKeeps()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shadowed);
        TExtensionsPage page(*FModule);
        QVERIFY(page.SelectLanguage("Python"));
        page.LanguageExtensionsEdit->setText(typed);
        // Called directly instead of clicking.
        page.UpdateLanguageExtensions();
        // Stored exactly as typed, because these rows are already normalised.
        QCOMPARE(Stored("Python"), typed);
        if (shadowed.isEmpty()) {
            QVERIFY(FAnswers->Messages().isEmpty());
            return;
        }
        // One message lists every kept extension and never the new "xyz".
        QCOMPARE(FAnswers->Messages().size(), 1);
        const QString text = FAnswers->Messages().first().Text;
        for (const QString& extension : shadowed)
            QVERIFY2(text.contains(extension), qPrintable(text));
        QVERIFY2(!text.contains("xyz"), qPrintable(text));
    }

    // Reported; the box keeps what was typed for another try.
    void aFailedWriteKeepsTheTypedText()
    {
        TExtensionsPage page(*FModule);
        QVERIFY(page.SelectLanguage("Python"));
        const QString path = TExtensionsConfig::GetConfigPath();
        // A folder at the settings file's path makes both writes fail.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        page.LanguageExtensionsEdit->setText("XYZ .abc");
        page.UpdateLanguageExtensions();
        page.ExcludedExtensionsEdit->setPlainText("Foo");
        page.UpdateExcludedExtensions();
        // One error message for each failed write.
        QCOMPARE(FAnswers->Messages().size(), 2);
        for (const TMessageRequest& message : FAnswers->Messages())
            QVERIFY2(message.Text.startsWith("Sorry, an error ocurr"), qPrintable(message.Text));
        QCOMPARE(page.LanguageExtensionsEdit->text(), QString("XYZ .abc"));
        // The row is not changed to the typed text when the write fails.
        QCOMPARE(RowText(page, "Python"), QString());
        QCOMPARE(page.ExcludedExtensionsEdit->toPlainText(), QString("Foo"));
    }

    // Reset writes XML's default again and leaves Python's stored value alone.
    void resetRewritesOnlyTheDefaultLanguages()
    {
        TExtensionsConfig::SetLanguageExtensions("XML", "mine");
        TExtensionsConfig::SetLanguageExtensions("Python", "xyz");
        TExtensionsPage page(*FModule);
        QVERIFY(page.SelectLanguage("XML"));
        QCOMPARE(page.LanguageExtensionsEdit->text(), QString("mine"));
        QTest::mouseClick(page.ResetLanguageExtensionsButton, Qt::LeftButton);
        const QString xml = "i18n dproj groupproj local project classpath neoapp";
        QCOMPARE(Stored("XML"), xml);
        QCOMPARE(Stored("Python"), QString("xyz"));
        QCOMPARE(RowText(page, "XML"), xml);
        QCOMPARE(page.LanguageExtensionsEdit->text(), xml);
        QCOMPARE(RowText(page, "Python"), QString("xyz"));
    }

    void excludedUpdateAndResetWriteAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("kept");
        const QStringList files{"a.foo", "b.exe", "c.txt", "d"};
        // "Foo  .EXE\nfoo exe" splits on spaces and line breaks into "foo exe"; then "a.foo" and
        // "b.exe" are removed, leaving "c.txt" and "d".
        QTest::newRow("lines, dots, duplicates") << "Foo  .EXE\nfoo exe" << "foo exe" << QStringList{"c.txt", "d"};
        // Nothing excluded, and files without extension still open.
        QTest::newRow("empty") << "" << "" << files;
    }

    void excludedUpdateAndResetWriteAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QStringList, kept);
        const QStringList files{"a.foo", "b.exe", "c.txt", "d"};
        TExtensionsPage page(*FModule);
        // A fresh page shows the default excluded list.
        QCOMPARE(page.ExcludedExtensionsEdit->toPlainText(), TExtensionsConfig::DefaultExcludedExtensions());
        page.ExcludedExtensionsEdit->setPlainText(typed);
        QTest::mouseClick(page.UpdateExcludedExtensionsButton, Qt::LeftButton);
        QCOMPARE(StoredExcluded(), stored);
        QCOMPARE(page.ExcludedExtensionsEdit->toPlainText(), stored);
        // The next files opened are filtered with it.
        QCOMPARE(TExtensionsConfig::RemoveExcludedFiles(files), kept);

        QTest::mouseClick(page.ResetExcludedExtensionsButton, Qt::LeftButton);
        QCOMPARE(StoredExcluded(), TExtensionsConfig::DefaultExcludedExtensions());
        QCOMPARE(page.ExcludedExtensionsEdit->toPlainText(), TExtensionsConfig::DefaultExcludedExtensions());
        // The defaults exclude "exe" but not "foo", so only "b.exe" is dropped.
        QCOMPARE(TExtensionsConfig::RemoveExcludedFiles(files), QStringList({"a.foo", "c.txt", "d"}));
    }
};

// A running editor opens the next file with what the page stored, without
// asking for the language.
class TExtensionsPageOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TBehaviourConfig::ResetToDefaults(); }

    void theNextFileOpensWithTheUpdatedLanguage()
    {
        TEditorFixture fixture;
        fixture.Start();
        // Uses the running manager's syntax module, so the editor and the page share one set of
        // tables.
        TExtensionsPage page(*fixture.Manager()->SyntaxModule());
        QVERIFY(page.SelectLanguage("Python"));
        page.LanguageExtensionsEdit->setText("xyz");
        page.UpdateLanguageExtensions();
        page.ExcludedExtensionsEdit->setPlainText("skip");
        page.UpdateExcludedExtensions();

        const QString script = fixture.Environment().WriteFile("tool.xyz", "# note\n");
        const QString skipped = fixture.Environment().WriteFile("data.skip", "x\n");
        // Opened through the fixture; the ".xyz" file is highlighted as Python.
        TEditorModule* document = fixture.Open(script);
        QVERIFY(document);
        QCOMPARE(THighlighter::Of(document->Editor())->FriendlyName(), QString("Python"));
        // The ".skip" file is filtered out and no editor is opened for it.
        fixture.Manager()->OpenFiles({skipped});
        QVERIFY(!fixture.Manager()->FindEditor(skipped));
        // No question was asked, such as which language to use.
        QVERIFY2(fixture.Answers().Asked().isEmpty(), qPrintable(fixture.Answers().Asked().join(u'\n')));
    }
};

TOVEL_TEST(TExtensionsPageTest)
TOVEL_TEST(TExtensionsPageOpeningTest)
#include "ExtensionsPageTest.moc"
