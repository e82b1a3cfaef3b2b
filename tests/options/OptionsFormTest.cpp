/*
 * Drives the options dialog inside a started editor fixture. The tests check that each edited
 * setting lands in its INI file, that it reaches the running editor only once the dialog closes,
 * and that a new dialog reads it back. Some tests build a TOptionsForm directly and call
 * StoreAllPages or reject on it. Others queue work with WhenOptionsShown before triggering a
 * command, because the command opens the dialog modally and does not return until it closes.
 * SettingsPage turns a tab index plus an editor sub-page index into the settings page whose
 * Editor(key) is the widget bound to one "Section/Key" setting.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/EditorConfig.h"
#include "config/GeneralConfig.h"
#include "config/HistoryConfig.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "config/PrintConfig.h"
#include "config/ShortcutsConfig.h"
#include "config/TextSearchConfig.h"
#include "config/WinColor.h"
#include "options/ColorButton.h"
#include "options/ColorsPage.h"
#include "options/HistoryPage.h"
#include "options/OptionsCommands.h"
#include "options/OptionsForm.h"
#include "options/PressworkPage.h"
#include "output/PrintCommands.h"
#include "remote/ProgramLinkCommands.h"
#include "remote/RemoteCommands.h"
#include "ui/ViewCommands.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Gives the whole file so a test can compare its bytes before and after. A file that cannot be
// opened makes QFile::readAll return an empty array, so a missing file reads the same as an empty
// one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// editorPage is used only when page is the Editor tab, and rows for other tabs pass 0 for it. The
// result is null when the page found is not a TSettingsPage, so callers that need one verify it.
TSettingsPage* SettingsPage(TOptionsForm& form, int page, int editorPage)
{
    TOptionsPage* found = page == TOptionsForm::EditorPage
                              ? form.EditorSubPage(TOptionsForm::TEditorPage(editorPage))
                              : form.Page(TOptionsForm::TPage(page));
    return dynamic_cast<TSettingsPage*>(found);
}

// Runs `work` on the options dialog once the Options command has shown it.
void WhenOptionsShown(std::function<void(TOptionsForm&)> work)
{
    // A zero-delay single shot runs only when the event loop turns, which first happens inside the
    // modal loop of the dialog the triggered command opens. The call must therefore come before
    // the trigger.
    QTimer::singleShot(0, [work = std::move(work)] {
        auto* form = qobject_cast<TOptionsForm*>(QApplication::activeModalWidget());
        // QVERIFY returns from this lambda, not from the test, so when no options dialog is modal,
        // work is skipped and the failure is still recorded.
        QVERIFY(form);
        work(*form);
    });
}
} // namespace

class TOptionsFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Each generated page writes its settings into its own file.
    void pagesStoreIntoTheirFiles_data()
    {
        // Each row gives the tab, the editor sub-page, the setting as Section/Key, a value and the
        // file name that is appended to the user config folder.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("editorPage");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("file");
        using F = TOptionsForm;
        QTest::newRow("general") << int(F::EditorPage) << int(F::GeneralPage) << "General/TabWidth" << QVariant(7)
                                 << TEditorConfig::FileName;
        QTest::newRow("general choice") << int(F::EditorPage) << int(F::GeneralPage) << "General/InsertCaret"
                                        << QVariant(3) << TEditorConfig::FileName;
        QTest::newRow("encoding") << int(F::EditorPage) << int(F::GeneralPage) << "General/Encoding"
                                  << QVariant("ANSI") << TEditorConfig::FileName;
        QTest::newRow("colors") << int(F::EditorPage) << int(F::ColorsPage) << "Colors/Background"
                                << QVariant(0x123456) << TEditorConfig::FileName;
        // A page can write to more than one file: this colour sits on the colors page but belongs
        // to the interface file.
        QTest::newRow("status bar colour") << int(F::EditorPage) << int(F::ColorsPage) << "Statusbar/UnsavedBgColor"
                                           << QVariant(0x654321) << TInterfaceConfig::FileName;
        QTest::newRow("autosave") << int(F::EditorPage) << int(F::AutosavePage) << "AutoSave/Interval"
                                  << QVariant(90) << TBehaviourConfig::FileName;
        QTest::newRow("search") << int(F::EditorPage) << int(F::SearchPage) << "TextSearch/CaseSensitive"
                                << QVariant(true) << TTextSearchConfig::FileName;
        QTest::newRow("presswork") << int(F::EditorPage) << int(F::PressworkPage) << "Margins/Top" << QVariant(33)
                                   << TPrintConfig::FileName;
        QTest::newRow("interface") << int(F::InterfacePage) << 0 << "Hints/Duration" << QVariant(20)
                                   << TInterfaceConfig::FileName;
        QTest::newRow("behaviour") << int(F::BehaviourPage) << 0 << "Behaviour/BigFilesConfirmation"
                                   << QVariant(25) << TBehaviourConfig::FileName;
        QTest::newRow("default syntax") << int(F::BehaviourPage) << 0 << "Behaviour/DefaultSyntax"
                                        << QVariant("Python") << TBehaviourConfig::FileName;
        // The history limit is stored with the behaviour settings, not in a file of its own.
        QTest::newRow("history") << int(F::HistoryPage) << 0 << "SearchHistory/Limit" << QVariant(5)
                                 << TBehaviourConfig::FileName;
    }

    void pagesStoreIntoTheirFiles()
    {
        QFETCH(int, page);
        QFETCH(int, editorPage);
        QFETCH(QString, setting);
        QFETCH(QVariant, value);
        QFETCH(QString, file);
        TEditorFixture fixture;
        fixture.Start();
        // section('/', 0, 0) keeps the text before the first slash and section('/', 1) keeps
        // everything after it, so "General/TabWidth" splits into "General" and "TabWidth".
        const QString section = setting.section('/', 0, 0);
        const QString key = setting.section('/', 1);
        const QString path = TGeneralConfig::GetUserConfigIniDir() + file;
        {
            // The dialog is scoped so that it is gone before the file and a second dialog are
            // read.
            TOptionsForm form(fixture.Manager());
            TSettingsPage* settings = SettingsPage(form, page, editorPage);
            QVERIFY(settings);
            QVERIFY(settings->Editor(setting));
            // The value must differ from what the page loaded, or the checks below could pass
            // without anything being written.
            QVERIFY(settings->Editor(setting)->Value() != value);
            settings->Editor(setting)->SetValue(value);
            QVERIFY(form.StoreAllPages());
        }
        // Booleans are written as "1" or "0" and other values by their string form, so 7 must read
        // back as "7". The "?" default shows up when the key is missing.
        QCOMPARE(TIniFile(path).ReadString(section, key, "?"),
                 value.typeId() == QMetaType::Bool ? (value.toBool() ? "1" : "0") : value.toString());
        // A second dialog loads its widgets from the stored settings, which closes the round trip.
        TOptionsForm again(fixture.Manager());
        QCOMPARE(SettingsPage(again, page, editorPage)->Editor(setting)->Value(), value);
    }

    // What Save stores reaches the running program once the dialog closes.
    void settingsReachTheRunningProgram_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("editorPage");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("value");
        using F = TOptionsForm;
        QTest::newRow("tab width") << int(F::EditorPage) << int(F::GeneralPage) << "General/TabWidth" << QVariant(5);
        QTest::newRow("word wrap") << int(F::EditorPage) << int(F::GeneralPage) << "General/Wordwrap"
                                   << QVariant(true);
        QTest::newRow("background") << int(F::EditorPage) << int(F::ColorsPage) << "Colors/Background"
                                    << QVariant(0x203040);
        QTest::newRow("status bar") << int(F::InterfacePage) << 0 << "Statusbar/Visible" << QVariant(false);
    }

    void settingsReachTheRunningProgram()
    {
        QFETCH(int, page);
        QFETCH(int, editorPage);
        QFETCH(QString, setting);
        QFETCH(QVariant, value);
        TEditorFixture fixture;
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        const TViewCommands* view = fixture.Manager()->ViewCommands();
        // Each lambda reads live state, either the editor widget or a View menu action, rather
        // than the config values, so the check is on what the user sees.
        const QMap<QString, std::function<QVariant()>> running{
            {"General/TabWidth", [&] { return QVariant(editor->tabWidth()); }},
            {"General/Wordwrap", [&] { return QVariant(view->WordwrapAction->isChecked()); }},
            {"Colors/Background", [&] { return QVariant(TWinColor::FromQColor(editor->paper())); }},
            {"Statusbar/Visible", [&] { return QVariant(view->StatusBarAction->isChecked()); }},
        };
        // The row's value must not already be in effect, or the comparison after the dialog closes
        // would prove nothing.
        QVERIFY(running[setting]() != value);
        WhenOptionsShown([&](TOptionsForm& form) {
            SettingsPage(form, page, editorPage)->Editor(setting)->SetValue(value);
            form.SaveButton->click();
        });
        // trigger blocks in the dialog's modal loop until the queued Save click closes it. Only
        // after that is the running state compared.
        fixture.Manager()->OptionsAction->trigger();
        QCOMPARE(running[setting](), value);
    }

    // Save stores and applies; Cancel after Apply keeps what was applied.
    void optionsCommandAppliesAfterClosing()
    {
        TEditorFixture fixture;
        fixture.Start();
        QsciScintilla* editor = fixture.Manager()->CurrentModule()->Editor();
        // The fixture starts with a tab width of 2, so both the applied 6 and the later 9 can be
        // told apart from it.
        QCOMPARE(editor->tabWidth(), 2);
        WhenOptionsShown([](TOptionsForm& form) {
            SettingsPage(form, TOptionsForm::EditorPage, TOptionsForm::GeneralPage)
                ->Editor("General/TabWidth")
                ->SetValue(6);
            // Apply stores and applies 6 while the dialog stays open. The 9 that follows is only
            // in the widget when Cancel closes the dialog.
            form.ApplyButton->click();
            SettingsPage(form, TOptionsForm::EditorPage, TOptionsForm::GeneralPage)
                ->Editor("General/TabWidth")
                ->SetValue(9);
            form.CancelButton->click();
        });
        fixture.Manager()->OptionsAction->trigger();
        // Cancel does not undo the Apply: the config values, the editor and the INI file all keep
        // 6.
        QCOMPARE(TEditorConfig::Values.TabWidth, 6);
        QCOMPARE(editor->tabWidth(), 6);
        QCOMPARE(TIniFile(TEditorConfig::GetConfigPath()).ReadInteger("General", "TabWidth", 0), 6);
        // No question or message came up that the scripted answers did not expect.
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    // A file that cannot be written is reported once, and "Save" keeps the
    // dialog open.
    void saveStaysOpenWhenAFileFails()
    {
        TEditorFixture fixture;
        fixture.Start();
        // A folder where the file goes cannot be replaced by it.
        QVERIFY(QDir().mkpath(TShortcutsConfig::GetConfigPath()));
        TOptionsForm form(fixture.Manager());
        form.show();
        // Save tries to store every page. The shortcuts file is blocked, so the dialog stays shown
        // and result() still holds Rejected.
        form.SaveButton->click();
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // Exactly one message is shown, and it names the file that failed.
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        QVERIFY2(fixture.Answers().Messages().first().Text.contains("Shortcuts.ini"),
                 qPrintable(fixture.Answers().Messages().first().Text));
        // Once the folder is removed, the same Save succeeds and accepts, and the message count
        // stays at one.
        QVERIFY(QDir().rmdir(TShortcutsConfig::GetConfigPath()));
        form.SaveButton->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(fixture.Answers().Messages().size(), 1);
    }

    void cancelStoresNothing()
    {
        TEditorFixture fixture;
        fixture.Start();
        // The behaviour file's bytes before the dialog opens are the reference that reject must
        // leave untouched.
        const QByteArray before = ReadAll(TBehaviourConfig::GetConfigPath());
        WhenOptionsShown([](TOptionsForm& form) {
            SettingsPage(form, TOptionsForm::BehaviourPage, 0)->Editor("Behaviour/SaveSession")->SetValue(false);
            // reject closes the dialog without storing, so the edited SaveSession value stays only
            // in the widget.
            form.reject();
        });
        fixture.Manager()->OptionsAction->trigger();
        // The in-memory value is still true, as it was before the dialog opened.
        QVERIFY(TBehaviourConfig::Values.SaveSession);
        QCOMPARE(ReadAll(TBehaviourConfig::GetConfigPath()), before);
    }

    // Print › Options opens on Presswork and leaves the other pages' changes
    // for the next time settings are applied.
    void printOptionsDoesNotApply()
    {
        TEditorFixture fixture;
        fixture.Start();
        const QAction* statusBar = fixture.Manager()->ViewCommands()->StatusBarAction;
        QVERIFY(statusBar->isChecked());
        WhenOptionsShown([](TOptionsForm& form) {
            // The dialog opens on the Editor tab with Presswork as its sub-page, and the caption
            // names both.
            QCOMPARE(form.OptionsTabs->currentIndex(), int(TOptionsForm::EditorPage));
            QCOMPARE(form.EditorTabs->currentIndex(), int(TOptionsForm::PressworkPage));
            QCOMPARE(form.windowTitle(), "Tovel Editor - Options - Editor - Presswork");
            SettingsPage(form, TOptionsForm::InterfacePage, 0)->Editor("Statusbar/Visible")->SetValue(false);
            form.SaveButton->click();
        });
        // This entry point stores the status bar setting, but the View action stays checked, so
        // nothing is applied yet.
        fixture.Manager()->PrintCommands()->PrintOptionsAction->trigger();
        QVERIFY(!TInterfaceConfig::Values.StatusbarVisible);
        QVERIFY(statusBar->isChecked());
        // The next Options session applies what is already stored even when it is closed by
        // reject, which unchecks the action.
        WhenOptionsShown([](TOptionsForm& form) { form.reject(); });
        fixture.Manager()->OptionsAction->trigger();
        QVERIFY(!statusBar->isChecked());
    }

    // "Programs options" and the offer to configure a host open on their pages.
    void entryPointsShowTheirPage()
    {
        TEditorFixture fixture;
        fixture.Start();
        // shown collects the tab each dialog opened on, and record rejects at once so each trigger
        // returns.
        QList<int> shown;
        auto record = [&](TOptionsForm& form) {
            shown << form.OptionsTabs->currentIndex();
            form.reject();
        };
        WhenOptionsShown(record);
        fixture.Manager()->ProgramLinks()->ProgramsOptionsAction->trigger();
        // The remote file command asks this question when no host is configured. Answering Yes
        // opens the options on the servers tab.
        fixture.Answers().Answer("You have no configured remote hosts, do you want to configure someone right now?",
                                 QMessageBox::Yes);
        WhenOptionsShown(record);
        fixture.Manager()->RemoteCommands()->RemoteFileAction->trigger();
        QCOMPARE(shown, (QList<int>{TOptionsForm::ProgramsPage, TOptionsForm::ServersPage}));
    }

    void storedPageIndices_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("caption");
        // Stored tab indices outside the range of tabs, here 42 and -1, fall back to tab 0. With
        // tab 0 the dialog shows the editor's General sub-page, and the caption follows the page
        // shown.
        QTest::newRow("in range") << int(TOptionsForm::HistoryPage) << int(TOptionsForm::HistoryPage)
                                  << "Tovel Editor - Options - History";
        QTest::newRow("beyond the pages") << 42 << 0 << "Tovel Editor - Options - Editor - General";
        QTest::newRow("negative") << -1 << 0 << "Tovel Editor - Options - Editor - General";
    }

    void storedPageIndices()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(QString, caption);
        TEditorFixture fixture;
        fixture.Start();
        // The stored index is set before the form is built because the form reads it when
        // constructed.
        TInterfaceConfig::Values.OptionsTab = stored;
        TOptionsForm form(fixture.Manager());
        QCOMPARE(form.OptionsTabs->currentIndex(), shown);
        QCOMPARE(form.windowTitle(), caption);
        form.OptionsTabs->setCurrentIndex(TOptionsForm::ShortcutsPage);
        // reject still writes the current tab index to the interface file, so the next dialog
        // reopens on the shortcuts tab.
        form.reject();
        QCOMPARE(TIniFile(TInterfaceConfig::GetConfigPath()).ReadInteger("OptionsForm", "OptionsTab", -1),
                 int(TOptionsForm::ShortcutsPage));
    }

    void brotherFilesDirectory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        // %1 becomes an existing folder, and the first row wraps it in blanks that must be trimmed
        // away. An empty or missing folder is replaced by the desktop folder.
        QTest::newRow("existing, with blanks around") << " %1 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing") << "%1/gone" << false;
    }

    void brotherFilesDirectory()
    {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        TEditorFixture fixture;
        fixture.Start();
        const QString existing = fixture.Environment().Home() + "/projects";
        QDir().mkpath(existing);
        TOptionsForm form(fixture.Manager());
        SettingsPage(form, TOptionsForm::InterfacePage, 0)
            ->Editor("BrotherFiles/Directory")
            ->SetValue(QString(typed).replace("%1", existing));
        // The result of StoreAllPages is not checked here; only the directory it stored is
        // compared.
        form.StoreAllPages();
        QCOMPARE(TInterfaceConfig::Values.BrotherFilesDirectory,
                 kept ? existing : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    }

    // The language switches at once; Cancel keeps the old one in the file.
    void languageChoiceAndCancel()
    {
        TEditorFixture fixture;
        fixture.Start();
        // The fixture starts in en-US, so every other language seen below came from the list.
        QCOMPARE(TI18nModule::Instance()->Language(), "en-US");
        {
            TOptionsForm form(fixture.Manager());
            auto* list = form.findChild<QListWidget*>("LanguagesList");
            QVERIFY(list);
            // Languages are listed by their native names, so the item is looked up by the name
            // es-ES gives itself, and exactly one must match.
            const QList<QListWidgetItem*> spanish = list->findItems(TI18nModule::NativeName("es-ES"), Qt::MatchExactly);
            QCOMPARE(spanish.size(), 1);
            // Selecting the item switches the program's language at once, before any Save, and the
            // tab captions are translated again.
            list->setCurrentItem(spanish.first());
            QCOMPARE(TI18nModule::Instance()->Language(), "es-ES");
            QCOMPARE(form.OptionsTabs->tabText(TOptionsForm::InterfacePage), "Interfaz");
            // The longer captions still all show.
            QCoreApplication::processEvents(); // the language change reaches the dialog as an event
            // The dialog's minimum width grows to fit the wider translated tab bar.
            QVERIFY(form.minimumWidth() > form.OptionsTabs->tabBar()->sizeHint().width());
            form.reject();
        }
        // After reject the running language stays Spanish, while the interface file keeps en-US.
        QCOMPARE(TI18nModule::Instance()->Language(), "es-ES");
        QCOMPARE(TIniFile(TInterfaceConfig::GetConfigPath()).ReadString("I18n", "Language", "?"), "en-US");
        // Switching back to en-US keeps the shared language instance from carrying Spanish into
        // later tests.
        TI18nModule::Instance()->ShowLanguage("en-US");
    }

    void pressworkTokensAndReset()
    {
        TEditorFixture fixture;
        fixture.Start();
        TOptionsForm form(fixture.Manager());
        auto* page = static_cast<TPressworkPage*>(form.EditorSubPage(TOptionsForm::PressworkPage));
        // Emitting pressed() makes the footer memo the target of the next token. The inserted
        // token then lands after a blank in the footer, and the header keeps its default.
        page->FooterInsertButton->pressed();
        page->InsertToken(4);
        QCOMPARE(page->PrintFooterMemo->toPlainText(), "$PAGENUM$/$PAGECOUNT$ $PAGENUM$");
        QCOMPARE(page->PrintHeaderMemo->toPlainText(), "$DATETIME$");

        // The preview stores the page first, so Print.ini holds it even if the dialog is cancelled.
        QString sample;
        // The previewer is replaced by a lambda that only captures the sample editor's text.
        page->SetPreviewer([&](QsciScintilla* editor) { sample = editor->text(); });
        page->PreviewButton->click();
        QVERIFY(sample.contains("asm"));
        QCOMPARE(TIniFile(TPrintConfig::GetConfigPath()).ReadString("Templates", "Footer", "?"),
                 "$PAGENUM$/$PAGECOUNT$ $PAGENUM$");

        // Reset asks first. With Yes, the footer returns to its default and the stored print
        // values equal a default-built TValues.
        fixture.Answers().Answer("Confirm you want to reset the print options?", QMessageBox::Yes);
        page->ResetButton->click();
        QCOMPARE(page->PrintFooterMemo->toPlainText(), "$PAGENUM$/$PAGECOUNT$");
        QCOMPARE(TPrintConfig::Values, TPrintConfig::TValues());
    }

    // The preview shows a chosen colour before anything is stored.
    void colorsPreviewFollowsChoices()
    {
        TEditorFixture fixture;
        fixture.Start();
        // The colors page is built on its own, without a dialog around it.
        TColorsPage page;
        auto* background = qobject_cast<TColorButton*>(page.Editor("Colors/Background")->Widget());
        QVERIFY(background);
        // The preview starts out showing the stored background.
        QCOMPARE(page.PreviewEditor->paper(), TWinColor::ToQColor(TEditorConfig::Values.Background));
        background->ChooseColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(page.PreviewEditor->paper(), QColor(0x12, 0x34, 0x56));
        // Choosing a colour changes only the preview; the config keeps its default until Store.
        QCOMPARE(TEditorConfig::Values.Background, TEditorConfig::TValues().Background);
        page.Store();
        QCOMPARE(TEditorConfig::Values.Background, TWinColor::FromQColor(QColor(0x12, 0x34, 0x56)));
    }

    void historyClearsAtOnce()
    {
        TEditorFixture fixture;
        fixture.Start();
        // Two queries are added and saved, so the page counts two entries on its clear button.
        THistoryConfig::Add(THistoryConfig::TList::SearchQueries, "needle");
        THistoryConfig::Add(THistoryConfig::TList::SearchQueries, "haystack");
        THistoryConfig::Save(THistoryConfig::TList::SearchQueries);
        TOptionsForm form(fixture.Manager());
        auto* page = static_cast<THistoryPage*>(form.Page(TOptionsForm::HistoryPage));
        QPushButton* clear = page->ClearButton(THistoryConfig::TList::SearchQueries);
        QCOMPARE(clear->text(), "Clear 2 entries");
        // Clearing takes effect without Save. The button disables, the list in memory empties, and
        // reloading from the file finds it empty too.
        clear->click();
        QVERIFY(!clear->isEnabled());
        QVERIFY(THistoryConfig::SearchQueries.isEmpty());
        THistoryConfig::LoadConfig();
        QVERIFY(THistoryConfig::SearchQueries.isEmpty());
    }
};

TOVEL_TEST(TOptionsFormTest)
#include "OptionsFormTest.moc"
