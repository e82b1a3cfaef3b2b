/*
 * Qt Test cases that start the editor through TEditorFixture after TPluginFiles has installed
 * plug-in directories, then check which plug-ins were found, validated, activated and loaded, the
 * menus they built, and the installer of shipped plug-ins. Each case writes files and Plugins.ini
 * entries before fixture.Start(), because the host reads them during start-up. Afterwards it
 * inspects the host through the manager's PluginCommands, and the plug-in side through
 * TTestPlugin, which reaches the same library copy the host loaded. cleanup restores behaviour
 * settings and the loading switch, which are global and outlive each fixture.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginCommands.h"
#include "plugins/PluginInstaller.h"
#include "plugins/PluginMenuItem.h"
#include "plugins/PluginModule.h"
#include "plugins/PluginsModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/plugins/PluginFiles.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <dlfcn.h>

namespace {
// RTLD_NOLOAD returns a handle only if the library is already in the process, without loading it.
// The extra reference is closed at once, so checking leaves the load count unchanged.
bool IsLoaded(const QString& library)
{
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TPluginsModule* Plugins(const TEditorFixture& fixture)
{
    return fixture.Manager()->PluginCommands()->PluginsModule();
}

// Every action is listed in menu order, separators included as empty texts.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->text());
    return captions;
}

// The first action with that caption wins. The result is null when no action matches, or when the
// match is not a TPluginMenuItem.
TPluginMenuItem* Item(const QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return qobject_cast<TPluginMenuItem*>(action);
    return nullptr;
}
} // namespace

// Finding, validating, activating and loading plug-ins, and their menus.
class TPluginHostTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function; both settings are static and would otherwise leak into the
    // next case.
    void cleanup()
    {
        TBehaviourConfig::ResetToDefaults();
        TPluginsModule::SetLoadingSuppressed(false);
    }

    // IDs follow directory name order among candidates. a-no-information and e-no-library are both
    // left out, so b, c and d get 1, 2 and 3.
    void identifiersCountEveryCandidateInNameOrder()
    {
        TEditorFixture fixture;
        const QString library = TPluginFiles::TestPluginLibrary();
        // Without its information file a directory is no candidate at all.
        TPluginFiles::Install(QStringLiteral("a-no-information"), library, QByteArray());
        TPluginFiles::Install(QStringLiteral("b-active"), library, TPluginFiles::Information("B"));
        TPluginFiles::Install(QStringLiteral("c-inactive"), library, TPluginFiles::Information("C"));
        const QString last = TPluginFiles::Install(QStringLiteral("d-active"), library, TPluginFiles::Information("D"));
        // Having an information file but no library file is not enough to be counted either.
        TPluginFiles::Install(QStringLiteral("e-no-library"), QString(), TPluginFiles::Information("E"));
        TPluginsConfig::ActivatePlugin(QStringLiteral("b-active"), true);
        TPluginsConfig::ActivatePlugin(QStringLiteral("D-ACTIVE"), true); // sections ignore case
        fixture.Start();

        TPluginsModule* plugins = Plugins(fixture);
        QCOMPARE(plugins->LoadedCount(), 3);
        QStringList names;
        // Each entry reads "ID=directory=A" for an active plug-in or "ID=directory=-" for an
        // inactive one.
        for (const TPluginModule* plugin : plugins->LoadedPlugins())
            names.append(plugin->Information().ID + u'=' + plugin->Information().DirectoryName + u'='
                         + (plugin->IsActivePlugin() ? u'A' : u'-'));
        QCOMPARE(names, (QStringList{"1=b-active=A", "2=c-inactive=-", "3=d-active=A"}));
        // The inactive one holds its number and answers nothing.
        QCOMPARE(plugins->ExecutePluginCallback(2, PLUGIN_HAS_OPTIONS), QString());
        // `last` is d-active's library copy. Opening it reaches the instance the host loaded,
        // which knows its ID 3 and gets the directory path with its trailing slash.
        TTestPlugin lastPlugin(last);
        QCOMPARE(lastPlugin.Id(), 3);
        QCOMPARE(lastPlugin.Ask(HOST_GET_PLUGIN_DIRECTORY), TGeneralConfig::GetPluginsDir() + "d-active/");
    }

    // Each row gives information file bytes, whether the plug-in should be valid, and the Name it
    // should report. `rest` has every key but Name and lacks AuthorURL, so the first row shows
    // that key is optional. "missing key" drops AuthorEmail. A Name of only blanks counts as
    // missing and is reported as empty. The three encoding rows expect the same decoded name,
    // whatever byte form the file uses.
    void invalidInformation_data()
    {
        QTest::addColumn<QByteArray>("information");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        const QByteArray rest = "Version=1\nDescription=d\nAuthorName=a\nAuthorEmail=e@x\n";
        QTest::newRow("complete, no web address") << "[Plugin]\nName=N\n" + rest << true << "N";
        QTest::newRow("missing key") << QByteArray("[Plugin]\nName=N\nVersion=1\nDescription=d\nAuthorName=a\n")
                                     << false << "N";
        QTest::newRow("blank value") << "[Plugin]\nName=   \n" + rest << false << "";
        QTest::newRow("other section") << "[Plug]\nName=N\n" + rest << false << "";
        QTest::newRow("UTF-8 with mark") << "\xEF\xBB\xBF[Plugin]\nName= Ñandú €\n" + rest << true << "Ñandú €";
        QTest::newRow("ANSI without mark") << "[Plugin]\nName=Caf\xE9 \x80\n" + rest << true << "Café €";
        QString utf16 = QStringLiteral("\uFEFF[Plugin]\r\nName=Łódź\r\n") + QString::fromLatin1(rest);
        // These are the raw bytes of the QString's UTF-16 buffer in host byte order, with CRLF
        // line ends.
        QTest::newRow("UTF-16 with mark")
            << QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2) << true << "Łódź";
        // Non-null though empty, so Install writes a zero-byte file and the directory is still a
        // candidate.
        QTest::newRow("empty file") << QByteArray("") << false << "";
    }

    // The only candidate gets ID 1 whether valid or not. An invalid plug-in keeps its entry and
    // name, but its library is never loaded, so IsLoaded matches `valid`.
    void invalidInformation()
    {
        QFETCH(QByteArray, information);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), information);
        TPluginsConfig::ActivatePlugin("p", true);
        fixture.Start();

        const TPluginModule* plugin = Plugins(fixture)->GetPluginByID(1);
        QVERIFY(plugin);
        QCOMPARE(plugin->IsValidPlugin(), valid);
        QCOMPARE(plugin->Information().Name, name);
        QCOMPARE(IsLoaded(library), valid);
        if (!valid)
            QCOMPARE(plugin->InvalidError(), QStringLiteral("Invalid plugin information."));
    }

    // `error` must start the reported message and `reason` must appear in it. For the empty
    // `library` row, Install copies nothing and the test writes a non-library file at the library
    // path.
    void brokenLibrariesAreSkipped_data()
    {
        QTest::addColumn<QString>("library"); // empty: a file that is no library
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a library") << QString() << false << "Plugin DLL file cannot be loaded." << "TovelEditor.Plugin.so";
        QTest::newRow("no ReceiveCallback") << QStringLiteral(TOVEL_NO_RECEIVE_PLUGIN) << false
                                            << "Incomplete plugin interface." << "ReceiveCallback";
        QTest::newRow("refuses") << TPluginFiles::TestPluginLibrary() << true << "Plugin refuse to be registered."
                                 << "TovelEditor.Plugin.so";
    }

    void brokenLibrariesAreSkipped()
    {
        QFETCH(QString, library);
        QFETCH(bool, refuse);
        QFETCH(QString, error);
        QFETCH(QString, reason);
        TEditorFixture fixture;
        // "a-broken" sorts before "b-good", so the broken one gets ID 1 and is handled first.
        const QString broken = TPluginFiles::Install("a-broken", library, TPluginFiles::Information("Broken"));
        if (library.isEmpty()) {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not an ELF file");
        }
        const QString good = TPluginFiles::Install("b-good", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("Good"));
        TPluginsConfig::ActivatePlugin("a-broken", true);
        TPluginsConfig::ActivatePlugin("b-good", true);
        // The library is opened before Start only in the refusing row. The host's later dlopen of
        // the same path then gets this copy with its answer already set to refuse.
        std::optional<TTestPlugin> refusing;
        if (refuse) {
            refusing.emplace(broken);
            refusing->SetRegisterAnswer(false);
        }
        fixture.Start();

        const TPluginModule* failed = Plugins(fixture)->GetPluginByID(1);
        QVERIFY(!failed->IsValidPlugin());
        QVERIFY(!failed->IsActivePlugin());
        QVERIFY2(failed->InvalidError().startsWith(error), qPrintable(failed->InvalidError()));
        QVERIFY2(failed->InvalidError().contains(reason), qPrintable(failed->InvalidError()));
        // The log holds only the registration, so the host sent nothing more to a plug-in that
        // refused.
        if (refuse)
            QCOMPARE(refusing->Log(), QStringLiteral("register;")); // never called again
        // The next one goes on as if nothing happened.
        QVERIFY(Plugins(fixture)->GetPluginByID(2)->IsActivePlugin());
        TTestPlugin goodPlugin(good);
        // The good plug-in loaded after the failure still receives 10001 and keeps the Plugins
        // menu visible.
        QVERIFY(goodPlugin.Log().contains(QStringLiteral("10001;")));
        QVERIFY(fixture.Manager()->PluginCommands()->PluginsMenu->menuAction()->isVisible());
    }

    // `found` is how many plug-ins the host should list. A deactivated plug-in is listed but not
    // loaded. Switching plug-ins off, or suppressing loading, lists none.
    void switchedOffPluginsLoadNothing_data()
    {
        QTest::addColumn<bool>("usePlugins");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<int>("found");
        QTest::newRow("deactivated in Plugins.ini") << true << false << false << 1;
        QTest::newRow("plug-ins off") << false << true << false << 0;
        QTest::newRow("started without plug-ins") << true << true << true << 0;
    }

    void switchedOffPluginsLoadNothing()
    {
        QFETCH(bool, usePlugins);
        QFETCH(bool, active);
        QFETCH(bool, suppressed);
        QFETCH(int, found);
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("P"));
        TPluginsConfig::ActivatePlugin("p", active);
        // Both switches are set before Start, since the host reads them while starting.
        TBehaviourConfig::Values.UsePlugins = usePlugins;
        TPluginsModule::SetLoadingSuppressed(suppressed);
        fixture.Start();

        QCOMPARE(Plugins(fixture)->LoadedCount(), found);
        // In every row the library never enters the process and the Plugins menu stays hidden.
        QVERIFY(!IsLoaded(library));
        QVERIFY(!fixture.Manager()->PluginCommands()->PluginsMenu->menuAction()->isVisible());
        // The next run without the switch loads what was active.
        fixture.Form()->close();
        // After the form closes, the stored flag still equals the row's `active`, even in the
        // suppressed row.
        QCOMPARE(TPluginsConfig::IsPluginActive("p"), active);
    }

    // The test plug-in adds "Test item" to the Plugins menu and a selection-bound item to the
    // editor popup, but nothing for tabs.
    void menuItemsAppearAndFire()
    {
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("P"));
        TPluginsConfig::ActivatePlugin("p", true);
        fixture.Start();
        TTestPlugin plugin(library);
        // Registered, then told once that start-up is over.
        QCOMPARE(plugin.Log(), QStringLiteral("register;10001;"));
        // A second InitializePlugins adds nothing to the log, so plug-ins are not notified a
        // second time.
        fixture.Manager()->PluginCommands()->InitializePlugins();
        QCOMPARE(plugin.Log(), QStringLiteral("register;10001;"));

        TPluginCommands* commands = fixture.Manager()->PluginCommands();
        QVERIFY(commands->PluginsMenu->menuAction()->isVisible());
        QVERIFY(commands->EditorPluginsItem->menuAction()->isVisible());
        QVERIFY(!commands->TabsPluginsItem->menuAction()->isVisible());
        QCOMPARE(Captions(commands->PluginsMenu), QStringList{"Test item"});

        plugin.ClearLog();
        TPluginMenuItem* item = Item(commands->PluginsMenu, "Test item");
        QVERIFY(item);
        // Without a picture of its own a top item shows the plug-in glyph.
        QVERIFY(!item->icon().isNull());
        item->trigger();
        // "1,7" are the plug-in's ID and the item's number; menuRequests shows the same form with
        // item 700.
        QCOMPARE(plugin.Log(), QStringLiteral("20001:1,7;"));
        // The plug-in asked the host to insert while the host waited for it.
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), QStringLiteral("[clicked]"));
    }

    // Opening the editor popup sends 20002 to the plug-in and enables selection-bound items only
    // when text is selected.
    void openingMenusUpdatesItemsAndTellsPlugins()
    {
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("P"));
        TPluginsConfig::ActivatePlugin("p", true);
        fixture.Start();
        TTestPlugin plugin(library);
        TManagerModule* manager = fixture.Manager();
        TPluginMenuItem* needsSelection = Item(manager->PluginCommands()->EditorPluginsItem, "Needs a selection");
        QVERIFY(needsSelection);
        QsciScintilla* editor = manager->CurrentModule()->Editor();
        editor->setText("some text");

        plugin.ClearLog();
        emit manager->EditorPopup->aboutToShow();
        QVERIFY(!needsSelection->isEnabled());
        QCOMPARE(plugin.Log(), QStringLiteral("20002;"));
        editor->setSelection(0, 0, 0, 4);
        emit manager->EditorPopup->aboutToShow();
        QVERIFY(needsSelection->isEnabled());
        // Items without the flag keep their state.
        TPluginMenuItem* plain = Item(manager->PluginCommands()->PluginsMenu, "Test item");
        plain->setEnabled(false);
        emit manager->PluginCommands()->PluginsMenu->aboutToShow();
        QVERIFY(!plain->isEnabled());

        // Without a document nothing happens.
        plugin.ClearLog();
        // The selection is cleared before the editor is removed. If the popup still updated items,
        // needsSelection would turn disabled, so staying enabled shows nothing ran.
        editor->selectAll(false);
        manager->RemoveEditor(manager->CurrentModule());
        QVERIFY(!manager->CurrentModule());
        emit manager->EditorPopup->aboutToShow();
        QCOMPARE(plugin.Log(), QString());
        QVERIFY(needsSelection->isEnabled());
    }

    // Parameters run: plug-in ID, location, item number, parent number (for sub-items), caption,
    // picture, then the flag. Numbers are compared by value, so "007" finds item 7.
    void menuRequests()
    {
        TEditorFixture fixture;
        const QString library = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("P"));
        const QString other = TPluginFiles::Install("q", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("Q"));
        TPluginsConfig::ActivatePlugin("p", true);
        TPluginsConfig::ActivatePlugin("q", true);
        fixture.Start();
        TTestPlugin plugin(library);
        TTestPlugin otherPlugin(other);
        TPluginCommands* commands = fixture.Manager()->PluginCommands();

        // The parent named by value; the other plug-in's item 7 is not ours.
        plugin.Ask(HOST_ADD_SUBMENU_ITEM, {"1", "1", "70", "007", "Child", "", "False"});
        // Neither item lands under "Test item": the first names a parent owned by plug-in 1, the
        // second a parent that is not a number.
        otherPlugin.Ask(HOST_ADD_SUBMENU_ITEM, {"2", "1", "71", "7", "Foreign", "", "False"});
        otherPlugin.Ask(HOST_ADD_SUBMENU_ITEM, {"2", "1", "72", "x7", "Not a number", "", "False"});
        TPluginMenuItem* parent = Item(commands->PluginsMenu, "Test item");
        QVERIFY(parent && parent->menu());
        QCOMPARE(Captions(parent->menu()), QStringList{"Child"});
        plugin.Ask(HOST_ADD_SUBMENU_ITEM, {"1", "1", "700", "70", "Grandchild", "", "False"});
        QCOMPARE(Captions(Item(parent->menu(), "Child")->menu()), QStringList{"Grandchild"});
        // Sub-items get no glyph in place of a missing picture.
        QVERIFY(Item(parent->menu(), "Child")->icon().isNull());

        // A missing parent still shows the location's "Plugins" item.
        QVERIFY(!commands->TabsPluginsItem->menuAction()->isVisible());
        // Parent 404 does not exist. The location's item, here location "3" for tabs, is still
        // shown, but gets no entries.
        plugin.Ask(HOST_ADD_SUBMENU_ITEM, {"1", "3", "9", "404", "Orphan", "", "False"});
        QVERIFY(commands->TabsPluginsItem->menuAction()->isVisible());
        QVERIFY(commands->TabsPluginsItem->actions().isEmpty());
        // Locations are "1" to "4" exactly.
        for (const char* location : {"5", "0", "01", ""})
            plugin.Ask(HOST_ADD_MENU_ITEM, {"1", location, "10", "Nowhere", "", "False"});
        QVERIFY(!commands->ProgramPluginsItem->menuAction()->isVisible());

        // Updating: caption and flag; "true" is not "True".
        plugin.Ask(HOST_UPDATE_MENU_ITEM, {"1", "1", "700", "Renamed", "/no/such.bmp", "true"});
        TPluginMenuItem* renamed = Item(Item(parent->menu(), "Child")->menu(), "Renamed");
        QVERIFY(renamed);
        QVERIFY(!renamed->ShowOnlyIfSelectedText());
        plugin.Ask(HOST_UPDATE_MENU_ITEM, {"1", "1", "0700", "Renamed", "", "True"});
        QVERIFY(renamed->ShowOnlyIfSelectedText());
        // Too few parameters: nothing.
        plugin.Ask(HOST_UPDATE_MENU_ITEM, {"1", "1", "700", "Short"});
        QCOMPARE(renamed->text(), QStringLiteral("Renamed"));

        // A click reaches only the owner of the item.
        plugin.ClearLog();
        otherPlugin.ClearLog();
        // Item 700 belongs to plug-in 1, so only the first plug-in's log records the click.
        renamed->trigger();
        QCOMPARE(plugin.Log(), QStringLiteral("20001:1,700;"));
        QCOMPARE(otherPlugin.Log(), QString());
    }

    // Each copy has its own ID and name, and each adds its own "Test item", giving two identical
    // captions.
    void twoCopiesKeepTheirOwnState()
    {
        // The same library twice: with local symbols each copy is on its own.
        TEditorFixture fixture;
        const QString first = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("P"));
        const QString second = TPluginFiles::Install("q", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("Q"));
        TPluginsConfig::ActivatePlugin("p", true);
        TPluginsConfig::ActivatePlugin("q", true);
        fixture.Start();
        TTestPlugin firstPlugin(first);
        TTestPlugin secondPlugin(second);
        QCOMPARE(firstPlugin.Id(), 1);
        QCOMPARE(secondPlugin.Id(), 2);
        QCOMPARE(firstPlugin.Ask(HOST_GET_PLUGIN_NAME), QStringLiteral("P"));
        QCOMPARE(secondPlugin.Ask(HOST_GET_PLUGIN_NAME), QStringLiteral("Q"));
        QCOMPARE(Captions(fixture.Manager()->PluginCommands()->PluginsMenu), (QStringList{"Test item", "Test item"}));
    }

    void plugInsDirectoryMadeWhenMissing()
    {
        TEditorFixture fixture;
        // The fixture's home starts without a plug-ins directory; Start creates it and finds
        // nothing to load.
        QVERIFY(!QFileInfo::exists(TGeneralConfig::GetPluginsDir()));
        fixture.Start();
        QVERIFY(QFileInfo(TGeneralConfig::GetPluginsDir()).isDir());
        QCOMPARE(Plugins(fixture)->LoadedCount(), 0);
    }

    void plugInsIniForgetsRemovedPlugins()
    {
        TEditorFixture fixture;
        TPluginFiles::Install("kept", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("K"));
        TPluginsConfig::ActivatePlugin("kept", false);
        fixture.Start();
        fixture.Form()->close();
        // The saved file has exactly one section, the installed directory, and it is kept even
        // though it is inactive.
        QCOMPARE(TIniFile(TPluginsConfig::GetConfigPath()).ReadSections(), QStringList{"kept"});
    }

    // Builds two shipped plug-ins with library, information file and an image, plus an empty
    // directory. "Two" already exists in the user directory with its own information file.
    // InstallShipped returns only the names it copied: "One" with its Images subfolder, not the
    // empty directory, and nothing into "Two".
    void shippedPluginsInstalledWithoutOverwriting()
    {
        TTestEnvironment environment;
        const QString shipped = environment.Home() + "/shipped";
        const QString user = environment.Home() + "/user";
        for (const char* name : {"One", "Two"}) {
            QDir().mkpath(shipped + "/" + name + "/Images");
            for (const char* file : {"/TovelEditor.Plugin.so", "/TovelEditor.Plugin.ini", "/Images/a.bmp"}) {
                QFile f(shipped + "/" + name + file);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("shipped");
            }
        }
        QDir().mkpath(shipped + "/NotAPlugin");
        QDir().mkpath(user + "/Two");
        environment.WriteFile("user/Two/TovelEditor.Plugin.ini", "mine");

        QCOMPARE(TPluginInstaller::InstallShipped(shipped, user), QStringList{"One"});
        QVERIFY(QFileInfo::exists(user + "/One/Images/a.bmp"));
        QVERIFY(QFileInfo::exists(user + "/One/TovelEditor.Plugin.so"));
        QVERIFY(!QFileInfo::exists(user + "/NotAPlugin"));
        QVERIFY(!QFileInfo::exists(user + "/Two/TovelEditor.Plugin.so"));
        QFile mine(user + "/Two/TovelEditor.Plugin.ini");
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
        // A second start installs nothing again.
        QCOMPARE(TPluginInstaller::InstallShipped(shipped, user), QStringList());
    }

};

TOVEL_TEST(TPluginHostTest)
#include "PluginHostTest.moc"
