#include "app/ActionList.h"
#include "options/EditShortcutForm.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/Shortcuts.h"
#include "options/ShortcutsPage.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/ShortcutsConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <QAction>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {
QAction* Action(const TEditorFixture& fixture, const char* name)
{
    return fixture.Manager()->MainActions()->Find(QString::fromLatin1(name));
}

int RowOf(const TShortcutsPage& page, const char* name)
{
    for (int row = 0; row < page.ShortcutsList->topLevelItemCount(); ++row)
        if (page.ShortcutsList->topLevelItem(row)->text(0) == QLatin1String(name))
            return row;
    return -1;
}

void WriteShortcuts(const QList<std::pair<QString, QString>>& values)
{
    TGeneralConfig::EnsureIniDirectory();
    TIniFile ini(TShortcutsConfig::GetConfigPath());
    for (const auto& [name, text] : values)
        ini.WriteString("Shortcuts", name, text);
    QVERIFY(ini.UpdateFile());
}

const QString DuplicateWarning = "The shortcut \"%1\" is already used by \"%2\" and cannot be use twice.";
} // namespace

class TShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    // Keys a second owner would take from the first: Qt runs neither.
    void defaultShortcutsHaveOneOwnerEach()
    {
        TEditorFixture fixture;
        fixture.Start();
        QHash<QKeySequence, QString> owners;
        for (QAction* action : TShortcuts::EditableActions(*fixture.Manager()->MainActions())) {
            QVERIFY2(!owners.contains(action->shortcut()),
                     qPrintable(QString("%1 has the key of %2").arg(action->objectName(), owners.value(action->shortcut()))));
            owners.insert(action->shortcut(), action->objectName());
        }
        QVERIFY(owners.size() > 20);
        // The keys the defaults name twice go to the command the menu shows first.
        const QList<std::pair<QKeySequence, QString>> firstOwners{
            {QKeySequence(Qt::CTRL | Qt::Key_O), "OpenFileAction"},
            {QKeySequence(Qt::CTRL | Qt::Key_F), "RapidSearchAction"},
            {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R), "ReplaceInFilesAction"},
        };
        for (const auto& [key, name] : firstOwners) {
            // A command another branch adds may not be here yet; then no one else has its key.
            if (fixture.Manager()->MainActions()->Find(name))
                QCOMPARE(owners.value(key), name);
            else
                QVERIFY2(!owners.contains(key), qPrintable(owners.value(key)));
        }
    }

    void storedShortcutsLoadAtStart()
    {
        TEditorFixture fixture;
        WriteShortcuts({{"saveallaction", "ctrl+alt+x"},
                        {"NewAction", "Ctrl+Banana"},
                        {"NoSuchAction", "F4"},
                        // Swapped: each key is free once both are read.
                        {"SaveAction", "Alt+S"},
                        {"SaveAsAction", "Ctrl+S"},
                        // Two owners by hand: the first command in list order keeps it.
                        {"CloseAllAction", "F11"}});
        fixture.Start();
        QCOMPARE(Action(fixture, "SaveAllAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
        QCOMPARE(Action(fixture, "NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(Action(fixture, "SaveAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        QCOMPARE(Action(fixture, "SaveAsAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        const QList<QAction*>& all = fixture.Manager()->MainActions()->Actions();
        QAction* first = all.indexOf(Action(fixture, "CloseAllAction")) < all.indexOf(Action(fixture, "FullScreenAction"))
                             ? Action(fixture, "CloseAllAction")
                             : Action(fixture, "FullScreenAction");
        QCOMPARE(TShortcuts::Owner(*fixture.Manager()->MainActions(), QKeySequence(Qt::Key_F11)), first);
        int owners = 0;
        for (QAction* action : all)
            owners += action->shortcut() == QKeySequence(Qt::Key_F11);
        QCOMPARE(owners, 1);
    }

    void duplicateShortcutIsRefused()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        const int row = RowOf(page, "SaveAllAction");
        QVERIFY(row >= 0);
        fixture.Answers().Answer(DuplicateWarning.arg("Ctrl+S", "Save"), QMessageBox::Ok);
        QVERIFY(!page.ChangeShortcut(row, QKeySequence(Qt::CTRL | Qt::Key_S)));
        QCOMPARE(fixture.Answers().Asked(), QStringList{DuplicateWarning.arg("Ctrl+S", "Save")});
        QCOMPARE(Action(fixture, "SaveAllAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
        QCOMPARE(Action(fixture, "SaveAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    void changedShortcutWorksAtOnce()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        QAction* newAction = Action(fixture, "NewAction");
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)));
        QCOMPARE(page.ShortcutsList->topLevelItem(RowOf(page, "NewAction"))->text(2), QString("Ctrl+Alt+J"));

        QSignalSpy triggered(newAction, &QAction::triggered);
        fixture.Form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.Form()));
        QTest::keyClick(fixture.Form(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(fixture.Captions().size(), 2);
        QTest::keyClick(fixture.Form(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(triggered.size(), 1);
    }

    // The editing dialog comes back until the key is free.
    void editSelectedAsksAgainAfterADuplicate()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        page.ShortcutsList->setCurrentItem(page.ShortcutsList->topLevelItem(RowOf(page, "CloseAction")));
        QList<QKeySequence> typed{QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_K)};
        QStringList labels;
        page.SetEditor([&](TEditShortcutForm& form) {
            labels.append(form.CaptionLabel->text() + "=" + TShortcutsConfig::ShortcutText(form.Shortcut()));
            form.SetShortcut(typed.takeFirst());
            return int(QDialog::Accepted);
        });
        fixture.Answers().Answer(DuplicateWarning.arg("F11", "Full screen"), QMessageBox::Ok);
        page.EditSelected();
        QCOMPARE(labels, (QStringList{"Close=Alt+C", "Close=F11"}));
        QCOMPARE(Action(fixture, "CloseAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));
    }

    // The field takes one key press; a second one replaces it instead of making a chord.
    void editFormKeepsOneKeyPress()
    {
        TEditShortcutForm form("Save", QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(form.CaptionLabel->text(), QString("Save"));
        QCOMPARE(form.Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        form.ShortcutHotKey->clear();
        QTest::keyClick(form.ShortcutHotKey, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(form.ShortcutHotKey, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(form.Shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Space));
        QTRY_COMPARE(form.ShortcutHotKey->keySequence(), QKeySequence(Qt::SHIFT | Qt::Key_Space));
    }

    void applyWritesEveryKeyUnlessReset()
    {
        TEditorFixture fixture;
        fixture.Start();
        TShortcutsPage page(fixture.Manager()->MainActions());
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)));
        QVERIFY(page.Apply());
        TShortcutsConfig::TShortcuts stored = TShortcutsConfig::LoadShortcuts();
        QCOMPARE(stored.size(), TShortcuts::EditableActions(*fixture.Manager()->MainActions()).size());
        QVERIFY(stored.contains({"NewAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J)}));
        // Never changed, written all the same.
        QVERIFY(stored.contains({"OpenFileAction", QKeySequence(Qt::CTRL | Qt::Key_O)}));

        const QString question = "Confirm you want to reset the Tovel Editor shorcuts? This take effect once you "
                                 "start the program again.";
        fixture.Answers().Answer(question, QMessageBox::Yes);
        page.ResetShortcuts();
        QVERIFY(page.Apply());
        QVERIFY(TShortcutsConfig::LoadShortcuts().isEmpty());
        // The running program keeps its keys until the next start.
        QCOMPARE(Action(fixture, "NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J));

        // An edit after the reset writes every key again.
        QVERIFY(page.ChangeShortcut(RowOf(page, "NewAction"), QKeySequence(Qt::CTRL | Qt::Key_N)));
        QVERIFY(page.Apply());
        QVERIFY(TShortcutsConfig::LoadShortcuts().contains({"NewAction", QKeySequence(Qt::CTRL | Qt::Key_N)}));

        fixture.Restart();
        QCOMPARE(Action(fixture, "NewAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    }
};

TOVEL_TEST(TShortcutsTest)
#include "ShortcutsTest.moc"
