/*
 * Tests language help: expanding a help URL template with the query, the per-language address
 * lists in TLangHelpConfig, and the help command that opens one browser tab per address. Most
 * tests set a list with UpdateLangUrls, open a PHP page with OpenPhp so the caret sits in a word,
 * call UpdateActions and trigger help. They then check tab captions and what each fake view
 * visited. TFakeBrowsers must exist before help runs so the views are fakes. One test uses the
 * real web engine against a local server, and the last one reruns itself in a child process to
 * inspect the mapped libraries.
 */
#include "app/ActionList.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/ManagerModule.h"
#include "config/LangHelpConfig.h"
#include "output/LangHelpBrowserForm.h"
#include "output/LangHelpCommands.h"
#include "output/LangHelpManagerModule.h"
#include "output/LangHelpModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/output/FakeBrowserView.h"
#include "tests/output/WebEngineSetup.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

namespace {
// The character that separates addresses in a language's list.
const QString Pilcrow = QString(TLangHelpConfig::Separator);

// The user tab captions, from left to right.
QStringList TabCaptions(const TEditorFixture& fixture)
{
    QStringList captions;
    const TPageControl* tabs = fixture.Manager()->ManagerForm()->UserTabs;
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    return captions;
}

// A PHP document with the caret in "strlen".
TEditorModule* OpenPhp(TEditorFixture& fixture)
{
    TEditorModule* module =
        fixture.Open(fixture.Environment().WriteFile(QStringLiteral("page.php"), "<?php echo   strlen($a); ?>\n"));
    // In "<?php echo   strlen($a); ?>", "strlen" covers columns 13 to 18, so column 15 is inside
    // it.
    module->Editor()->setCursorPosition(0, 15);
    return module;
}
} // namespace

class TLangHelpTest : public QObject
{
    Q_OBJECT

private slots:
    // [Query] is matched in any letter case and replaced at every occurrence. A template without
    // it is used as is. The query is percent-encoded: & as %26, a space as %20, # as %23, + as
    // %2B, / as %2F and é as %C3%A9.
    void theQueryIsEncodedIntoTheUrl_data()
    {
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("url");
        QTest::newRow("token") << "https://h/?q=[Query]&lang=php" << "strlen" << "https://h/?q=strlen&lang=php";
        QTest::newRow("any letter case, twice") << "https://h/[QUERY]?q=[query]" << "x" << "https://h/x?q=x";
        QTest::newRow("no token") << "https://h/manual" << "strlen" << "https://h/manual";
        QTest::newRow("empty query") << "https://h/?q=[Query]" << "" << "https://h/?q=";
        QTest::newRow("unsafe characters") << "https://h/?q=[Query]&lang=en" << "a&b #c+d/é"
                                           << "https://h/?q=a%26b%20%23c%2Bd%2F%C3%A9&lang=en";
    }

    void theQueryIsEncodedIntoTheUrl()
    {
        QFETCH(QString, urlTemplate);
        QFETCH(QString, query);
        QFETCH(QString, url);
        const QUrl expanded = TLangHelpManagerModule::ExpandHelpUrl(urlTemplate, query);
        QCOMPARE(expanded.toString(QUrl::FullyEncoded), url);
        // Where the token is the whole q value, decoding q must give back the query exactly.
        if (urlTemplate.contains(QStringLiteral("q=[Query]")))
            QCOMPARE(QUrlQuery(expanded).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), query);
    }

    // Captions are numbered by position whenever the list splits into more than one entry, even
    // blank ones. Blank entries open no tab but keep their number, hence (1) and (3). A trailing
    // separator still makes the single tab numbered.
    void oneTabPerAddress_data()
    {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("one") << "https://a/[Query]" << QStringList{"Help for PHP"} << QStringList{"https://a/strlen"};
        QTest::newRow("two") << "https://a/[Query]" + Pilcrow + "https://b/?q=[Query]"
                             << QStringList{"Help for PHP (1)", "Help for PHP (2)"}
                             << QStringList{"https://a/strlen", "https://b/?q=strlen"};
        QTest::newRow("blank middle") << "https://a/" + Pilcrow + "  " + Pilcrow + "https://c/"
                                      << QStringList{"Help for PHP (1)", "Help for PHP (3)"}
                                      << QStringList{"https://a/", "https://c/"};
        QTest::newRow("trailing separator") << "https://a/" + Pilcrow << QStringList{"Help for PHP (1)"}
                                            << QStringList{"https://a/"};
    }

    void oneTabPerAddress()
    {
        QFETCH(QString, urls);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, visited);
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), urls));
        OpenPhp(fixture);
        fixture.Manager()->MainActions()->UpdateActions();
        QAction* help = fixture.Manager()->LangHelpCommands()->LangHelpAction;
        QVERIFY(help->isEnabled());
        help->trigger();
        QCOMPARE(TabCaptions(fixture), captions);
        QStringList seen;
        // Views are listed in the order they were created; the first URL each one visited is
        // taken.
        for (const auto& view : std::as_const(browsers.Views))
            seen.append(view->Visited.first().toString());
        QCOMPARE(seen, visited);
        QVERIFY(fixture.Manager()->ManagerForm()->UserTabs->isVisible());

        // Each use opens a new set.
        help->trigger();
        // A second trigger adds a fresh set of tabs rather than reusing the open ones.
        QCOMPARE(TabCaptions(fixture), captions + captions);
    }

    void helpNeedsAnAddress_data()
    {
        QTest::addColumn<QString>("urls");
        QTest::addColumn<bool>("enabled");
        // A null string leaves PHP at its default list, which has an address.
        QTest::newRow("default") << QString() << true;
        QTest::newRow("blank") << "  " << false;
    }

    void helpNeedsAnAddress()
    {
        QFETCH(QString, urls);
        QFETCH(bool, enabled);
        TEditorFixture fixture;
        fixture.Start();
        // Only a non-null row writes a list.
        if (!urls.isNull())
            QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), urls));
        OpenPhp(fixture);
        fixture.Manager()->MainActions()->UpdateActions();
        QCOMPARE(fixture.Manager()->LangHelpCommands()->LangHelpAction->isEnabled(), enabled);
    }

    void changedAddressesTakeEffect()
    {
        TEditorFixture fixture;
        fixture.Start();
        OpenPhp(fixture);
        QAction* help = fixture.Manager()->LangHelpCommands()->LangHelpAction;
        fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(help->isEnabled());
        // An empty list disables help after the next UpdateActions; a new address enables it
        // again.
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), QString()));
        fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(!help->isEnabled());
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), QStringLiteral("https://a/")));
        fixture.Manager()->MainActions()->UpdateActions();
        QVERIFY(help->isEnabled());
    }

    // In the PHP line, columns 6 to 19 select "echo   strlen". Column 12 has spaces on both sides,
    // so the query is empty.
    void theQueryIsTheSelectionOrTheWord_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("query");
        QTest::newRow("word at the caret") << 15 << 15 << "strlen";
        QTest::newRow("selection") << 6 << 19 << "echo   strlen";
        QTest::newRow("caret between blanks") << 12 << 12 << "";
    }

    void theQueryIsTheSelectionOrTheWord()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, query);
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), QStringLiteral("https://a/?q=[Query]")));
        TEditorModule* module = OpenPhp(fixture);
        if (from == to)
            module->Editor()->setCursorPosition(0, from);
        else
            module->Editor()->setSelection(0, from, 0, to);
        // ShowLanguageHelp returns true when help opened.
        QVERIFY(fixture.Manager()->LangHelpCommands()->ShowLanguageHelp());
        QCOMPARE(QUrlQuery(browsers.Views.first()->Visited.first()).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
                 query);
    }

    // Two addresses make two help modules, one per tab.
    void closingTabsFreesTheirModules()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), "https://a/" + Pilcrow + "https://b/"));
        OpenPhp(fixture);
        TLangHelpCommands* commands = fixture.Manager()->LangHelpCommands();
        commands->ShowLanguageHelp();
        TLangHelpManagerModule* manager = commands->LangHelpManager();
        QCOMPARE(manager->LangHelpModules().size(), 2);

        // The active tab is the last one opened.
        fixture.Manager()->MainActions()->UpdateActions();
        // Closing the current tab removes the b tab, leaving only the module for a.
        fixture.Manager()->FileCommands()->CloseCurrentTabAction->trigger();
        QCOMPARE(manager->LangHelpModules().size(), 1);
        QCOMPARE(manager->LangHelpModules().first()->HelpUrl(), QUrl(QStringLiteral("https://a/")));
        fixture.Manager()->FileCommands()->CloseAllTabsAction->trigger();
        QVERIFY(manager->LangHelpModules().isEmpty());
        // Once no tabs remain, the tab strip is hidden.
        QVERIFY(fixture.Manager()->ManagerForm()->UserTabs->isHidden());
    }

    // The fake view records back and forward as marker URLs. Home must navigate to the first
    // expanded address again, not step through history.
    void homeGoesBackToTheFirstAddress()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), QStringLiteral("https://a/[Query]")));
        OpenPhp(fixture);
        fixture.Manager()->LangHelpCommands()->ShowLanguageHelp();
        TLangHelpBrowserForm* form = fixture.Manager()->LangHelpCommands()->LangHelpManager()->LangHelpModules().first()->BrowserForm();
        form->BackAction->trigger();
        form->NextAction->trigger();
        form->HomeAction->trigger();
        QCOMPARE(browsers.Views.first()->Visited,
                 QList<QUrl>({QUrl("https://a/strlen"), QUrl("back:"), QUrl("forward:"), QUrl("https://a/strlen")}));
    }

    void defaultsOverwriteOnlyTheListedLanguages()
    {
        TTestEnvironment environment;
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"), QStringLiteral("https://mine/[Query]")));
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("My Language"), QStringLiteral("https://kept/")));
        // SetDefaultUrls rewrites only the languages in its own list, so the custom language keeps
        // its address.
        QVERIFY(TLangHelpConfig::SetDefaultUrls());
        QCOMPARE(TLangHelpConfig::GetLangUrls(QStringLiteral("My Language")), QStringLiteral("https://kept/"));
        QCOMPARE(TLangHelpConfig::DefaultLanguages().size(), 56);
        // The language's name is part of the query, even where it holds "#" or "/".
        for (const QString& language : {QStringLiteral("PHP"), QStringLiteral("C#"), QStringLiteral("C/C++")}) {
            const QUrl url = TLangHelpManagerModule::ExpandHelpUrl(TLangHelpConfig::GetLangUrls(language), "x y");
            QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), "x y " + language);
        }
        // Plain Text's default adds no language name.
        const QUrl plain = TLangHelpManagerModule::ExpandHelpUrl(TLangHelpConfig::GetLangUrls("Plain Text"), "x");
        QCOMPARE(QUrlQuery(plain).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("x"));
    }

    void theSiteReceivesTheQueryIntact()
    {
        // Uses the real web engine, so the request reaches an actual socket.
        AllowWebEngine();
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray request;
        // Collects the request until the blank line that ends the headers. It then answers with a
        // 13-byte page and closes.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&request, socket] {
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 13\r\n"
                              "Connection: close\r\n\r\n<p>found</p>\n");
                socket->disconnectFromHost();
            });
        });
        TEditorFixture fixture;
        fixture.Start();
        QVERIFY(TLangHelpConfig::UpdateLangUrls(QStringLiteral("PHP"),
                                                QStringLiteral("http://127.0.0.1:%1/search?q=[Query]").arg(server.serverPort())));
        TEditorModule* module = fixture.Open(
            fixture.Environment().WriteFile(QStringLiteral("query.php"), "<?php $s = 'a&b #c é'; ?>\n"));
        // In "<?php $s = 'a&b #c é'; ?>", columns 12 to 20 span the quoted text.
        module->Editor()->setSelection(0, 12, 0, 20);
        QCOMPARE(module->Editor()->selectedText(), QStringLiteral("a&b #c é"));
        QVERIFY(fixture.Manager()->LangHelpCommands()->ShowLanguageHelp());
        // Allows up to 30 seconds for the engine to send its request.
        QTRY_VERIFY_WITH_TIMEOUT(request.contains("\r\n\r\n"), 30000);
        // The request line must carry & as %26, the space as %20, # as %23 and é as %C3%A9.
        QVERIFY2(request.startsWith("GET /search?q=a%26b%20%23c%20%C3%A9 HTTP/1.1\r\n"), request.constData());
    }

    // A run that shows no page never loads the web engine. In a process of
    // its own, as this suite's other tests load it.
    void aStartLoadsNoWebEngine()
    {
        // Without TOVEL_ALONE, the test reruns only itself in a child process with the variable
        // set. It forwards the child's output and expects exit code 0 within 60 seconds.
        if (qEnvironmentVariableIsEmpty("TOVEL_ALONE")) {
            QProcess alone;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("TOVEL_ALONE"), QStringLiteral("1"));
            alone.setProcessEnvironment(environment);
            alone.setProcessChannelMode(QProcess::ForwardedChannels);
            alone.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("TLangHelpTest"), QStringLiteral("aStartLoadsNoWebEngine")});
            QVERIFY(alone.waitForFinished(60000));
            QCOMPARE(alone.exitCode(), 0);
            return;
        }
        TEditorFixture fixture;
        fixture.Start();
        OpenPhp(fixture);
        fixture.Manager()->MainActions()->UpdateActions();
        // /proc/self/maps lists the files mapped into this process.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        // Finding the widgets library shows the check can see Qt libraries at all, so the
        // WebEngine miss is meaningful.
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("WebEngine"));
    }
};

TOVEL_TEST(TLangHelpTest)
#include "LangHelpTest.moc"
