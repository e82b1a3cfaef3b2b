/*
 * Exercises the Brindle sample plug-in through the real host. Each test builds a TEditorFixture,
 * installs Brindle, applies any settings and only then calls Start. It then reaches Brindle's
 * submenu in the editor popup through BrindleMenu and Find, triggers items and reads the editor
 * text, or calls the plug-in's callbacks directly through TPluginsModule. The language and icon
 * settings are global, so cleanup restores them after each run.
 */
#include "app/EditorModule.h"
#include "app/ManagerModule.h"
#include "config/GeneralConfig.h"
#include "config/InterfaceConfig.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginCommands.h"
#include "plugins/PluginInstaller.h"
#include "plugins/PluginMenuItem.h"
#include "plugins/PluginModule.h"
#include "plugins/PluginsModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciscintilla.h>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace {
const QString SpanishDescription = QStringLiteral(
    "Sencillo y útil plugin para el menú del editor que le permite obtener los GUID (Global Unique Identifiers) "
    "que necesite.");

// Brindle as a user gets it: installed from beside the program on the first
// start, active by default.
void InstallBrindle()
{
    // QFileInfo::absolutePath drops the last path component, so the shipped plug-ins come from the
    // directory holding TOVEL_BRINDLE_DIR and are copied into the configured plug-ins directory.
    TPluginInstaller::InstallShipped(QFileInfo(QStringLiteral(TOVEL_BRINDLE_DIR)).absolutePath(),
                                     TGeneralConfig::GetPluginsDir());
}

// Returns the submenu of the only item in the editor popup's plug-ins menu, or null when that menu
// holds no item or more than one.
QMenu* BrindleMenu(const TEditorFixture& fixture)
{
    const QList<QAction*> items = fixture.Manager()->PluginCommands()->EditorPluginsItem->actions();
    return items.size() == 1 ? items.first()->menu() : nullptr;
}

// Returns the first action whose text equals caption exactly, or null; menu itself must not be
// null.
QAction* Find(const QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}
} // namespace

// The sample plug-in, loaded by the real host.
class TBrindleTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every test function and data row, undoing the language and hidden
    // icons that some tests set and that would otherwise carry over.
    void cleanup()
    {
        TI18nModule::Instance()->SetLanguage(QStringLiteral("en-US"));
        TInterfaceConfig::ResetToDefaults();
    }

    void buildsItsMenuInTheEditorPopup()
    {
        TEditorFixture fixture;
        InstallBrindle();
        fixture.Start();
        // The tests expect Brindle under plug-in ID 1; a failed activation prints the host's
        // InvalidError text.
        const TPluginModule* brindle = fixture.Manager()->PluginCommands()->PluginsModule()->GetPluginByID(1);
        QVERIFY(brindle);
        QVERIFY2(brindle->IsActivePlugin(), qPrintable(brindle->InvalidError()));
        QCOMPARE(brindle->Information().Name, QStringLiteral("Brindle"));

        TPluginCommands* commands = fixture.Manager()->PluginCommands();
        // Brindle puts items only into the editor popup: that plug-ins item is shown while
        // PluginsMenu stays hidden.
        QVERIFY(commands->EditorPluginsItem->menuAction()->isVisible());
        QVERIFY(!commands->PluginsMenu->menuAction()->isVisible());
        const QList<QAction*> top = commands->EditorPluginsItem->actions();
        QCOMPARE(top.size(), 1);
        QCOMPARE(top.first()->text(), QStringLiteral("Brindle"));
        QVERIFY(!top.first()->icon().isNull());
        QMenu* menu = BrindleMenu(fixture);
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("New GUID"));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("New {GUID}"));
        for (const QAction* item : menu->actions())
            QVERIFY(!item->icon().isNull());
    }

    void insertsGuids_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pattern");
        // 32 upper-case hex digits in groups of 8-4-4-4-12, 36 characters with the dashes; the
        // braced row escapes the braces so the regex matches them literally.
        const QString digits = QStringLiteral("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
        QTest::newRow("bare") << "New GUID" << digits;
        QTest::newRow("braced") << "New {GUID}" << "\\{" + digits + "\\}";
    }

    void insertsGuids()
    {
        QFETCH(QString, caption);
        QFETCH(QString, pattern);
        TEditorFixture fixture;
        InstallBrindle();
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        QAction* item = Find(BrindleMenu(fixture), caption);
        QVERIFY(item);

        // The editor starts empty, and the anchored pattern demands it holds nothing but the one
        // GUID.
        item->trigger();
        const QString first = editor->text();
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(first).hasMatch(), qPrintable(first));
        item->trigger();
        // The second GUID must follow the first directly, so everything past the first's length is
        // the new value; the final check shows each trigger makes a fresh one.
        const QString second = editor->text().mid(first.size());
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(second).hasMatch(), qPrintable(second));
        QVERIFY(first != second);
    }

    void insertsBesideTheSelection()
    {
        TEditorFixture fixture;
        InstallBrindle();
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText("keep this");
        editor->setSelection(0, 0, 0, 4);
        Find(BrindleMenu(fixture), "New GUID")->trigger();
        // "keep this" is 9 characters and a bare GUID 36, so 45 shows the GUID was added without
        // replacing the selected "keep", which must stay selected.
        QCOMPARE(editor->text().size(), 9 + 36);
        QVERIFY(editor->text().startsWith("keep"));
        QCOMPARE(editor->selectedText(), QStringLiteral("keep"));
    }

    void ignoresOtherPluginsClicks()
    {
        TEditorFixture fixture;
        InstallBrindle();
        fixture.Start();
        TPluginsModule* plugins = fixture.Manager()->PluginCommands()->PluginsModule();
        // Calls Brindle's click callback directly with three parameter lists it is expected to
        // ignore; the editor must still be empty afterwards.
        plugins->ExecutePluginCallback(1, PLUGIN_MENU_ITEM_CLICK, {"2", "1002"});
        plugins->ExecutePluginCallback(1, PLUGIN_MENU_ITEM_CLICK, {"1", "1001"});
        plugins->ExecutePluginCallback(1, PLUGIN_MENU_ITEM_CLICK, {"1"});
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), QString());
        // An empty answer means Brindle offers no options.
        QCOMPARE(plugins->ExecutePluginCallback(1, PLUGIN_HAS_OPTIONS), QString());
    }

    void speaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("description");
        const QString english = QStringLiteral(
            "Simple and useful plugin for the editor menu that lets you get the GUIDs (Global Unique Identifiers) you need.");
        // Only the exact tag es-ES is translated; es-MX and lower-case es-es get the English
        // captions and description.
        QTest::newRow("es-ES") << "es-ES" << QStringList{"Nuevo GUID", "Nuevo {GUID}"} << SpanishDescription;
        QTest::newRow("es-MX") << "es-MX" << QStringList{"New GUID", "New {GUID}"} << english;
        QTest::newRow("es-es") << "es-es" << QStringList{"New GUID", "New {GUID}"} << english;
    }

    void speaksTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, description);
        TEditorFixture fixture;
        InstallBrindle();
        // Set before Start so the menu is built in this language.
        TI18nModule::Instance()->SetLanguage(language);
        fixture.Start();
        QMenu* menu = BrindleMenu(fixture);
        QVERIFY(menu);
        QCOMPARE((QStringList{menu->actions()[0]->text(), menu->actions()[1]->text()}), captions);
        TPluginsModule* plugins = fixture.Manager()->PluginCommands()->PluginsModule();
        QCOMPARE(plugins->ExecutePluginCallback(1, PLUGIN_GET_DESCRIPTION), description);
    }

    void withoutMenuIconsItemsHaveNoPictures()
    {
        TEditorFixture fixture;
        InstallBrindle();
        // With program icons off before Start, neither the Brindle item nor its subitems may carry
        // an icon.
        TInterfaceConfig::Values.ProgramIconsShow = false;
        fixture.Start();
        const QList<QAction*> top = fixture.Manager()->PluginCommands()->EditorPluginsItem->actions();
        QCOMPARE(top.size(), 1);
        QVERIFY(top.first()->icon().isNull());
        for (const QAction* item : BrindleMenu(fixture)->actions())
            QVERIFY(item->icon().isNull());
    }
};

TOVEL_TEST(TBrindleTest)
#include "BrindleTest.moc"
