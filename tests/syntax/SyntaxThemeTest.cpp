/*
 * Checks how syntax themes are read, written, shipped and applied. A theme is a folder under the
 * themes directory holding one Definition.ini per language. TSyntaxTheme::Load and Save move a
 * highlighter's attributes and editor look to and from one such file, and Apply loads the theme
 * named in TEditorConfig for an editor's highlighter. Colours in these files and in Scintilla's
 * replies are packed with red in the low byte, and FromBgr unpacks them for comparison. Lightness
 * reduces a colour to one 0..1 brightness, which the Darkness readability thresholds use. cleanup
 * resets the editor and behaviour settings that several tests change.
 */
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/SyntaxConfig.h"
#include "syntax/EditorGutter.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxCommands.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxTheme.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
using Sci = QsciScintillaBase;

// Unpacks a colour with red in the low byte, green next and blue above it. For example, 0x0000FF
// gives pure red and 0x1E1E1E gives (30, 30, 30).
QColor FromBgr(long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

double Lightness(const QColor& color)
{
    // Weighted sum of the channels in 0..1, with green weighing most. Black gives 0, white gives 1
    // and pure red gives 0.2126.
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

void WriteDefinition(const QString& path, const QByteArray& utf8)
{
    // Creates the parent folders first, so a theme or language folder that does not exist yet can
    // still receive the file. The bytes are written exactly as given, with no encoding mark.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(utf8);
}
} // namespace

class TSyntaxThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TEditorConfig::ResetToDefaults();
        TBehaviourConfig::ResetToDefaults();
    }

    // Only the keys a section has, only attributes with a section.
    void readingAppliesWhatTheFileGives()
    {
        TTestEnvironment environment;
        TSyntaxModule module;
        THighlighter* python = module.Highlighter("Python");
        const QString path = environment.Home() + "/Definition.ini";
        // Foreground=255 is red under the low-byte-red packing. The unknown section names no
        // attribute, and the load must still succeed.
        WriteDefinition(path, "[Comment]\nStyle=1\n"
                              "[String]\nForeground=255\nBackground=536870911\n"
                              "[Unknown Attribute]\nForeground=255\n");
        // Copied before loading, so that the attribute without a section can be compared whole
        // afterwards.
        const TSyntaxAttribute number = *python->Attribute("Number");
        QVERIFY(TSyntaxTheme::Load(*python, path));

        const TSyntaxAttribute* comment = python->Attribute("Comment");
        // Style=1 alone makes the comment bold and drops its default italic. Its foreground is
        // absent from the section, so it stays at the default green.
        QVERIFY(comment->Bold);
        QVERIFY(!comment->Italic);
        QCOMPARE(comment->Foreground, QColor(0x00, 0x80, 0x00));
        QCOMPARE(python->Attribute("String")->Foreground, QColor(0xFF, 0x00, 0x00));
        // This Background value is expected to read back as no colour rather than as a packed one.
        QVERIFY(!python->Attribute("String")->Background.isValid());
        QCOMPARE(*python->Attribute("Number"), number);
    }

    void aThemeWithoutTheLanguageKeepsItsColours()
    {
        TTestEnvironment environment;
        TGeneralConfig::LoadConfig();
        TSyntaxModule module;
        THighlighter* python = module.Highlighter("Python");
        QsciScintilla editor;
        // Attaching applies the configured theme, so the comment takes Darkness's colour instead
        // of the default green.
        TEditorConfig::Values.SyntaxTheme = "Darkness";
        TSyntaxModule::Attach(&editor, python);
        const QColor dark = python->Attribute("Comment")->Foreground;
        QVERIFY(dark != QColor(0x00, 0x80, 0x00));

        // Sparse holds only a Ruby folder, so Python finds no file there and keeps the colours it
        // already had.
        QVERIFY(QDir().mkpath(TSyntaxConfig::GetThemesDir() + "Sparse/Ruby"));
        TEditorConfig::Values.SyntaxTheme = "Sparse";
        TSyntaxTheme::Apply(&editor);
        QCOMPARE(python->Attribute("Comment")->Foreground, dark);

        TEditorConfig::Values.SyntaxTheme = "Clear";
        TSyntaxTheme::Apply(&editor);
        QCOMPARE(python->Attribute("Comment")->Foreground, QColor(0x00, 0x80, 0x00));

        // Applying again reads the file again once the look changed in
        // memory, or the file changed on disk.
        TSyntaxAttribute changed = *python->Attribute("Comment");
        // Changing the look in memory makes the next Apply read Clear's Python look again, which
        // restores the default green.
        changed.Foreground = QColor(1, 2, 3);
        QVERIFY(python->SetAttribute(changed));
        TSyntaxTheme::Apply(&editor);
        QCOMPARE(python->Attribute("Comment")->Foreground, QColor(0x00, 0x80, 0x00));
        const QString clear = TSyntaxConfig::GetSyntaxDefinitionIniFilePath("Clear", "Python");
        QTest::qWait(5);
        // Rewriting the file on disk is the other trigger, and its Foreground=255 shows up as red.
        WriteDefinition(clear, "[Comment]\nForeground=255\n");
        TSyntaxTheme::Apply(&editor);
        QCOMPARE(python->Attribute("Comment")->Foreground, QColor(0xFF, 0x00, 0x00));
    }

    void writingAndReadingAgree()
    {
        TTestEnvironment environment;
        TGeneralConfig::EnsureIniDirectory();
        TSyntaxModule written;
        // The highlighter is fetched by the component name "Pas", but its theme file is named by
        // the highlighter name "ObjectPascal".
        THighlighter* pascal = written.Highlighter("Pas");
        TSyntaxAttribute keyword = *pascal->Attribute("Reserved Word");
        keyword.Background = QColor(1, 2, 3);
        keyword.StrikeOut = true;
        keyword.Bold = false;
        TEditorLook look;
        look.Background = QColor(10, 20, 30);
        look.Caret = QColor(200, 100, 50);
        // SetLook takes the changed attributes together with the editor look, so a single Save
        // writes both.
        pascal->SetLook({keyword}, look);
        const QString path = TSyntaxConfig::GetSyntaxDefinitionIniFilePath("Mine", "ObjectPascal");
        QVERIFY(TSyntaxTheme::Save(*pascal, path));
        QCOMPARE(QFile(path).open(QIODevice::ReadOnly) ? QFile(path).size() > 2 : false, true);

        TSyntaxModule read;
        QVERIFY(TSyntaxTheme::Load(*read.Highlighter("Pas"), path));
        // A fresh module that loads the file must end up with the same attributes and editor look
        // as the module that saved it.
        QCOMPARE(read.Highlighter("Pas")->Attributes(), pascal->Attributes());
        QCOMPARE(read.Highlighter("Pas")->EditorLook(), look);
        // Strike-out on with bold off is stored in the single Style number as 8.
        QCOMPARE(TIniFile(path).ReadInteger("Reserved Word", "Style", -1), 8);
        // The untouched Identifier is saved with the same number that, read as a Background in
        // readingAppliesWhatTheFileGives, gives no colour.
        QCOMPARE(TIniFile(path).ReadInteger("Identifier", "Foreground", -1), 536870911);
    }

    void clearAndDarknessAlwaysExist()
    {
        TTestEnvironment environment;
        TGeneralConfig::EnsureIniDirectory();
        QVERIFY(QDir().mkpath(TSyntaxConfig::GetThemesDir() + "Mine"));
        // Clear and Darkness are listed even though only Mine was made by hand, and Darkness comes
        // last.
        QCOMPARE(TSyntaxConfig::GetAvailableSyntaxThemeNames(), QStringList({"Mine", "Clear", "Darkness"}));
        QVERIFY(QFileInfo(TSyntaxConfig::GetThemesDir() + "Darkness").isDir());

        // Deleting it brings it back, empty.
        TGeneralConfig::LoadConfig();
        const QString darkness = TSyntaxConfig::GetThemesDir() + "Darkness";
        // Loading the configuration installs the shipped Darkness files, Python's among them.
        QVERIFY(QFileInfo(darkness + "/Python/Definition.ini").isFile());
        QVERIFY(QDir(darkness).removeRecursively());
        QCOMPARE(TSyntaxConfig::GetAvailableSyntaxThemeNames(), QStringList({"Clear", "Mine", "Darkness"}));
        QVERIFY(QDir(darkness).isEmpty());
    }

    void shippedThemesLeaveTheUsersFiles()
    {
        TTestEnvironment environment;
        // A user file written before the first load must survive that load byte for byte, still as
        // plain single-byte text without the mark the shipped files carry.
        const QString mine = TSyntaxConfig::GetSyntaxDefinitionIniFilePath("Darkness", "Python");
        WriteDefinition(mine, "[Comment]\nForeground=255\n");
        TGeneralConfig::LoadConfig();
        QFile file(mine);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Comment]\nForeground=255\n"));

        // The others are there, as settings files are: UTF-16 with a mark.
        QFile ruby(TSyntaxConfig::GetSyntaxDefinitionIniFilePath("Darkness", "Ruby"));
        QVERIFY(ruby.open(QIODevice::ReadOnly));
        QVERIFY(ruby.readAll().startsWith("\xFF\xFE"));
        QVERIFY(QFileInfo(TSyntaxConfig::GetSyntaxSourceFilePath("Clear", "Ruby")).size() > 0);
        // The shipped Darkness ground reads back as 0x1E1E1E.
        QCOMPARE(TIniFile(ruby.fileName()).ReadInteger("Editor Text", "Background", 0), 0x1E1E1E);
    }

    // Every language under "Darkness": light text on a dark ground in every
    // attribute, the gutter, the caret and the selection dark-themed too.
    void darknessIsReadableForEveryLanguage()
    {
        TEditorFixture fixture;
        // The theme is set before Start, so every editor and highlighter is built under Darkness.
        TEditorConfig::Values.SyntaxTheme = "Darkness";
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QsciScintilla* editor = manager->CurrentModule()->Editor();
        for (THighlighter* highlighter : manager->SyntaxModule()->Highlighters()) {
            // Choosing each language by friendly name must attach exactly that highlighter object
            // to the editor.
            manager->SyntaxCommands()->ChooseSyntax(highlighter->FriendlyName());
            QCOMPARE(THighlighter::Of(editor), highlighter);
            const QByteArray language = highlighter->FriendlyName().toUtf8();
            // STYLE_DEFAULT's background is the page colour. It and every attribute background
            // must be under 0.2, and each foreground must be more than 0.3 lighter than its
            // background; for example, a ground of 0.12 needs text above 0.42.
            const QColor paper = FromBgr(editor->SendScintilla(Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT));
            QVERIFY2(Lightness(paper) < 0.2, language.constData());
            for (const TSyntaxAttribute& attribute : highlighter->Attributes()) {
                for (int style : attribute.Styles) {
                    const QColor back = FromBgr(editor->SendScintilla(Sci::SCI_STYLEGETBACK, style));
                    const QColor fore = FromBgr(editor->SendScintilla(Sci::SCI_STYLEGETFORE, style));
                    const QByteArray where = language + " / " + attribute.Name.toUtf8();
                    QVERIFY2(Lightness(back) < 0.2, where.constData());
                    QVERIFY2(Lightness(fore) - Lightness(back) > 0.3, where.constData());
                }
            }
            QVERIFY2(Lightness(TEditorGutter::Of(editor)->Settings().Background) < 0.2, language.constData());
            QVERIFY2(Lightness(TEditorGutter::Of(editor)->Settings().Foreground) > 0.4, language.constData());
            QVERIFY2(Lightness(FromBgr(editor->SendScintilla(Sci::SCI_GETCARETFORE))) > 0.5, language.constData());
            QVERIFY2(Lightness(FromBgr(editor->SendScintilla(Sci::SCI_GETCARETLINEBACK))) < 0.2, language.constData());
        }

        // As painted: a dark gutter with light numbers.
        editor->setText("1\n2\n3\n");
        // Grabbing the widget checks the painted result, not just the settings. Within the top 40
        // rows and the gutter width less two columns, some pixel must be darker than 0.2 and some
        // lighter than 0.4.
        const QImage painted = editor->grab().toImage();
        const int gutterWidth = TEditorGutter::Of(editor)->width();
        QVERIFY(gutterWidth > 4);
        double darkest = 1, lightest = 0;
        for (int y = 0; y < std::min(painted.height(), 40); ++y)
            for (int x = 0; x < gutterWidth - 2; ++x) {
                darkest = std::min(darkest, Lightness(painted.pixelColor(x, y)));
                lightest = std::max(lightest, Lightness(painted.pixelColor(x, y)));
            }
        QVERIFY(darkest < 0.2);
        QVERIFY(lightest > 0.4);

        // Back to "Clear": the editor settings' colours again.
        TEditorConfig::Values.SyntaxTheme = "Clear";
        // Going through the manager's ApplySettings brings back the editor settings' white page
        // and gutter along with the highlighter's own colours.
        manager->ApplySettings();
        QCOMPARE(FromBgr(editor->SendScintilla(Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT)), QColor(Qt::white));
        QCOMPARE(TEditorGutter::Of(editor)->Settings().Background, QColor(Qt::white));
        QCOMPARE(THighlighter::Of(editor)->Attribute("Tag")->Foreground, QColor(0x00, 0x00, 0x80));
    }
};

TOVEL_TEST(TSyntaxThemeTest)
#include "SyntaxThemeTest.moc"
