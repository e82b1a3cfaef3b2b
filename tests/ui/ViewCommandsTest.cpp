/*
 * Qt Test cases that drive a running editor's view commands through TEditorFixture. Each slot
 * builds its own fixture, calls Start, then works the manager's actions, editors and status bar
 * and checks what the user would see. Several cases write to the static config values in
 * TEditorConfig, TInterfaceConfig and TBehaviourConfig and then call ApplySettings. Dialog
 * answers, icon themes and config that a case needs are set before Start, and those cases rely on
 * that order. Icon theme changes are undone by a scope guard.
 */
#include "app/EncodingCommands.h"
#include "app/FileCommands.h"
#include "app/ActionList.h"
#include "app/DialogsModule.h"
#include "app/EncodingMenu.h"
#include "base/Encodings.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/InterfaceConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"
#include "ui/StatusBar.h"
#include "ui/StatusBarButton.h"
#include "ui/TabImages.h"
#include "ui/ViewCommands.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

namespace {
// Puts the icon theme and its search paths back when the test ends.
auto RestoreIconTheme()
{
    // The current theme name and search paths are captured when the guard is made, so later
    // setThemeName calls in a test do not change what is put back.
    return qScopeGuard([name = QIcon::themeName(), paths = QIcon::themeSearchPaths()] {
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
    });
}

// True as soon as one pixel's alpha is above 200 of 255. A blank or faintly drawn image gives
// false, and so does an empty image, because neither loop runs.
bool HasOpaquePixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 200)
                return true;
    return false;
}
} // namespace

class TViewCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentsTakeTheEditorSettings()
    {
        TEditorFixture fixture;
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        QCOMPARE(editor->tabWidth(), 2);
        QCOMPARE(editor->edgeMode(), QsciScintilla::EdgeNone);
        QVERIFY(editor->marginWidth(0) > 0);
        QCOMPARE(editor->font().pointSize(), 10);
    }

    void appliedSettingsReachEveryDocument()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // A second editor is made before the settings change, so the loop below checks that
        // ApplySettings reaches documents that already exist and not just the current one.
        manager->CreateNewEditor();
        TEditorConfig::Values.TabWidth = 8;
        TEditorConfig::Values.RightEdge = 80;
        TEditorConfig::Values.Wordwrap = true;
        TInterfaceConfig::Values.StatusbarVisible = false;
        // The config statics are changed first and ApplySettings is called only after that. Every
        // check below expects the new values on every module and on the view actions.
        manager->ApplySettings();
        for (TEditorModule* module : manager->EditorModules()) {
            QCOMPARE(module->Editor()->tabWidth(), 8);
            QCOMPARE(module->Editor()->edgeColumn(), 80);
            QVERIFY(module->Editor()->wrapMode() != QsciScintilla::WrapNone);
        }
        QVERIFY(manager->ViewCommands()->MenuWordwrapAction->isChecked());
        QVERIFY(!manager->ViewCommands()->StatusBar()->isVisible());
        QVERIFY(!manager->ViewCommands()->StatusBarAction->isChecked());
    }

    void caretCaption()
    {
        TEditorFixture fixture;
        fixture.Start();
        TViewCommands* view = fixture.Manager()->ViewCommands();
        QCOMPARE(view->CaretVisibleAction->text(), QString(" 1 : 1 / 1 "));

        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText("first\nabcdefghij\nlast");
        editor->setSelection(1, 1, 1, 4);
        QCOMPARE(view->CaretVisibleAction->text(), QString(" 5 [3] : 2 / 3 "));
        QVERIFY(view->CaretVisibleAction->toolTip().contains("3 selected"));
        // setText left the document modified, and the modified button's caption uses the same
        // space padding.
        QCOMPARE(view->EditorModifiedAction->text(), QString(" Modified "));
    }

    void statusMessagesLastAWhile()
    {
        TEditorFixture fixture;
        fixture.Start();
        // Before any message is shown, the title holds a fixed greeting with the same space
        // padding that status messages get below.
        QCOMPARE(fixture.Form()->windowTitle(), QString(" At your service! "));
        TViewCommands* view = fixture.Manager()->ViewCommands();
        // Shortening the status timer to 20 ms lets QTRY_COMPARE, which polls until its timeout,
        // see the title return to the plain program title.
        view->StatusTimer.setInterval(20);
        fixture.Manager()->SetStatusMessage("Saved");
        QCOMPARE(fixture.Form()->windowTitle(), QString(" Saved "));
        QTRY_COMPARE(fixture.Form()->windowTitle(), QString("Tovel Editor"));
    }

    void leavingFullScreenRestoresTheStoredPlacement()
    {
        TEditorFixture fixture;
        fixture.Start();
        TViewCommands* view = fixture.Manager()->ViewCommands();
        // The expected size after leaving full screen is not this 500x400. Leaving full screen
        // therefore restores a stored placement, not the size the window had when it entered.
        fixture.Form()->resize(500, 400);
        view->FullScreenAction->trigger();
        QVERIFY(fixture.Manager()->InFullScreen());
        // Full screen also hides the main menu, and leaving it must show the menu again.
        QVERIFY(!fixture.Manager()->MainMenu()->isVisible());
        view->FullScreenAction->trigger();
        QVERIFY(!fixture.Manager()->InFullScreen());
        QCOMPARE(fixture.Form()->size(), QSize(760, 580));
        QVERIFY(fixture.Manager()->MainMenu()->isVisible());
    }

    void maximisingEntersFullScreenWhenConfigured_data()
    {
        QTest::addColumn<bool>("fullScreenWhenMaximize");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void maximisingEntersFullScreenWhenConfigured()
    {
        QFETCH(bool, fullScreenWhenMaximize);
        TEditorFixture fixture;
        // The flag is set after the fixture is made but before Start. Maximising alone must then
        // enter full screen only in the row where the flag is on.
        TBehaviourConfig::Values.FullScreenWhenMaximize = fullScreenWhenMaximize;
        fixture.Start();
        fixture.Form()->setWindowState(Qt::WindowMaximized);
        QCOMPARE(fixture.Manager()->InFullScreen(), fullScreenWhenMaximize);
    }

    void clipboardCommandsPreferAFocusedRapidBox()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText("editor text");
        manager->CurrentModule()->Editor()->selectAll();

        // The editor also holds a whole selection, so the clipboard text shows which of the two
        // the copy came from.
        auto* box = new QLineEdit("box text", fixture.Form());
        manager->ViewCommands()->RegisterRapidBox(box);
        box->show();
        // Focus only moves inside the active window, so the form is made active first. QTRY_VERIFY
        // then waits until the focus change has been delivered.
        QApplication::setActiveWindow(fixture.Form());
        box->setFocus();
        box->selectAll();
        QTRY_VERIFY(box->hasFocus());
        // The actions are refreshed once focus has settled on the box, before the copy is
        // triggered.
        manager->MainActions()->UpdateActions();
        manager->ViewCommands()->CopyAction->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("box text"));

        // Once focus is back in the editor, the same CopyAction copies the editor's selection
        // instead of the box text.
        manager->CurrentModule()->Editor()->setFocus();
        QTRY_VERIFY(!box->hasFocus());
        manager->ViewCommands()->CopyAction->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("editor text"));
    }

    void editCommandsFollowTheEditor()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TViewCommands* view = manager->ViewCommands();
        // In an empty new document nothing can be undone, copied or selected, so all three actions
        // start disabled.
        manager->MainActions()->UpdateActions();
        QVERIFY(!view->UndoAction->isEnabled());
        QVERIFY(!view->CopyAction->isEnabled());
        QVERIFY(!view->SelectAllAction->isEnabled());

        QsciScintilla* editor = manager->CurrentModule()->Editor();
        // The three typed characters undo as one step: a single UndoAction empties the text below.
        QTest::keyClicks(editor, "abc");
        editor->selectAll();
        // Each check of the enabled state comes after UpdateActions. The test does not rely on the
        // actions updating by themselves.
        manager->MainActions()->UpdateActions();
        QVERIFY(view->UndoAction->isEnabled());
        QVERIFY(view->CopyAction->isEnabled());
        QVERIFY(view->CutAction->isEnabled());

        view->UndoAction->trigger();
        QVERIFY(editor->text().isEmpty());
        manager->MainActions()->UpdateActions();
        QVERIFY(view->RedoAction->isEnabled());
        view->RedoAction->trigger();
        QCOMPARE(editor->text(), QString("abc"));
    }

    void wordwrapCommandsStayTogether()
    {
        TEditorFixture fixture;
        fixture.Start();
        TViewCommands* view = fixture.Manager()->ViewCommands();
        // MenuWordwrapAction and WordwrapAction share one setting. Triggering either one checks or
        // unchecks the other and sets the editor's wrap mode.
        view->MenuWordwrapAction->trigger();
        QVERIFY(view->WordwrapAction->isChecked());
        QVERIFY(fixture.Manager()->CurrentModule()->Editor()->wrapMode() != QsciScintilla::WrapNone);
        view->WordwrapAction->trigger();
        QVERIFY(!view->MenuWordwrapAction->isChecked());
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->wrapMode(), QsciScintilla::WrapNone);
    }

    void hiddenStatusBarStaysCurrent()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TViewCommands* view = manager->ViewCommands();
        // The status bar is hidden before the editor changes. The later checks then show that its
        // captions are current once it is shown again.
        view->StatusBarAction->trigger();
        QVERIFY(!view->StatusBar()->isVisible());

        QsciScintilla* editor = manager->CurrentModule()->Editor();
        editor->setText("one\ntwo\nthree\nfour");
        editor->setCursorPosition(3, 2);
        // Wrapping is set on the editor directly. SetCurrentEditorFromActiveTab then brings the
        // wordwrap checks in line with the editor.
        editor->setWrapMode(QsciScintilla::WrapWord);
        manager->SetCurrentEditorFromActiveTab();
        // The checks follow the editor, so the first Ctrl+W unwraps.
        QVERIFY(view->MenuWordwrapAction->isChecked());
        view->MenuWordwrapAction->trigger();
        QCOMPARE(editor->wrapMode(), QsciScintilla::WrapNone);

        view->StatusBarAction->trigger();
        QVERIFY(view->StatusBar()->isVisible());
        QCOMPARE(view->StatusBar()->Button(TStatusBar::CaretVisibleButton)->text(),
                 TStatusBar::CaretCaption(editor).Caption);
        QVERIFY(view->StatusBar()->Button(TStatusBar::CaretVisibleButton)->text().contains(" 4 / 4 "));
        // setText left the document modified, so the modified caption is the true one.
        QCOMPARE(view->StatusBar()->Button(TStatusBar::EditorModifiedButton)->text(), TStatusBar::ModifiedCaption(true));
    }

    void statusBarFollowsSaveAsAndEncoding()
    {
        TEditorFixture fixture;
        const QString target = fixture.Environment().Home() + "/script.py";
        // The chooser with the save dialog's title is answered in advance with a .py path under
        // the fixture's home, so SaveAs saves there.
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {target});
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TStatusBar* bar = manager->ViewCommands()->StatusBar();
        manager->CurrentModule()->Editor()->setText("print(1)\n");
        manager->FileCommands()->SaveAsAction->trigger();
        // The syntax caption follows the saved file's extension.
        QCOMPARE(bar->Button(TStatusBar::SyntaxButton)->text(), TStatusBar::SyntaxCaption("Python"));
        QCOMPARE(bar->Button(TStatusBar::ExploreButton)->text(), TStatusBar::ExploreCaption(false, true));
        QVERIFY(!bar->Button(TStatusBar::ExploreButton)->FillColor().isValid());
        // Saving clears the modified state, and the caption follows.
        QCOMPARE(bar->Button(TStatusBar::EditorModifiedButton)->text(), TStatusBar::ModifiedCaption(false));

        // Picking the Unicode encoding from the first encoding menu counts as a change, so the
        // modified caption turns true again.
        manager->EncodingCommands()->EncodingMenus.first()->Item(TEncodings::UnicodeTag)->trigger();
        QCOMPARE(bar->Button(TStatusBar::EditorModifiedButton)->text(), TStatusBar::ModifiedCaption(true));
    }

    void tabImagesShowModifiedDocuments()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        TEditorModule* first = manager->CurrentModule();
        TEditorModule* second = manager->CreateNewEditor();
        QTabWidget* tabs = manager->ManagerForm()->EditorTabs;
        // The icon is looked up through the index of the module's own tab page, so the lookup does
        // not depend on tab order.
        const auto image = [&](TEditorModule* module) { return tabs->tabIcon(tabs->indexOf(module->Tab())); };
        // Comparing cacheKey checks that the tab holds the very icon TTabImages hands out, not
        // merely one that looks alike.
        QCOMPARE(image(first).cacheKey(), TTabImages::Document(false).cacheKey());

        // Not the current document: its tab still tells.
        first->Editor()->setText("edited");
        QCOMPARE(image(first).cacheKey(), TTabImages::Document(true).cacheKey());
        QCOMPARE(image(second).cacheKey(), TTabImages::Document(false).cacheKey());

        TInterfaceConfig::Values.ProgramIconsShow = false;
        manager->ApplySettings();
        // With program icons turned off, ApplySettings leaves the tabs with no icon at all.
        QVERIFY(image(first).isNull());
    }

    void pasteNeedsSomethingToPaste()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // Paste is enabled only when the clipboard holds something. The state is read again on
        // each UpdateActions.
        QApplication::clipboard()->clear();
        manager->MainActions()->UpdateActions();
        QVERIFY(!manager->ViewCommands()->PasteAction->isEnabled());
        QApplication::clipboard()->setText("pasted");
        manager->MainActions()->UpdateActions();
        QVERIFY(manager->ViewCommands()->PasteAction->isEnabled());
    }

    void programPopupOnTheTabbedArea()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QMenu* popup = manager->ProgramPopup;
        // Separators are recorded as "-", so the expected list also checks how the items are
        // grouped.
        QStringList names;
        for (QAction* action : popup->actions())
            names.append(action->isSeparator() ? "-" : action->objectName());
        // The plug-ins' item stays hidden while no plug-in uses it.
        QCOMPARE(names, (QStringList{"FullScreenAction", "OnTopAction", "-", "MainMenuAction", "StatusBarAction", "-",
                                     "OptionsAction", "-", "ProgramPluginsItem"}));
        // Queued with zero delay, this runs only once control reaches an event loop. If the popup
        // runs its own loop while shown, the call closes it and lets sendEvent return.
        QTimer::singleShot(0, popup, [popup] { popup->close(); });
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QSignalSpy shown(popup, &QMenu::aboutToShow);
        // A context menu event on the status bar must open the program popup, and the spy must
        // count exactly one aboutToShow.
        QApplication::sendEvent(manager->ViewCommands()->StatusBar(), &menu);
        QCOMPARE(shown.count(), 1);
    }

    void autoHiddenMainMenu()
    {
        TEditorFixture fixture;
        // Auto-hide is set before Start, so the main menu starts hidden.
        TInterfaceConfig::Values.AutohideMainMenu = true;
        fixture.Start();
        QMenuBar* menu = fixture.Manager()->MainMenu();
        QVERIFY(!menu->isVisible());
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        // Pressing Alt in the editor brings the hidden menu back, and a click in the editor's
        // viewport hides it again.
        QTest::keyPress(editor, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(menu->isVisible());
        QTest::mouseClick(editor->viewport(), Qt::LeftButton);
        QVERIFY(!menu->isVisible());
    }

    void bookmarkGlyphsShowInTheGutter()
    {
        TEditorFixture fixture;
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        editor->setText("one\ntwo\nthree");
        // Marker number 3 goes on the second line, which has index 1.
        editor->markerAdd(1, 3);
        const QImage shot = editor->grab().toImage();
        // When TOVEL_SAVE_SHOTS is set, the grab is saved so it can be looked at.
        if (!qEnvironmentVariableIsEmpty("TOVEL_SAVE_SHOTS"))
            shot.save("/tmp/bookmark-gutter.png");
        // Margin 0 comes first, so its width is the x where margin 1, the one scanned for the
        // glyph, begins.
        const int left = editor->marginWidth(0);
        const int lineHeight = editor->textHeight(0);
        int glyphPixels = 0;
        for (int x = left; x < left + editor->marginWidth(1); ++x)
            for (int y = 0; y < 3 * lineHeight; ++y) {
                const QColor pixel = shot.pixelColor(x, y);
                // A pixel counts as glyph when its blue is above 150 and its red below 120. The
                // glyph must give more than 20 such pixels over the first three lines.
                glyphPixels += pixel.blue() > 150 && pixel.red() < 120;
            }
        QVERIFY2(glyphPixels > 20, "the glyph of bookmark 3 is painted");
        // Only on the line it marks.
        const int markedTop = lineHeight;
        // The marked line starts one line height down. Every row above it except the last, at x =
        // left + 8, must fail the same bluish test, so the glyph stays off the first line.
        for (int y = 0; y < markedTop - 1; ++y)
            QVERIFY(shot.pixelColor(left + 8, y).red() > 120 || shot.pixelColor(left + 8, y).blue() < 150);
    }

    // A bare X session names "hicolor", which has none of the command icons,
    // and a theme that is not installed has none either: ours fill in.
    void everyCommandHasAnIconInAnyThemeUnlessTurnedOff_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("hicolor") << "hicolor";
        QTest::newRow("theme not installed") << "no-such-theme";
    }

    void everyCommandHasAnIconInAnyThemeUnlessTurnedOff()
    {
        QFETCH(QString, theme);
        // The guard is made before setThemeName, so the global theme is put back even when a
        // failing check returns early.
        const auto restore = RestoreIconTheme();
        QIcon::setThemeName(theme);
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        for (const char* name : {"NewAction", "OpenFileAction", "OpenDirectoryAction", "SaveAction", "SaveAsAction",
                                 "CloseAction", "ExitAction", "OptionsAction", "CutAction", "CopyAction",
                                 "PasteAction", "SelectAllAction", "DeleteAction", "UndoAction", "RedoAction",
                                 "FullScreenAction"}) {
            // Each named action must exist, have an icon that renders at 16 pixels with some
            // opaque pixels, and show that icon in menus. The action name is the failure message.
            const QAction* action = manager->MainActions()->Find(name);
            QVERIFY2(action, name);
            QVERIFY2(!action->icon().isNull(), name);
            const QImage image = action->icon().pixmap(16).toImage();
            QVERIFY2(!image.isNull() && HasOpaquePixels(image), name);
            QVERIFY2(action->isIconVisibleInMenu(), name);
        }

        // With icons off, every action must lose its icon, not just the named ones. Turning icons
        // back on must bring them back.
        TInterfaceConfig::Values.ProgramIconsShow = false;
        manager->ApplySettings();
        for (const QAction* action : manager->MainActions()->Actions())
            QVERIFY2(action->icon().isNull(), qPrintable(action->objectName()));

        TInterfaceConfig::Values.ProgramIconsShow = true;
        manager->ApplySettings();
        QVERIFY(!manager->MainActions()->Find("CutAction")->icon().isNull());
    }

    // The desktop's theme keeps the icons it has; ours only fill its gaps.
    void theDesktopThemesOwnIconsWin()
    {
        const auto restore = RestoreIconTheme();
        TEditorFixture fixture;
        const QString themes = fixture.Environment().Home() + "/themes";
        // A minimal theme with one fixed 16x16 actions directory is written under the fixture's
        // home. Only document-save is given a file, filled solid magenta.
        fixture.Environment().WriteFile("themes/desk/index.theme",
                                        "[Icon Theme]\nName=Desk\nDirectories=16x16/actions\n\n"
                                        "[16x16/actions]\nSize=16\nType=Fixed\n");
        QVERIFY(QDir().mkpath(themes + "/desk/16x16/actions"));
        QImage magenta(16, 16, QImage::Format_ARGB32);
        magenta.fill(Qt::magenta);
        QVERIFY(magenta.save(themes + "/desk/16x16/actions/document-save.png"));
        // The search path is narrowed to that directory before the theme name is set, and both are
        // set before Start.
        QIcon::setThemeSearchPaths({themes});
        QIcon::setThemeName("desk");
        fixture.Start();

        TManagerModule* manager = fixture.Manager();
        const QImage save = manager->MainActions()->Find("SaveAction")->icon().pixmap(16).toImage();
        // A magenta centre pixel shows the save icon came from the desktop theme. The cut icon has
        // no file there, so it must still be drawn, but not in magenta.
        QCOMPARE(save.pixelColor(8, 8), QColor(Qt::magenta));
        const QImage cut = manager->MainActions()->Find("CutAction")->icon().pixmap(16).toImage();
        QVERIFY(HasOpaquePixels(cut));
        QVERIFY(cut.pixelColor(8, 8) != QColor(Qt::magenta));
    }

    void mainMenuAndStatusBarCommandsAreSaved()
    {
        TEditorFixture fixture;
        fixture.Start();
        TViewCommands* view = fixture.Manager()->ViewCommands();
        // Each trigger flips its setting. After one trigger each, the menu is hidden and both
        // stored values are false.
        view->MainMenuAction->trigger();
        view->StatusBarAction->trigger();
        QVERIFY(!fixture.Manager()->MainMenu()->isVisible());
        QVERIFY(!TInterfaceConfig::Values.ShowMainMenu);
        // LoadConfig reads the stored settings again. The values still being false shows the
        // triggers saved them, not just changed the statics.
        TInterfaceConfig::LoadConfig();
        QVERIFY(!TInterfaceConfig::Values.ShowMainMenu);
        QVERIFY(!TInterfaceConfig::Values.StatusbarVisible);
    }

};

TOVEL_TEST(TViewCommandsTest)
#include "ViewCommandsTest.moc"
