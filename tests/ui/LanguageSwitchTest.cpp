/*
 * Checks switching the interface language while the program runs: the checkable actions of the
 * language submenu, the texts of menus, actions and status bar buttons, the setting kept in the
 * config file, and the buttons of message boxes. cleanup resets both the module's language and the
 * stored setting to en-US after each test, so the order of tests does not matter.
 */
#include "app/ActionList.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/BookmarkCommands.h"
#include "ui/I18nModule.h"
#include "ui/LanguageMenu.h"
#include "ui/StatusBar.h"
#include "ui/StatusBarButton.h"
#include "ui/ViewCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
QAction* LanguageAction(TManagerModule* manager, const QString& culture)
{
    // findChild searches every descendant of the Edit menu; each language action is named
    // "Language_" plus its culture, and nullptr comes back when the menu or the action is missing.
    auto* menu = manager->EditMenu->findChild<QMenu*>("LanguageMenu");
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == "Language_" + culture)
            return action;
    return nullptr;
}

// The captions of the buttons of the message box the next question shows,
// answering it with No.
QStringList AskedButtons(QString* caption)
{
    QStringList buttons;
    // The queued callback runs inside the message box loop of Confirm; it records the window title
    // and every button text, then clicks No so Confirm returns. Capturing buttons by reference
    // holds because Confirm blocks until the callback has run.
    QTimer::singleShot(0, [&buttons, caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *caption = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        box->button(QMessageBox::No)->click();
    });
    TI18nModule::Instance()->Confirm("?");
    // Sorting makes the result independent of the order in which the box lays out its buttons.
    buttons.sort();
    return buttons;
}
} // namespace

class TLanguageSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        TI18nModule::Instance()->SetLanguage("en-US");
        TInterfaceConfig::Values.Language = "en-US";
    }

    void culturesAreEnglishAndTheCatalogues()
    {
        // English comes first, then each language with a catalogue.
        QCOMPARE(TI18nModule::Cultures(), (QStringList{"en-US", "es-ES"}));
        QCOMPARE(TI18nModule::NativeName("en-US"), QString("English"));
        QCOMPARE(TI18nModule::NativeName("es-ES"), QString("Español de España"));
    }

    void menusFollowTheLanguageAndBack()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QAction* spanish = LanguageAction(manager, "es-ES");
        QAction* english = LanguageAction(manager, "en-US");
        QVERIFY(spanish && english);
        QVERIFY(english->isChecked());
        QMenu* fileMenu = manager->FileMenu;
        QAction* save = manager->FileCommands()->SaveAction;
        QAction* fullScreen = manager->MainActions()->Find("FullScreenAction");
        QAction* cut = manager->MainActions()->Find("CutAction");
        // The status bar button that shows the document's modified state; its text is padded with
        // a space on each side.
        TStatusBarButton* modified = manager->ViewCommands()->StatusBar()->Button(TStatusBar::EditorModifiedButton);

        spanish->trigger();
        QCOMPARE(fileMenu->title(), QString("&Archivo"));
        QCOMPARE(save->text(), QString("Guardar"));
        QCOMPARE(fullScreen->text(), QString("Pantalla completa"));
        QCOMPARE(manager->BookmarkCommands()->SetMarkAction(3)->text(), QString("Establecer marca 3"));
        QCOMPARE(modified->text(), QString(" Sin modificar "));
        // Hints are written as "short|long"; the tooltip is the part of the translated text before
        // '|', which in English gives "Cut".
        QCOMPARE(cut->toolTip(), QCoreApplication::translate("TViewCommands", "Cut|Cuts the selection and puts it on the Clipboard").section('|', 0, 0));
        QVERIFY(spanish->isChecked());
        // Kept for the next start.
        QCOMPARE(TIniFile(TInterfaceConfig::GetConfigPath()).ReadString("I18n", "Language", {}), QString("es-ES"));

        english->trigger();
        QCOMPARE(fileMenu->title(), QString("F&ile"));
        QCOMPARE(save->text(), QString("Save"));
        QCOMPARE(fullScreen->text(), QString("Full screen"));
        QCOMPARE(manager->BookmarkCommands()->SetMarkAction(3)->text(), QString("Set mark 3"));
        QCOMPARE(modified->text(), QString(" Unmodified "));
        QCOMPARE(cut->toolTip(), QString("Cut"));
        QCOMPARE(TInterfaceConfig::Values.Language, QString("en-US"));
    }

    void documentCaptionsStayAsTheyAre()
    {
        TEditorFixture fixture;
        // A file whose name is also a caption of the program.
        const QString path = fixture.Environment().WriteFile("Save", "text");
        fixture.Start();
        fixture.Open(path);
        LanguageAction(fixture.Manager(), "es-ES")->trigger();
        // The caption "Save" stays as the file's name, while the action with the same wording
        // becomes "Guardar".
        QVERIFY(fixture.Captions().contains("Save"));
        QCOMPARE(fixture.Manager()->FileCommands()->SaveAction->text(), QString("Guardar"));
    }

    void restartKeepsTheLanguage()
    {
        TEditorFixture fixture;
        fixture.Start();
        LanguageAction(fixture.Manager(), "es-ES")->trigger();
        fixture.Restart();
        // After Restart the test applies the language stored in the config itself, and the menus
        // then come up in Spanish.
        TI18nModule::Instance()->SetLanguage(TInterfaceConfig::Values.Language);
        QCOMPARE(TInterfaceConfig::Values.Language, QString("es-ES"));
        QCOMPARE(fixture.Manager()->FileMenu->title(), QString("&Archivo"));
    }

    void messageButtonsFollowTheLanguage()
    {
        QString caption;
        QVERIFY(TI18nModule::Instance()->SwitchLanguage("es-ES"));
        // Confirm shows No and Yes, in Spanish "No" and "Sí", compared here in sorted order.
        QCOMPARE(AskedButtons(&caption), (QStringList{"No", "Sí"}));
        QCOMPARE(caption, QString("Tovel Editor - Confirmar"));
        QVERIFY(TI18nModule::Instance()->SwitchLanguage("en-US"));
        QCOMPARE(AskedButtons(&caption), (QStringList{"No", "Yes"}));
        QCOMPARE(caption, QString("Tovel Editor - Confirm"));
    }
};

TOVEL_TEST(TLanguageSwitchTest)
#include "LanguageSwitchTest.moc"
