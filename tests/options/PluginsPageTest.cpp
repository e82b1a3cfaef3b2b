/*
 * Checks the plug-ins options page against four installed plug-ins in different states: active,
 * switched off, with incomplete information, and with a library that fails to load. The tests
 * cover how each plug-in is listed and how ticks change without touching the file until Store.
 * They also cover what the menu actions do to every tick and which rows can show their information
 * dialog. TPluginsFixture installs the plug-ins and writes their flags before the editor starts.
 * Rows flattens the tree into strings that can be compared, RowNamed finds a row by its name
 * column, and Active reads a stored flag.
 */
#include "options/PluginsPage.h"
#include "app/ManagerModule.h"
#include "config/IniFile.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginAboutForm.h"
#include "plugins/PluginCommands.h"
#include "plugins/PluginModule.h"
#include "plugins/PluginsModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/plugins/PluginFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
// One plug-in of each kind: loaded and active, valid but switched off, with
// an incomplete information file, and one whose library does not load.
struct TPluginsFixture
{
    TPluginsFixture()
    {
        // Everything is installed and flagged before Fixture.Start, so the program starts with
        // these plug-ins and flags.
        const QString library = TPluginFiles::TestPluginLibrary();
        // The junk file is a library in name only, so the plug-in installed with it fails to load.
        const QString junk = Fixture.Environment().WriteFile("junk.so", "no library");
        TPluginFiles::Install("active", library, TPluginFiles::Information("Probe"));
        TPluginFiles::Install("off", library, TPluginFiles::Information("Quiet"));
        // An information file that holds just a name counts as incomplete.
        TPluginFiles::Install("incomplete", library, "[Plugin]\nName=Half\n");
        TPluginFiles::Install("broken", junk, TPluginFiles::Information("Broken"));
        // "off" gets no flag at all, while both invalid plug-ins are flagged active.
        TPluginsConfig::ActivatePlugin("active", true);
        TPluginsConfig::ActivatePlugin("broken", true);
        TPluginsConfig::ActivatePlugin("incomplete", true);
        Fixture.Start();
    }

    TPluginsModule* Plugins() const { return Fixture.Manager()->PluginCommands()->PluginsModule(); }

    TEditorFixture Fixture;
};

// "status|name|author|tick" per row, top to bottom.
QStringList Rows(const QTreeWidget* list)
{
    QStringList rows;
    // Columns 0 to 2 hold status, name and author. The tick is column 0's check state, written as
    // x or -.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        rows.append(QStringList{item->text(0), item->text(1), item->text(2),
                                item->checkState(0) == Qt::Checked ? "x" : "-"}
                        .join(u'|'));
    }
    return rows;
}

QTreeWidgetItem* RowNamed(const QTreeWidget* list, const QString& name)
{
    const QList<QTreeWidgetItem*> items = list->findItems(name, Qt::MatchExactly, 1);
    return items.isEmpty() ? nullptr : items.first();
}

bool Active(const QString& dirName)
{
    // A missing Active key reads as true, so an absent section and an explicit true look alike.
    return TIniFile(TPluginsConfig::GetConfigPath()).ReadBool(dirName, "Active", true);
}
} // namespace

class TPluginsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryPluginFoundWithItsState()
    {
        TPluginsFixture plugins;
        TPluginsPage page(plugins.Plugins());
        QStringList rows = Rows(page.PluginsList);
        QCOMPARE(rows.size(), 4);
        // The loader's reason follows the message.
        const QString broken = rows.takeLast();
        QVERIFY2(broken.startsWith("Invalid: Plugin DLL file cannot be loaded. ") && broken.endsWith("|broken||-"),
                 qPrintable(broken));
        QCOMPARE(rows, (QStringList{
                           "Activated|Probe|Ann Author|x",
                           "Deactivated|Quiet|Ann Author|-",
                           "Invalid: Invalid plugin information.|incomplete||-",
                       }));
        // What the list shows is what runs: nothing waits for a restart.
        QVERIFY(!page.RestartNeeded());
        QVERIFY(page.RestartLabel->isHidden());
    }

    void storeWritesEveryTickForTheNextStart()
    {
        TPluginsFixture plugins;
        TPluginsPage page(plugins.Plugins());
        // Changing ticks marks a restart as needed and shows the label, but writes nothing yet.
        RowNamed(page.PluginsList, "Probe")->setCheckState(0, Qt::Unchecked);
        RowNamed(page.PluginsList, "Quiet")->setCheckState(0, Qt::Checked);
        QVERIFY(page.RestartNeeded());
        QVERIFY(!page.RestartLabel->isHidden());
        // Nothing is written before the options are stored.
        QVERIFY(Active("active"));
        QVERIFY(!TIniFile(TPluginsConfig::GetConfigPath()).SectionExists("off"));

        page.Store();
        QVERIFY(!Active("active"));
        QVERIFY(Active("off"));
        // Invalid plug-ins are written off unless the user ticked them.
        QVERIFY(!Active("incomplete"));
        QVERIFY(!Active("broken"));
        QCOMPARE(RowNamed(page.PluginsList, "Probe")->text(0), QStringLiteral("Deactivated"));
        // The running program keeps its plug-ins until the next start.
        QVERIFY(plugins.Plugins()->GetPluginByID(1)->IsActivePlugin());
        QVERIFY(!page.RestartLabel->isHidden());

        // A new page reads the ticks back from the file and shows the statuses to match.
        TPluginsPage again(plugins.Plugins());
        QCOMPARE(RowNamed(again.PluginsList, "Probe")->checkState(0), Qt::Unchecked);
        QCOMPARE(RowNamed(again.PluginsList, "Quiet")->checkState(0), Qt::Checked);
        QCOMPARE(RowNamed(again.PluginsList, "Quiet")->text(0), QStringLiteral("Activated"));
    }

    void menuChangesEveryTick_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("ticks");
        QTest::newRow("activate all") << "ActivateAllAction" << "xxxx";
        QTest::newRow("deactivate all") << "DeactivateAllAction" << "----";
        // Toggle inverts each tick. Only the first row started ticked, so it becomes - and the
        // other three become x.
        QTest::newRow("toggle") << "ToggleActivationAction" << "-xxx";
    }

    void menuChangesEveryTick()
    {
        QFETCH(QString, action);
        TPluginsFixture plugins;
        TPluginsPage page(plugins.Plugins());
        page.findChild<QAction*>(action)->trigger();
        QString ticks;
        for (const QString& row : Rows(page.PluginsList))
            ticks += row.back();
        QTEST(ticks, "ticks");
        QVERIFY(page.RestartNeeded());
        page.Store();
        for (int row = 0; row < page.PluginsList->topLevelItemCount(); ++row) {
            // Column 3 holds the plug-in ID. It finds the module whose directory name is the
            // section of its stored flag.
            const TPluginModule* plugin = plugins.Plugins()->GetPluginByID(
                page.PluginsList->topLevelItem(row)->text(3).toInt());
            QCOMPARE(Active(plugin->Information().DirectoryName), ticks.at(row) == u'x');
        }
    }

    void informationOfValidPluginsOnly()
    {
        TPluginsFixture plugins;
        TPluginsPage page(plugins.Plugins());
        QStringList shown;
        // Each dialog is closed from a queued call because opening it blocks in a modal loop. Its
        // name is recorded only when the modal widget is the information dialog.
        const auto closeWhenShown = [&shown] {
            QTimer::singleShot(0, [&shown] {
                if (auto* form = qobject_cast<TPluginAboutForm*>(QApplication::activeModalWidget())) {
                    shown.append(form->PluginNameLabel->text());
                    form->reject();
                }
            });
        };
        page.PluginsList->setCurrentItem(RowNamed(page.PluginsList, "Quiet"));
        QVERIFY(page.MoreInformationAction->isEnabled());
        closeWhenShown();
        page.MoreInformationAction->trigger();
        page.PluginsList->setCurrentItem(RowNamed(page.PluginsList, "Probe"));
        closeWhenShown();
        // Double-clicking a row opens the same dialog as the action does.
        emit page.PluginsList->itemDoubleClicked(page.PluginsList->currentItem(), 1);
        QCOMPARE(shown, QStringList({"Quiet", "Probe"}));

        // For an invalid plug-in the action is disabled and even a direct call opens nothing, so
        // shown keeps two names.
        page.PluginsList->setCurrentItem(RowNamed(page.PluginsList, "broken"));
        QVERIFY(!page.MoreInformationAction->isEnabled());
        page.ShowSelectedInformation();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shown.size(), 2);
    }
};

TOVEL_TEST(TPluginsPageTest)
#include "PluginsPageTest.moc"
