/*
 * Checks the help side of the program: the website and guide links it hands to the desktop, the
 * history document, the about box, the hint window and the editor font dialog. URLs are captured
 * by registering TUrlCatcher as Qt's handler for a scheme, so nothing is launched. Modal dialogs
 * are driven by OnModal, which queues a callback before the action that opens the dialog, so the
 * callback runs inside the dialog's own event loop. Settings are written to the static config
 * values, before Start where the program reads them at startup, and afterwards where they are read
 * per event.
 */
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/EditorConfig.h"
#include "config/IniFile.h"
#include "config/InterfaceConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "ui/AboutForm.h"
#include "ui/EditorFontForm.h"
#include "ui/HelpCommands.h"
#include "ui/ProgramHelp.h"
#include "ui/ProgramHint.h"
#include "ui/ProgramWeb.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qscilexer.h>
#include <QDesktopServices>
#include <QFile>
#include <QFontComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

// Catches what the program hands the desktop to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit TUrlCatcher(const QStringList& schemes)
        : FSchemes(schemes)
    {
        // Registers this object's Open slot for each scheme, so QDesktopServices::openUrl on those
        // schemes appends to Urls instead of opening a browser or viewer.
        for (const QString& scheme : FSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~TUrlCatcher() override
    {
        // Unregistering hands each scheme back to the default handling once the catcher goes out
        // of scope.
        for (const QString& scheme : FSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& url) { Urls.append(url); }

private:
    QStringList FSchemes;
};

namespace {
// Runs `inDialog` on the next modal window, then closes it if still open.
void OnModal(std::function<void(QWidget*)> inDialog)
{
    // A zero-delay timer fires on the next event loop pass; when the following action opens a
    // modal dialog, that pass happens inside the dialog's exec loop, so the callback finds it as
    // the active modal widget. inDialog is copied into the lambda because this function returns
    // before the timer fires.
    QTimer::singleShot(0, [inDialog] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        inDialog(modal);
        // Rejecting a dialog that is still open makes exec return, so the triggering call cannot
        // hang the test.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
}
} // namespace

class THelpCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void websiteInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        // Only an exact es-ES maps to "es"; every other culture, es-MX included, gets "en".
        QTest::newRow("Spanish") << "es-ES" << "es";
        QTest::newRow("English") << "en-US" << "en";
        QTest::newRow("other") << "de-DE" << "en";
        QTest::newRow("Spanish elsewhere") << "es-MX" << "en";
    }

    void websiteInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        TEditorFixture fixture;
        // Set before Start, so the program starts with this language.
        TInterfaceConfig::Values.Language = language;
        fixture.Start();
        // Created after Start, so only URLs opened by the action are caught.
        TUrlCatcher catcher({"https"});
        fixture.Manager()->MainActions()->Find("WebsiteAction")->trigger();
        QCOMPARE(catcher.Urls.size(), 1);
        QCOMPARE(QUrlQuery(catcher.Urls[0]).queryItemValue("languageCode"), code);
        QCOMPARE(catcher.Urls[0].host(), QUrl(TProgramWeb::WebsiteAddress).host());
    }

    void helpOpensTheGuideInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en-US";
        QTest::newRow("Spanish") << "es-ES";
    }

    void helpOpensTheGuideInTheLanguage()
    {
        QFETCH(QString, language);
        TEditorFixture fixture;
        TInterfaceConfig::Values.Language = language;
        fixture.Start();
        TUrlCatcher catcher({"file"});
        fixture.Manager()->MainActions()->Find("HelpAction")->trigger();
        QCOMPARE(catcher.Urls.size(), 1);
        // The local path is HelpDirectory, then the culture, then index.html, and that file has to
        // exist on disk.
        QCOMPARE(catcher.Urls[0].toLocalFile(), TProgramHelp::HelpDirectory() + "/" + language + "/index.html");
        QVERIFY(QFile::exists(catcher.Urls[0].toLocalFile()));
    }

    void guideFallsBackToEnglish()
    {
        // An unlisted culture and an empty one both fall back to the en-US guide.
        QCOMPARE(TProgramHelp::IndexPath("de-DE"), TProgramHelp::HelpDirectory() + "/en-US/index.html");
        QCOMPARE(TProgramHelp::IndexPath(""), TProgramHelp::HelpDirectory() + "/en-US/index.html");
    }

    void historyOpensAsAnUnsavedWrappedDocument()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QAction* history = manager->MainActions()->Find("HistoryAction");
        manager->MainActions()->UpdateActions();
        QVERIFY(history->isEnabled());
        history->trigger();

        // The blank "New 1" made way for it.
        QCOMPARE(fixture.Captions(), QStringList{"Tovel Editor history"});
        TEditorModule* module = manager->CurrentModule();
        QFile file(THelpCommands::HistoryFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The document holds the history file read as UTF-8, yet counts as unmodified and has no
        // file path.
        QCOMPARE(module->Editor()->text(), QString::fromUtf8(file.readAll()));
        QVERIFY(!module->Editor()->isModified());
        QVERIFY(module->FilePath().isEmpty());
        QCOMPARE(module->Editor()->wrapMode(), QsciScintilla::WrapWord);
    }

    void aboutBoxOpensAndClosesWithoutAudio()
    {
        TEditorFixture fixture;
        fixture.Start();
        bool timerSet = false;
        bool helpOpened = false;
        TUrlCatcher catcher({"file"});
        QString version;
        // The callback only records values; the checks run after trigger returns, because a
        // QVERIFY inside the lambda would return from the lambda alone.
        OnModal([&](QWidget* modal) {
            auto* about = qobject_cast<TAboutForm*>(modal);
            if (!about)
                return;
            // The audio timer has to be running at 44000 ms already when the box appears.
            timerSet = about->AudioTimer.isActive() && about->AudioTimer.interval() == 44000;
            version = about->VersionLabel->text();
            // Whatever the machine's audio, playing neither fails nor blocks.
            about->PlaySound();
            // F1 opens the guide and leaves the box open.
            QTest::keyRelease(about, Qt::Key_F1);
            helpOpened = catcher.Urls.size() == 1 && catcher.Urls[0].isLocalFile() && about->isVisible();
            // Escape closes the box, so OnModal's reject finds it hidden and skips it.
            QTest::keyRelease(about, Qt::Key_Escape);
        });
        // The trigger blocks until the box is closed.
        fixture.Manager()->MainActions()->Find("AboutAction")->trigger();
        QVERIFY(timerSet);
        QVERIFY(helpOpened);
        QCOMPARE(version, QString("version 2017.2"));
        QVERIFY(!QApplication::activeModalWidget());

        // A box shown without exec: a double click on the version label accepts it and hides it.
        TAboutForm about;
        about.show();
        QTest::mouseDClick(about.VersionLabel, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void hintsFollowTheSettings()
    {
        TEditorFixture fixture;
        fixture.Start();
        TProgramHint hint;
        QWidget target;
        target.setToolTip("A hint long enough to be wrapped at the hint window's width, "
                          "which is three hundred pixels, plus the border around the text.");
        target.show();

        TInterfaceConfig::Values.HintsShow = true;
        // HintsDuration counts seconds, so 2 gives a HideTimeoutMs of 2000.
        TInterfaceConfig::Values.HintsDuration = 2;
        QHelpEvent shown(QEvent::ToolTip, QPoint(1, 1), target.mapToGlobal(QPoint(1, 1)));
        // sendEvent returns true once the tooltip event has been handled, here by the hint window
        // showing the target's tooltip.
        QVERIFY(QApplication::sendEvent(&target, &shown));
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.text(), target.toolTip());
        QCOMPARE(hint.HideTimeoutMs(), 2000);
        // Long text is wrapped: the width may not exceed MaxWidth plus Border on both sides plus
        // Enlargement.
        QVERIFY(hint.width() <= TProgramHint::MaxWidth + 2 * TProgramHint::Border + TProgramHint::Enlargement);

        QTest::mouseClick(&target, Qt::LeftButton);
        QVERIFY(!hint.isVisible());

        // The setting is read when the event arrives, so turning hints off takes effect without a
        // restart.
        TInterfaceConfig::Values.HintsShow = false;
        QHelpEvent hidden(QEvent::ToolTip, QPoint(1, 1), target.mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(&target, &hidden);
        QVERIFY(!hint.isVisible());
    }

    void editorFontKeepsATypedName()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // Adds another editor for the loop below to check.
        manager->CreateNewEditor();
        QAction* font = manager->MainActions()->Find("EditorFontAction");
        QVERIFY(font->shortcut().isEmpty());
        QVERIFY(manager->FormatMenu->actions().contains(font));

        OnModal([](QWidget* modal) {
            auto* form = qobject_cast<TEditorFontForm*>(modal);
            if (!form)
                return;
            // A family that is not installed is typed into the combo's line edit; it has to be
            // kept as typed, not replaced by an installed font.
            form->FontNameBox->lineEdit()->setText("Nowhere Installed Mono");
            form->FontSizeBox->setValue(14);
            form->accept();
        });
        font->trigger();
        QCOMPARE(TEditorConfig::Values.FontName, QString("Nowhere Installed Mono"));
        QCOMPARE(TEditorConfig::Values.FontSize, 14);
        // The name is also written to the config file under General, FontName.
        TIniFile ini(TEditorConfig::GetConfigPath());
        QCOMPARE(ini.ReadString("General", "FontName", {}), QString("Nowhere Installed Mono"));
        for (TEditorModule* module : manager->EditorModules()) {
            QsciScintilla* editor = module->Editor();
            // An editor with a lexer draws with the lexer's default font and one without with its
            // widget font, so the check reads whichever applies.
            const QFont used = editor->lexer() ? editor->lexer()->defaultFont() : editor->font();
            QCOMPARE(used.family(), QString("Nowhere Installed Mono"));
            QCOMPARE(used.pointSize(), 14);
        }

        // Cancel changes nothing.
        OnModal([](QWidget* modal) {
            if (auto* form = qobject_cast<TEditorFontForm*>(modal))
                form->FontSizeBox->setValue(30);
        });
        font->trigger();
        QCOMPARE(TEditorConfig::Values.FontSize, 14);
    }
};

TOVEL_TEST(THelpCommandsTest)
#include "HelpCommandsTest.moc"
