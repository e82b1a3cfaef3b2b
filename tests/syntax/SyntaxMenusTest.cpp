/*
 * Drives the syntax menus of a started editor through TEditorFixture and checks how favourites are
 * saved. SyntaxMenus holds three menus, indexed 0 for Format, 1 for the editor menu and 2 for the
 * status bar. Each of them has Favorites at both ends and submenus keyed by a language's initial
 * in between. The favourites menus are rebuilt from the shared TSyntaxConfig::Favorites list when
 * ApplySettings runs, so the tests change that list and then call it. Choosing a language, from a
 * menu action or through ChooseSyntax, sets the current editor's highlighter and the status-bar
 * caption. cleanup resets TBehaviourConfig because the last test changes its FirstRun flag.
 */
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/SyntaxConfig.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxCommands.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/StatusBar.h"
#include "ui/StatusBarButton.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QMenu>
#include <QTest>

namespace {
// Returns the first direct submenu whose action caption equals title exactly, or null when there
// is none.
QMenu* Submenu(QMenu* menu, const QString& title)
{
    for (QAction* item : menu->actions())
        if (item->menu() && item->text() == title)
            return item->menu();
    return nullptr;
}

QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (QAction* item : menu->actions())
        captions.append(item->text());
    return captions;
}
} // namespace

class TSyntaxMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TBehaviourConfig::ResetToDefaults(); }

    void languagesStandUnderTheirInitial_data()
    {
        QTest::addColumn<int>("menu");
        QTest::newRow("Format menu") << 0;
        QTest::newRow("editor menu") << 1;
        QTest::newRow("status bar") << 2;
    }

    void languagesStandUnderTheirInitial()
    {
        QFETCH(int, menu);
        TEditorFixture fixture;
        fixture.Start();
        QMenu* syntax = fixture.Manager()->SyntaxCommands()->SyntaxMenus.at(menu);
        const QList<QAction*> items = syntax->actions();
        // That makes 31 items: the two Favorites entries at the ends, 26 letter submenus, "0..9"
        // and two separators, which the loop below expects to be hidden.
        QCOMPARE(items.size(), 1 + 1 + 26 + 1 + 1 + 1);
        QCOMPARE(items.first()->text(), QString("Favorites"));
        QCOMPARE(items.last()->text(), QString("Favorites"));

        // Names that start with a digit go under "0..9" and not under a later letter such as H.
        QVERIFY(Captions(Submenu(syntax, "0..9")).contains("68HC11 Assembler"));
        QVERIFY(!Captions(Submenu(syntax, "H")).contains("68HC11 Assembler"));
        // Entries keep catalogue order within a letter rather than being sorted, so C/C++ precedes
        // COBOL and CORBA IDL precedes Cascading Style Sheet.
        QCOMPARE(Captions(Submenu(syntax, "C")),
                 QStringList({"C/C++", "COBOL", "C#", "CA-Clipper", "Cache Object Script", "CORBA IDL",
                              "COAS Product Manager Report", "Cascading Style Sheet"}));
        // Lower-case initials count as their letter.
        QVERIFY(Captions(Submenu(syntax, "X")).contains("x86 Assembly"));

        // Empty letters and the separators are hidden.
        int letters = 0;
        // The Favorites entries at both ends are left out. Every item between them must be visible
        // exactly when it has a non-empty submenu.
        for (QAction* item : items.mid(1, items.size() - 2)) {
            QCOMPARE(item->isVisible(), item->menu() && !item->menu()->isEmpty());
            letters += item->isVisible() ? 1 : 0;
        }
        QVERIFY(!Submenu(syntax, "Q")->menuAction()->isVisible());
        QVERIFY(Submenu(syntax, "0..9")->menuAction()->isVisible());
        QCOMPARE(letters, 23); // 22 letters and "0..9"
    }

    void favouritesFollowTheList()
    {
        TEditorFixture fixture;
        fixture.Start();
        TSyntaxCommands* commands = fixture.Manager()->SyntaxCommands();
        // All six favourites menus start enabled and list the default favourites in order.
        QCOMPARE(commands->FavoritesMenus.size(), 6);
        for (QMenu* favorites : commands->FavoritesMenus) {
            QVERIFY(favorites->menuAction()->isEnabled());
            QCOMPARE(Captions(favorites), TSyntaxConfig::DefaultFavorites());
        }

        // An empty list empties every favourites menu and disables its entry, rather than leaving
        // an enabled empty menu.
        TSyntaxConfig::Favorites.clear();
        commands->ApplySettings();
        for (QMenu* favorites : commands->FavoritesMenus) {
            QVERIFY(!favorites->menuAction()->isEnabled());
            QVERIFY(favorites->isEmpty());
        }

        // The menus follow the list's own order, not catalogue order: Python comes first here,
        // though C# is earlier in the catalogue.
        TSyntaxConfig::Favorites = {"Python", "C#"};
        commands->ApplySettings();
        for (QMenu* favorites : commands->FavoritesMenus)
            QCOMPARE(Captions(favorites), QStringList({"Python", "C#"}));
    }

    void choosingALanguageSetsTheDocumentsHighlighter()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QsciScintilla* editor = manager->CurrentModule()->Editor();
        QMenu* statusBarMenu = manager->SyntaxCommands()->SyntaxMenus.at(2);
        QAction* python = nullptr;
        for (QAction* item : Submenu(statusBarMenu, "P")->actions())
            if (item->text() == "Python")
                python = item;
        QVERIFY(python);
        // Triggering the action picks the language for the current editor and renames the
        // status-bar button, whose caption pads the name with one space on each side.
        python->trigger();
        QCOMPARE(TSyntaxModule::HighlighterOf(editor)->FriendlyName(), QString("Python"));
        QCOMPARE(manager->ViewCommands()->StatusBar()->Button(TStatusBar::SyntaxButton)->text(), QString(" Python "));

        // From a favourites list, with a mnemonic in the caption.
        manager->SyntaxCommands()->ChooseSyntax("&XML");
        // The & marker is dropped before the name is looked up, so a caption taken from a
        // favourites list still finds XML.
        QCOMPARE(TSyntaxModule::HighlighterOf(editor)->FriendlyName(), QString("XML"));
        // An unknown name keeps the language.
        manager->SyntaxCommands()->ChooseSyntax("Klingon");
        QCOMPARE(TSyntaxModule::HighlighterOf(editor)->FriendlyName(), QString("XML"));
    }

    void favouritesAreStoredInOrder()
    {
        TTestEnvironment environment;
        // In a fresh test environment this load counts as a first run.
        TGeneralConfig::LoadConfig();
        // A first run writes the defaults.
        QCOMPARE(TIniFile(TSyntaxConfig::GetConfigPath()).ReadSection("Favorites"), TSyntaxConfig::DefaultFavorites());

        TSyntaxConfig::Favorites = {"Python", "C/C++", "HTML"};
        QVERIFY(TSyntaxConfig::SaveConfig());
        TSyntaxConfig::Favorites.clear();
        // The order survives a save and load round trip. Each favourite is also stored as its own
        // key under Favorites with a true value.
        TSyntaxConfig::LoadConfig();
        QCOMPARE(TSyntaxConfig::Favorites, QStringList({"Python", "C/C++", "HTML"}));
        QVERIFY(TIniFile(TSyntaxConfig::GetConfigPath()).ReadBool("Favorites", "C/C++", false));

        // Only a first run writes them: the user's empty list stays empty.
        TSyntaxConfig::Favorites.clear();
        QVERIFY(TSyntaxConfig::SaveConfig());
        // FirstRun must be false on disk before loading again; otherwise the load is a first run
        // and writes the defaults over the empty list.
        TBehaviourConfig::Values.FirstRun = false;
        QVERIFY(TBehaviourConfig::SaveConfig());
        TGeneralConfig::LoadConfig();
        QVERIFY(TSyntaxConfig::Favorites.isEmpty());
        TBehaviourConfig::ResetToDefaults();
    }
};

TOVEL_TEST(TSyntaxMenusTest)
#include "SyntaxMenusTest.moc"
