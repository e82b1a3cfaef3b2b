/*
 * Tests the syntax options page: choosing a theme, ticking favourite languages, previewing a
 * language's sample and editing the colours and styles of its attributes, where nothing is written
 * until Store. TSyntaxPageTest gives each test function a fresh environment, scripted answers and
 * syntax module, loading the general config first so the shipped themes and default favourites
 * exist. Its cleanup fails on any message shown and resets the static settings the tests change.
 * TSyntaxPageApplyTest starts a full editor fixture with a Python document open and checks that a
 * stored edit reaches that document's highlighter only after ApplySettings. Helpers read ticks,
 * pick rows and themes, snapshot INI files and ask Scintilla for the colour painted at a piece of
 * text.
 */
#include "options/SyntaxPage.h"
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/SyntaxConfig.h"
#include "config/WinColor.h"
#include "options/ColorButton.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

namespace {
using Sci = QsciScintillaBase;
// The value the page stores in the Foreground key once the foreground colour is cleared.
constexpr int NoColor = TAttributeLook::NoColor;

// Texts of the checked rows in list order, so a comparison also checks the order.
QStringList Ticked(const QListWidget* list)
{
    QStringList ticked;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->checkState() == Qt::Checked)
            ticked.append(list->item(row)->text());
    return ticked;
}

void SetTicked(QListWidget* list, const QString& name, bool ticked)
{
    // Exactly one row must match; otherwise QCOMPARE fails the test and returns from this helper
    // only, so nothing is ticked.
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    items.first()->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void Choose(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // Selecting the row makes the page load what goes with it, as the tests below rely on.
    list->setCurrentItem(items.first());
}

void ChooseTheme(TSyntaxPage& page, const QString& theme)
{
    const int index = page.ThemesComboBox->findText(theme);
    // findText gives -1 for a theme the box does not list.
    QVERIFY(index >= 0);
    page.ThemesComboBox->setCurrentIndex(index);
}

// Chooses theme, language (friendly name) and attribute on the page.
void Choose(TSyntaxPage& page, const QString& theme, const QString& language, const QString& attribute)
{
    ChooseTheme(page, theme);
    Choose(page.LanguagesListBox, language);
    Choose(page.AttributesListBox, attribute);
    QCOMPARE(page.ChosenAttribute(), attribute);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // An empty array when the file cannot be opened, which the preview test rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every key of every section, for telling what a write touched.
QMap<QString, QString> Contents(const QString& path)
{
    // Keys of the form "section/key" map to their text, so two snapshots compare by value and a
    // difference shows exactly which keys a write touched.
    QMap<QString, QString> contents;
    const TIniFile ini(path);
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section))
            contents.insert(section + u'/' + key, ini.ReadString(section, key, QString()));
    return contents;
}

long StyleForeAt(QsciScintilla& editor, const QByteArray& snippet)
{
    // Styles the whole text first (end -1), so the style read below is the lexer's and not a
    // leftover.
    editor.SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
    // A byte offset in UTF-8, matching Scintilla's positions; -1 when the snippet is absent.
    const long at = editor.text().toUtf8().indexOf(snippet);
    if (at < 0)
        return -1;
    const long style = editor.SendScintilla(Sci::SCI_GETSTYLEAT, (unsigned long)at);
    // The foreground of the style at the snippet's first byte, in Scintilla's packed form.
    return editor.SendScintilla(Sci::SCI_STYLEGETFORE, (unsigned long)style);
}

long Bgr(const QColor& color)
{
    // Packs a colour as 0xBBGGRR, as Scintilla reports it; QColor(1, 2, 3) gives 0x030201.
    return color.red() | color.green() << 8 | color.blue() << 16;
}
} // namespace

// Edits happen on the page; the settings, the theme files and the open
// documents change only when the dialog stores the page and applies.
class TSyntaxPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestEnvironment> FEnvironment;
    std::unique_ptr<TScriptedAnswers> FAnswers;
    std::unique_ptr<TSyntaxModule> FModule;

    QString Definition(const QString& theme, const QString& language) const
    {
        // Path of one theme's definition INI for one language.
        return TSyntaxConfig::GetSyntaxDefinitionIniFilePath(theme, language);
    }

private slots:
    void init()
    {
        FEnvironment = std::make_unique<TTestEnvironment>();
        FAnswers = std::make_unique<TScriptedAnswers>();
        // A first run: the shipped themes and the default favourites.
        TGeneralConfig::LoadConfig();
        // Built after the config is loaded, so the module starts from the shipped themes.
        FModule = std::make_unique<TSyntaxModule>();
    }

    void cleanup()
    {
        // A message shown by the page fails the test; the questions asked are printed with it.
        QVERIFY2(FAnswers->Messages().isEmpty(), qPrintable(FAnswers->Asked().join(u'\n')));
        FModule.reset();
        FAnswers.reset();
        FEnvironment.reset();
        TEditorConfig::ResetToDefaults();
        TBehaviourConfig::ResetToDefaults();
        // Favourites are a static shared by all tests, so they are emptied here.
        TSyntaxConfig::Favorites.clear();
    }

    void themeAndFavouritesRoundTrip()
    {
        // Set before the page is built, because the page picks its theme when constructed.
        TEditorConfig::Values.SyntaxTheme = "Darkness";
        {
            TSyntaxPage page(*FModule);
            QCOMPARE(page.ThemesComboBox->currentText(), QString("Darkness"));
            // One row per highlighter in the module.
            QCOMPARE(page.FavoritesListBox->count(), FModule->Highlighters().size());
            // Ticked as the favourites, listed as the catalogue.
            QCOMPARE(Ticked(page.FavoritesListBox),
                     QStringList({"Plain Text", "HTML", "XML", "JavaScript", "Cascading Style Sheet", "PHP"}));

            ChooseTheme(page, "Clear");
            SetTicked(page.FavoritesListBox, "HTML", false);
            SetTicked(page.FavoritesListBox, "Python", true);
            SetTicked(page.FavoritesListBox, "C/C++", true);
            // Nothing moves before the dialog stores the page.
            QCOMPARE(TEditorConfig::Values.SyntaxTheme, QString("Darkness"));
            QCOMPARE(TSyntaxConfig::Favorites, TSyntaxConfig::DefaultFavorites());
            // Store runs while the page still exists; the block then destroys it.
            page.Store();
        }
        // The newly ticked languages come first and the kept favourites follow in their earlier
        // order, without HTML.
        const QStringList stored{"C/C++", "Python", "Plain Text", "XML", "JavaScript", "Cascading Style Sheet", "PHP"};
        QCOMPARE(TEditorConfig::Values.SyntaxTheme, QString("Clear"));
        QCOMPARE(TSyntaxConfig::Favorites, stored);

        TSyntaxPage again(*FModule);
        QCOMPARE(again.ThemesComboBox->currentText(), QString("Clear"));
        // A new page ticks the stored favourites, in the same order.
        QCOMPARE(Ticked(again.FavoritesListBox), stored);

        // No favourites at all is a choice too.
        for (int row = 0; row < again.FavoritesListBox->count(); ++row)
            again.FavoritesListBox->item(row)->setCheckState(Qt::Unchecked);
        again.Store();
        // Unticking every row stores an empty list, not the defaults.
        QVERIFY(TSyntaxConfig::Favorites.isEmpty());
    }

    void listsEveryThemeAndShowsTheCurrentOne_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shipped") << "Darkness" << "Darkness";
        QTest::newRow("the user's") << "Mine" << "Mine";
        // Its folder is gone: the theme that always exists.
        QTest::newRow("missing") << "Gone" << "Clear";
    }

    void listsEveryThemeAndShowsTheCurrentOne()
    {
        QFETCH(QString, current);
        QFETCH(QString, shown);
        // Any folder under the themes directory is listed as a theme; the list is in name order.
        QVERIFY(QDir().mkpath(TSyntaxConfig::GetThemesDir() + "Mine"));
        TEditorConfig::Values.SyntaxTheme = current;
        TSyntaxPage page(*FModule);
        QStringList themes;
        for (int i = 0; i < page.ThemesComboBox->count(); ++i)
            themes.append(page.ThemesComboBox->itemText(i));
        QCOMPARE(themes, QStringList({"Clear", "Darkness", "Mine"}));
        QCOMPARE(page.ThemesComboBox->currentText(), shown);
        // Store writes the shown theme back, replacing a name whose folder is missing.
        page.Store();
        QCOMPARE(TEditorConfig::Values.SyntaxTheme, shown);
    }

    void previewShowsTheSampleOfThemeAndLanguage_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("friendlyName");
        QTest::addColumn<QString>("language");
        QTest::newRow("Clear, Python") << "Clear" << "Python" << "Python";
        QTest::newRow("Darkness, C/C++") << "Darkness" << "C/C++" << "CandCPlusPlus";
        // The list shows friendly names; ChosenLanguage gives the highlighter's own name, which
        // can differ.
        QTest::newRow("Darkness, Plain Text") << "Darkness" << "Plain Text" << "URI";
    }

    void previewShowsTheSampleOfThemeAndLanguage()
    {
        QFETCH(QString, theme);
        QFETCH(QString, friendlyName);
        QFETCH(QString, language);
        TSyntaxPage page(*FModule);
        ChooseTheme(page, theme);
        Choose(page.LanguagesListBox, friendlyName);
        QCOMPARE(page.ChosenLanguage(), language);

        // Each theme keeps its own sample source per language.
        const QByteArray sample = ReadBytes(TSyntaxConfig::GetSyntaxSourceFilePath(theme, language));
        QVERIFY(!sample.isEmpty());
        QCOMPARE(page.PreviewEditor->text(), QString::fromUtf8(sample));
        QVERIFY(page.PreviewEditor->isReadOnly());
        QStringList attributes;
        for (int row = 0; row < page.AttributesListBox->count(); ++row)
            attributes.append(page.AttributesListBox->item(row)->text());
        // The attribute list follows the highlighter's attribute names in their order.
        QCOMPARE(attributes, TSyntaxUtils::GetHighlighterByName(*FModule, language)->AttributeNames());
        // The preview paints with a copy: the documents' highlighter is not touched.
        QVERIFY(THighlighter::Of(page.PreviewEditor) == page.EditedLook());
        QCOMPARE(page.EditedLook()->LanguageName(), language);
        // const_cast is only needed to look the pointer up in the module's list.
        QVERIFY(!FModule->Highlighters().contains(const_cast<THighlighter*>(page.EditedLook())));
    }

    void previewPaintsTheThemeAndTheEdits()
    {
        TSyntaxPage page(*FModule);
        Choose(page, "Clear", "Python", "Comment");
        const TIniFile clear(Definition("Clear", "Python"));
        // The theme's stored integer for the Comment foreground, turned into a QColor.
        const QColor shipped = TWinColor::ToQColor(clear.ReadInteger("Comment", "Foreground", -1));
        QCOMPARE(page.ForegroundColorButton->Color(), shipped);
        // Reads the colour painted at the first "# " in the sample.
        QCOMPARE(StyleForeAt(*page.PreviewEditor, "# "), Bgr(shipped));

        // ChooseColor repaints the preview at once, with no Store.
        page.ForegroundColorButton->ChooseColor(QColor(1, 2, 3));
        QCOMPARE(StyleForeAt(*page.PreviewEditor, "# "), Bgr(QColor(1, 2, 3)));

        // Darkness paints the same sample its own way.
        ChooseTheme(page, "Darkness");
        const TIniFile darkness(Definition("Darkness", "Python"));
        const QColor dark = TWinColor::ToQColor(darkness.ReadInteger("Comment", "Foreground", -1));
        QVERIFY(dark != shipped);
        // Switching theme keeps the chosen attribute and reloads its controls from the new theme.
        QCOMPARE(page.ChosenAttribute(), QString("Comment"));
        QCOMPARE(page.ForegroundColorButton->Color(), dark);
        QCOMPARE(StyleForeAt(*page.PreviewEditor, "# "), Bgr(dark));
        // And on the theme's own paper.
        QCOMPARE(page.PreviewEditor->SendScintilla(Sci::SCI_STYLEGETBACK, (unsigned long)Sci::STYLE_DEFAULT),
                 long(darkness.ReadInteger("Editor Text", "Background", -1)));
        // The shared highlighter never saw any of it.
        QCOMPARE(FModule->Highlighter("Python")->Attribute("Comment")->Foreground, QColor(0x00, 0x80, 0x00));
    }

    // A theme folder without the language: an empty preview and the
    // catalogue's look, no message; an edit makes the definition.
    void aThemeWithoutTheLanguage()
    {
        // The Sparse theme has only a Ruby folder, so it has no Python files at all.
        QVERIFY(QDir().mkpath(TSyntaxConfig::GetThemesDir() + "Sparse/Ruby"));
        TSyntaxPage page(*FModule);
        Choose(page, "Sparse", "Python", "Comment");
        QCOMPARE(page.PreviewEditor->text(), QString());
        QCOMPARE(page.EditedLook()->Attributes(), FModule->Highlighter("Python")->Attributes());

        page.ItalicCheckBox->setChecked(!page.ItalicCheckBox->isChecked());
        page.Store();
        const QString written = Definition("Sparse", "Python");
        // Only the edited attribute's section goes into the new file.
        QCOMPARE(TIniFile(written).ReadSections(), QStringList({"Comment"}));
        QCOMPARE(TIniFile(written).ReadInteger("Comment", "Style", -1),
                 page.EditedLook()->Attribute("Comment")->Look().Style);
    }

    // Each control sets its key; only the edited attribute's section is written.
    void anEditWritesOnlyItsAttribute_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("foreground") << "foreground" << "Foreground" << TWinColor::FromQColor(QColor(1, 2, 3));
        QTest::newRow("no foreground") << "no foreground" << "Foreground" << NoColor;
        QTest::newRow("background") << "background" << "Background" << TWinColor::FromQColor(QColor(250, 240, 230));
        // Style keys hold the flags OR-ed together.
        QTest::newRow("italic and strike out") << "styles" << "Style" << (TAttributeLook::Italic | TAttributeLook::StrikeOut);
        QTest::newRow("bold and underline") << "other styles" << "Style" << (TAttributeLook::Bold | TAttributeLook::Underline);
    }

    void anEditWritesOnlyItsAttribute()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(int, expected);
        const QString path = Definition("Clear", "Python");
        const QMap<QString, QString> before = Contents(path);
        // The key must exist and differ from the expected value, or the final check would prove
        // nothing.
        QVERIFY(before.contains("Comment/" + key));
        QVERIFY(before.value("Comment/" + key) != QString::number(expected));

        TSyntaxPage page(*FModule);
        Choose(page, "Clear", "Python", "Comment");
        if (control == "foreground") {
            page.ForegroundColorButton->ChooseColor(QColor(1, 2, 3));
        } else if (control == "no foreground") {
            page.ForegroundColorButton->NoColorAction->trigger();
        } else if (control == "background") {
            page.BackgroundColorButton->ChooseColor(QColor(250, 240, 230));
        } else {
            const bool first = control == "styles";
            // "styles" sets italic and strike-out and clears bold and underline; "other styles"
            // does the reverse.
            page.BoldCheckBox->setChecked(!first);
            page.ItalicCheckBox->setChecked(first);
            page.UnderlineCheckBox->setChecked(!first);
            page.StrikeOutCheckBox->setChecked(first);
        }
        // Looked at another language meanwhile: not written.
        Choose(page.LanguagesListBox, "Ruby");
        QCOMPARE(Contents(path), before);
        page.Store();

        QMap<QString, QString> after = Contents(path);
        // take removes the one changed key, so everything else must match the earlier snapshot.
        QCOMPARE(after.take("Comment/" + key), QString::number(expected));
        QMap<QString, QString> unchanged = before;
        unchanged.remove("Comment/" + key);
        QCOMPARE(after, unchanged);
    }

    // The failure is reported and the edit waits for the next Apply.
    void aFailedWriteKeepsTheEdit()
    {
        // A plain file where the theme's Python folder belongs, so writing the definition inside
        // it fails.
        const QString blocker = TSyntaxConfig::GetThemesDir() + "Blocked/Python";
        QVERIFY(QDir().mkpath(QFileInfo(blocker).path()));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TSyntaxPage page(*FModule);
        Choose(page, "Blocked", "Python", "Comment");
        // With no folder there is no sample to preview.
        QCOMPARE(page.PreviewEditor->text(), QString());
        page.ForegroundColorButton->ChooseColor(QColor(4, 5, 6));
        page.Store();
        QCOMPARE(FAnswers->Messages().size(), 1);
        QVERIFY2(FAnswers->Messages().first().Text.startsWith("Sorry, an error ocurr"),
                 qPrintable(FAnswers->Messages().first().Text));
        // Fresh answers drop the expected error, so cleanup does not fail on it.
        FAnswers.reset();
        FAnswers = std::make_unique<TScriptedAnswers>();

        QVERIFY(QFile::remove(blocker));
        page.Store();
        // QColor(4, 5, 6) is stored as 0x060504, the kept edit written on the second Store.
        QCOMPARE(TIniFile(Definition("Blocked", "Python")).ReadInteger("Comment", "Foreground", -1), 0x060504);
    }

    // Edits are kept per theme, language and attribute until Store writes them all.
    void editsSurviveSwitchingThemeAndLanguage()
    {
        TSyntaxPage page(*FModule);
        Choose(page, "Clear", "Python", "Comment");
        page.ForegroundColorButton->ChooseColor(QColor(1, 1, 1));
        Choose(page, "Clear", "Ruby", "Comment");
        page.ForegroundColorButton->ChooseColor(QColor(2, 2, 2));
        Choose(page, "Darkness", "Python", "String");
        page.BackgroundColorButton->ChooseColor(QColor(3, 3, 3));
        Choose(page, "Clear", "Python", "Comment");
        QCOMPARE(page.ForegroundColorButton->Color(), QColor(1, 1, 1));
        page.Store();

        QCOMPARE(TIniFile(Definition("Clear", "Python")).ReadInteger("Comment", "Foreground", -1), 0x010101);
        QCOMPARE(TIniFile(Definition("Clear", "Ruby")).ReadInteger("Comment", "Foreground", -1), 0x020202);
        QCOMPARE(TIniFile(Definition("Darkness", "Python")).ReadInteger("String", "Background", -1), 0x030303);
        // Stored edits are not written again by a later Apply.
        QVERIFY(QFile::remove(Definition("Clear", "Ruby")));
        page.Store();
        // The second Store writes nothing, since the first one cleared the pending edits.
        QVERIFY(!QFileInfo::exists(Definition("Clear", "Ruby")));
    }
};

// The stored look reaches the open documents when the dialog applies the
// settings, and not before.
class TSyntaxPageApplyTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TEditorConfig::ResetToDefaults();
        TBehaviourConfig::ResetToDefaults();
    }

    void anEditReachesTheHighlighterAfterApplying_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("the current theme") << "Clear";
        QTest::newRow("chosen on the page") << "Darkness";
    }

    void anEditReachesTheHighlighterAfterApplying()
    {
        QFETCH(QString, theme);
        TEditorFixture fixture;
        fixture.Start();
        // A line starting with "#" gives the document a Python comment to paint.
        const QString path = fixture.Environment().WriteFile("count.py", "# note\nx = 1\n");
        TEditorModule* document = fixture.Open(path);
        QVERIFY(document);
        THighlighter* python = THighlighter::Of(document->Editor());
        QCOMPARE(python->LanguageName(), QString("Python"));

        // The theme's file as the documents' highlighter last read it.
        const QString definition = TSyntaxConfig::GetSyntaxDefinitionIniFilePath(theme, "Python");
        // Laid out as the program writes it, so a rewrite keeps its size.
        TIniFile canonical(definition);
        // Rewrites the file in the program's own layout.
        QVERIFY(canonical.UpdateFile());
        // Apply with the tested theme so the highlighter reads its file, then set the config back
        // to Clear; the page chooses the theme itself.
        TEditorConfig::Values.SyntaxTheme = theme;
        fixture.Manager()->ApplySettings();
        TEditorConfig::Values.SyntaxTheme = "Clear";
        const TSyntaxAttribute before = *python->Attribute("Comment");
        const qint64 readSize = QFileInfo(definition).size();
        const QDateTime readTime = QFileInfo(definition).lastModified();

        TSyntaxPage page(*fixture.Manager()->SyntaxModule());
        Choose(page, theme, "Python", "Comment");
        // A colour and a style of as many digits: the file keeps its size.
        const QColor edited = TWinColor::ToQColor(TWinColor::FromQColor(before.Foreground) ^ 1);
        page.ForegroundColorButton->ChooseColor(edited);
        page.BoldCheckBox->setChecked(!before.Bold);
        // Editing on the page leaves the document's highlighter as it was.
        QCOMPARE(*python->Attribute("Comment"), before);

        page.Store();
        // Store alone does not reach the highlighter either.
        QCOMPARE(*python->Attribute("Comment"), before);
        // Written within the same tick of a coarse clock, it still counts as new.
        QFile written(definition);
        QCOMPARE(written.size(), readSize);
        QVERIFY(written.open(QIODevice::ReadWrite));
        // Putting back the read time with the size unchanged means size and time alone show no
        // change; the apply must still reload.
        QVERIFY(written.setFileTime(readTime, QFileDevice::FileModificationTime));
        written.close();
        fixture.Manager()->ApplySettings();
        const TSyntaxAttribute* after = python->Attribute("Comment");
        QCOMPARE(after->Foreground, edited);
        QCOMPARE(after->Bold, !before.Bold);
        // The open document is repainted in the edited colour.
        QCOMPARE(StyleForeAt(*document->Editor(), "# note"), Bgr(edited));
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }
};

TOVEL_TEST(TSyntaxPageTest)
TOVEL_TEST(TSyntaxPageApplyTest)
#include "SyntaxPageTest.moc"
