/*
 * Tests the plug-in about dialog against a test plug-in installed as "p", which the host gives ID
 * 1. TAboutFixture installs it, optionally activates it and starts the editor. For an active
 * plug-in it also opens a TTestPlugin, whose SetAnswers sets the plug-in's replies and whose Log
 * lists the callbacks it got. Some tests fill a form directly with SetPluginID; the rest run the
 * modal Execute and act on the shown dialog through WhenShown, armed before Execute.
 */
#include "app/ManagerModule.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginAboutForm.h"
#include "plugins/PluginCommands.h"
#include "plugins/PluginsModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/plugins/PluginFiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace {
// Plug-in 1 is the test plug-in, active or not; its information file names
// no web address when `withWebsite` is false.
struct TAboutFixture
{
    // Files and activation are in place before Start so the host finds the plug-in at startup;
    // Plugin is opened only afterwards and only when active, and stays null otherwise.
    explicit TAboutFixture(bool active, bool withWebsite = true)
    {
        QByteArray information = TPluginFiles::Information("Probe");
        // A URL of only blanks counts as none: inactivePluginShowsItsInformationFile expects the
        // website label hidden.
        if (!withWebsite)
            information.replace("AuthorURL=https://example.org/Probe", "AuthorURL=  ");
        Library = TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), information);
        TPluginsConfig::ActivatePlugin("p", active);
        Fixture.Start();
        if (active)
            Plugin = std::make_unique<TTestPlugin>(Library);
    }

    TPluginsModule* Plugins() const { return Fixture.Manager()->PluginCommands()->PluginsModule(); }

    TEditorFixture Fixture;
    QString Library;
    std::unique_ptr<TTestPlugin> Plugin;
};

// Does `action` with the dialog once it shows; a dialog the action left open
// is closed, so the test fails instead of waiting, and `*leftOpen` says so.
void WhenShown(std::function<void(TPluginAboutForm*)> action, bool* leftOpen)
{
    *leftOpen = true;
    // A zero timer fires once Execute's modal loop runs, so the active modal widget is the form;
    // without an about form the action is skipped and *leftOpen stays true.
    QTimer::singleShot(0, [action, leftOpen] {
        auto* form = qobject_cast<TPluginAboutForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        action(form);
        *leftOpen = form->isVisible();
        // Closing a dialog the action left open lets Execute return.
        if (*leftOpen)
            form->reject();
    });
}
} // namespace

class TPluginAboutFormTest : public QObject
{
    Q_OBJECT

public slots:
    // Registered by name as the https and mailto handler, so clicked links land here instead of on
    // the desktop.
    void OpenUrl(const QUrl& url) { FOpened.append(url.toString()); }

private slots:
    void showsThePluginsData_data()
    {
        QTest::addColumn<QString>("hasOptions");
        QTest::addColumn<bool>("optionsShown");
        // The Options button shows only for the exact answer "True"; a trailing blank, lower case
        // or an empty answer hide it.
        QTest::newRow("options") << "True" << true;
        QTest::newRow("trailing blank") << "True " << false;
        QTest::newRow("lower case") << "true" << false;
        QTest::newRow("none") << "" << false;
    }

    void showsThePluginsData()
    {
        QFETCH(QString, hasOptions);
        QFETCH(bool, optionsShown);
        TAboutFixture about(true);
        // The first answer governs the Options button, the second becomes the description; utf16
        // is reinterpreted as char16_t for the plug-in's string type.
        about.Plugin->SetAnswers(reinterpret_cast<const char16_t*>(hasOptions.utf16()), u"Plug-in's own words");
        TPluginAboutForm form(about.Plugins());
        QVERIFY(form.SetPluginID(1));
        QCOMPARE(form.PluginNameLabel->text(), QStringLiteral("Probe"));
        QCOMPARE(form.AuthorName->text(), QStringLiteral("Ann Author"));
        QCOMPARE(form.PluginDescriptionLabel->text(), QStringLiteral("Plug-in's own words"));
        QCOMPARE(form.WebsiteLabel->text(), QStringLiteral("https://example.org/Probe"));
        QCOMPARE(form.EmailLabel->text(), QStringLiteral("ann@example.org"));
        QVERIFY(!form.WebsiteLabel->isHidden());
        QVERIFY(!form.EmailLabel->isHidden());
        QCOMPARE(!form.OptionsButton->isHidden(), optionsShown);
        QCOMPARE(form.windowTitle(), QStringLiteral("Tovel Editor - Plugin about"));
    }

    void inactivePluginShowsItsInformationFile()
    {
        TAboutFixture about(false, false);
        TPluginAboutForm form(about.Plugins());
        QVERIFY(form.SetPluginID(1));
        // For an inactive plug-in the description is the information file's.
        QCOMPARE(form.PluginDescriptionLabel->text(), QStringLiteral("Does Probe things."));
        QVERIFY(form.OptionsButton->isHidden());
        QVERIFY(form.WebsiteLabel->isHidden());
        QVERIFY(!form.EmailLabel->isHidden());
    }

    void optionsAskedForAfterwards_data()
    {
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("log");
        // The log is cleared after SetAnswers, so it holds only what Execute caused; pressing
        // Options adds two entries to the two a plain close records.
        QTest::newRow("options") << true << "10002;10004;10002;10003;";
        QTest::newRow("close") << false << "10002;10004;";
    }

    void optionsAskedForAfterwards()
    {
        QFETCH(bool, options);
        QFETCH(QString, log);
        TAboutFixture about(true);
        about.Plugin->SetAnswers(u"True", u"d");
        about.Plugin->ClearLog();
        bool leftOpen = false;
        WhenShown([options](TPluginAboutForm* form) { (options ? form->OptionsButton : form->CloseButton)->click(); },
                  &leftOpen);
        TPluginAboutForm::Execute(about.Plugins(), 1);
        QVERIFY(!leftOpen);
        QCOMPARE(about.Plugin->Log(), log);
    }

    void unknownPluginIsAnError()
    {
        TAboutFixture about(false);
        TPluginAboutForm::Execute(about.Plugins(), 7);
        // No plug-in has ID 7; Answers lists the messages the fixture was asked to show.
        QCOMPARE(about.Fixture.Answers().Asked(), QStringList{"A plugin ID must be specified"});
    }

    void linksOpenAndClose_data()
    {
        QTest::addColumn<bool>("website");
        QTest::addColumn<QString>("url");
        QTest::newRow("website") << true << "https://example.org/Probe";
        QTest::newRow("e-mail") << false << "mailto:ann@example.org";
    }

    void linksOpenAndClose()
    {
        QFETCH(bool, website);
        QFETCH(QString, url);
        TAboutFixture about(true);
        FOpened.clear();
        // Both handlers are removed after Execute; one click must open just the clicked link, the
        // e-mail one with mailto: in front, and close the dialog.
        QDesktopServices::setUrlHandler("https", this, "OpenUrl");
        QDesktopServices::setUrlHandler("mailto", this, "OpenUrl");
        bool leftOpen = false;
        WhenShown([website](TPluginAboutForm* form) {
            QTest::mouseClick(website ? form->WebsiteLabel : form->EmailLabel, Qt::LeftButton);
        }, &leftOpen);
        TPluginAboutForm::Execute(about.Plugins(), 1);
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(FOpened, QStringList{url});
        QVERIFY(!leftOpen);
    }

    void doubleClickCloses()
    {
        TAboutFixture about(true);
        about.Plugin->SetAnswers(u"True", u"d");
        about.Plugin->ClearLog();
        bool leftOpen = false;
        WhenShown([](TPluginAboutForm* form) { QTest::mouseDClick(form->PluginDescriptionLabel, Qt::LeftButton); },
                  &leftOpen);
        TPluginAboutForm::Execute(about.Plugins(), 1);
        QVERIFY(!leftOpen);
        // The double click closes the dialog without logging 10003, which only the Options path
        // records.
        QVERIFY(!about.Plugin->Log().contains("10003"));
    }

private:
    // URLs received by OpenUrl, cleared at the start of linksOpenAndClose.
    QStringList FOpened;
};

TOVEL_TEST(TPluginAboutFormTest)
#include "PluginAboutFormTest.moc"
