/*
 * Tests the open-URL path end to end against a local HTTP server. Each test registers canned
 * replies with THttpServer, then drives a TOpenUrlForm or the remote command that shows it. It
 * checks the decoded text, the dialog result, the messages scripted through the fixture and the
 * URL history. The server is started before the editor fixture in init and outlives it in cleanup.
 * The history is cleared after every test because several tests assert on it.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/HistoryConfig.h"
#include "remote/HttpClient.h"
#include "remote/OpenUrlForm.h"
#include "remote/RemoteCommands.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/remote/HttpServer.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TOpenUrlTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TEditorFixture> FFixture;
    std::unique_ptr<THttpServer> FServer;

    TManagerModule* Manager() const { return FFixture->Manager(); }
    TScriptedAnswers& Answers() { return FFixture->Answers(); }

private slots:
    // The server must listen before the fixture starts. If Listen fails, QVERIFY returns here and
    // FFixture stays null, which cleanup guards against.
    void init()
    {
        FServer = std::make_unique<THttpServer>();
        QVERIFY(FServer->Listen());
        FFixture = std::make_unique<TEditorFixture>();
        FFixture->Start();
    }

    void cleanup()
    {
        // Unexpected dialogs are read through the fixture, so this check has to come before
        // FFixture is reset.
        if (FFixture)
            QVERIFY2(Answers().Unexpected().isEmpty(), qPrintable(Answers().Unexpected().join(u'\n')));
        FFixture.reset();
        FServer.reset();
        // Clears the URL history that successful fetches add, so tests that assert an empty
        // history see nothing left by an earlier test.
        THistoryConfig::Clear();
    }

    // Every row expects the same text, so each row checks that a different way of declaring, or
    // not declaring, the encoding still decodes the body to it.
    void bodiesBecomeText_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        const QString cafe = QString::fromUtf8("café");
        QTest::newRow("charset latin-1") << QByteArray("Content-Type: text/html; charset=ISO-8859-1\r\n")
                                         << QByteArray("caf\xE9") << cafe;
        QTest::newRow("charset quoted utf-8") << QByteArray("Content-Type: text/html; charset=\"utf-8\"\r\n")
                                              << QByteArray("caf\xC3\xA9") << cafe;
        QTest::newRow("no charset, utf-8 bytes") << QByteArray("Content-Type: text/plain\r\n")
                                                 << QByteArray("caf\xC3\xA9") << cafe;
        QTest::newRow("no charset, other bytes") << QByteArray("Content-Type: text/plain\r\n")
                                                 << QByteArray("caf\xE9") << cafe;
        QTest::newRow("mark beats charset") << QByteArray("Content-Type: text/plain; charset=ISO-8859-1\r\n")
                                            << QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0", 10) << cafe;
        QTest::newRow("unknown charset") << QByteArray("Content-Type: text/plain; charset=x-nothing\r\n")
                                         << QByteArray("caf\xC3\xA9") << cafe;
    }

    void bodiesBecomeText()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, body);
        // Serve binds the reply to the path that the form then fetches.
        FServer->Serve(QStringLiteral("/page"), THttpServer::Response("200 OK", headers, body));
        TOpenUrlForm form(Manager()->CommandGuard(), Manager()->MainForm());
        form.SetUrl(FServer->Url(QStringLiteral("/page")));
        // The test relies on Go returning only once the fetch has ended, so result and text are
        // checked straight after it.
        form.Go();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QTEST(form.ResponseText(), "text");
    }

    void redirectsAndHeaders()
    {
        FServer->Serve(QStringLiteral("/start"),
                       THttpServer::Response("302 Found", "Location: /final\r\nSet-Cookie: id=42\r\n", ""));
        FServer->Serve(QStringLiteral("/final"), THttpServer::Response("200 OK", "Content-Type: text/plain\r\n", "arrived"));
        THttpClient client;
        // The first reply redirects with a relative Location and sets a cookie. Get follows it and
        // returns the final response, or nothing with ErrorText set.
        const auto response = client.Get(FServer->Url(QStringLiteral("/start")));
        QVERIFY2(response, qPrintable(client.ErrorText()));
        QCOMPARE(response->Body, QByteArray("arrived"));
        QCOMPARE(response->FinalUrl, FServer->Url(QStringLiteral("/final")));
        // Two requests show the redirect was followed once. The second request must carry the
        // cookie from the first reply and the client's fixed headers, which are matched as exact
        // substrings.
        QCOMPARE(FServer->Requests().size(), 2);
        const QByteArray second = FServer->Requests().constLast();
        QVERIFY2(second.contains("User-Agent: Mozilla (compatible;)\r\n"), second.constData());
        QVERIFY2(second.contains("Accept: text/html, */*"), second.constData());
        QVERIFY2(second.contains("Cookie: id=42"), second.constData());
    }

    // Each row gives the path to fetch and a piece the error message must contain: the status
    // line, the unreachable host, or the requested path.
    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("404") << QStringLiteral("/missing") << QStringLiteral("404 Not Found");
        QTest::newRow("refused") << QString() << QStringLiteral("127.0.0.1");
        QTest::newRow("time-out") << QStringLiteral("/stall") << QStringLiteral("/stall");
    }

    void failuresAreReported()
    {
        QFETCH(QString, path);
        QFETCH(QString, reasonPart);
        // This raw reply promises 100000 body bytes but carries 1000, so the time-out row waits on
        // a body that never completes.
        FServer->Serve(QStringLiteral("/stall"),
                       "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(1000, 'x'), true);
        TOpenUrlForm form(Manager()->CommandGuard(), Manager()->MainForm());
        // Port 1 on loopback: nobody listens.
        form.SetUrl(path.isEmpty() ? QStringLiteral("http://127.0.0.1:1/") : FServer->Url(path));
        form.Go();
        // QDialog::Rejected is 0, so a failed fetch neither accepts the dialog nor fills the
        // response text.
        QCOMPARE(form.result(), 0);
        QVERIFY(form.ResponseText().isEmpty());
        // Exactly one error message is expected. Go is enabled again so the user can retry, and a
        // failed address is not added to the history.
        QCOMPARE(Answers().Messages().size(), 1);
        const QString text = Answers().Messages().constFirst().Text;
        QVERIFY2(text.startsWith(QStringLiteral("Sorry, an error occur: \"")), qPrintable(text));
        QVERIFY2(text.contains(reasonPart), qPrintable(text));
        QVERIFY(form.GoButton->isEnabled());
        QVERIFY(THistoryConfig::OpenUrls.isEmpty());
    }

    void cancelEndsADownload()
    {
        FServer->Serve(QStringLiteral("/slow"),
                       "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(1000, 'x'), true);
        TOpenUrlForm form(Manager()->CommandGuard(), Manager()->MainForm());
        form.SetUrl(FServer->Url(QStringLiteral("/slow")));
        // The timer fires while Go is still waiting on the unfinished body. This works only
        // because Go keeps the event loop running during the download.
        QTimer::singleShot(300, form.CancelButton, &QPushButton::click);
        QElapsedTimer clock;
        clock.start();
        form.Go();
        QVERIFY(clock.elapsed() < 4000); // before the read time-out
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(form.ResponseText().isEmpty());
        // A cancel shows no error message.
        QVERIFY(Answers().Messages().isEmpty());
    }

    void commandOpensADocument()
    {
        FServer->Serve(QStringLiteral("/style.css"),
                       THttpServer::Response("200 OK", "Content-Type: text/css\r\n", "body { color: red; }"));
        // The selected address is the preset, and its extension picks the language.
        TEditorModule* current = Manager()->CurrentModule();
        current->Editor()->setText(FServer->Url(QStringLiteral("/style.css")));
        current->Editor()->selectAll();
        QCOMPARE(Manager()->RemoteCommands()->UrlPreset(), FServer->Url(QStringLiteral("/style.css")));
        // Triggering the action opens a modal dialog whose event loop runs this zero-delay timer.
        // The lambda therefore finds the form as the active modal widget and starts the fetch
        // itself.
        QTimer::singleShot(0, this, [] {
            auto* form = qobject_cast<TOpenUrlForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            form->Go();
        });
        Manager()->RemoteCommands()->OpenUrlAction->trigger();
        TEditorModule* module = Manager()->CurrentModule();
        // The download opens a new document rather than reusing the current one. That document has
        // no file path, and its address is stored in the history.
        QVERIFY(module != current);
        QCOMPARE(module->Editor()->text(), QStringLiteral("body { color: red; }"));
        QCOMPARE(TSyntaxModule::HighlighterOf(module->Editor())->LanguageName(), QStringLiteral("CSS"));
        QVERIFY(module->FilePath().isEmpty());
        QCOMPARE(THistoryConfig::OpenUrls, QStringList({FServer->Url(QStringLiteral("/style.css"))}));

        // Typed instead of selected, the same address is HTML.
        TEditorModule* typed = Manager()->RemoteCommands()->OpenUrlText(QStringLiteral("http://"), QStringLiteral("x"));
        QCOMPARE(TSyntaxModule::HighlighterOf(typed->Editor())->LanguageName(), QStringLiteral("HTML"));
    }

    // The preset is selected, so a typed or pasted address replaces it; an
    // address of the history that differs only in case does not take the
    // typed one's place.
    void typedAddressReplacesThePreset()
    {
        FServer->Serve(QStringLiteral("/page"), THttpServer::Response("200 OK", "", "lower"));
        FServer->Serve(QStringLiteral("/PAGE"), THttpServer::Response("200 OK", "", "upper"));
        // The history holds only the upper-case path, and the two paths serve different bodies, so
        // the editor's text shows which address was fetched.
        THistoryConfig::OpenUrls = {FServer->Url(QStringLiteral("/PAGE"))};
        const QString typed = FServer->Url(QStringLiteral("/page"));
        QString selected;
        QTimer::singleShot(0, this, [&] {
            auto* form = qobject_cast<TOpenUrlForm*>(QApplication::activeModalWidget());
            QVERIFY(form);
            QLineEdit* field = form->UrlBox->lineEdit();
            // Read before typing: the preset must be fully selected so the typed keys replace it.
            selected = field->selectedText();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        });
        Manager()->RemoteCommands()->OpenUrlAction->trigger();
        QCOMPARE(selected, QStringLiteral("http://"));
        // "lower" proves the typed address was fetched, not the history entry that differs only in
        // case.
        QCOMPARE(Manager()->CurrentModule()->Editor()->text(), QStringLiteral("lower"));
    }

    void presetAndEmptyAddresses_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("used");
        QTest::newRow("7") << 7 << false;
        QTest::newRow("8") << 8 << true;
        QTest::newRow("254") << 254 << true;
        QTest::newRow("255") << 255 << false;
    }

    void presetAndEmptyAddresses()
    {
        QFETCH(int, length);
        TEditorModule* current = Manager()->CurrentModule();
        current->Editor()->setText(QString(length, u'a'));
        current->Editor()->selectAll();
        QTEST(Manager()->RemoteCommands()->UrlPreset() != QStringLiteral("http://"), "used");

        // "http://" or blanks close the dialog and fetch nothing.
        for (const QString& url : {QStringLiteral("http://"), QStringLiteral("   ")}) {
            TOpenUrlForm form(Manager()->CommandGuard(), Manager()->MainForm());
            form.SetUrl(url);
            form.Go();
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QVERIFY(form.ResponseText().isEmpty());
        }
        // No request at all reached the server for either address.
        QVERIFY(FServer->Requests().isEmpty());
    }

    void doubledSchemeAndHistory()
    {
        FServer->Serve(QStringLiteral("/a"), THttpServer::Response("200 OK", "", "A"));
        TOpenUrlForm form(Manager()->CommandGuard(), Manager()->MainForm());
        // The first seven characters of the server URL, its scheme, are dropped and replaced by a
        // doubled scheme in mixed case. The form must still fetch the page and then report the
        // plain server URL as its address.
        form.SetUrl(QStringLiteral("HTTP://http://") + FServer->Url(QStringLiteral("/a")).mid(7));
        form.Go();
        QCOMPARE(form.ResponseText(), QStringLiteral("A"));
        QCOMPARE(form.Url(), FServer->Url(QStringLiteral("/a")));
        QCOMPARE(THistoryConfig::OpenUrls.size(), 1);

        // A new form reads the one stored URL and offers a button to clear it, worded with the
        // count.
        TOpenUrlForm again(Manager()->CommandGuard(), Manager()->MainForm());
        QVERIFY(!again.HistoryButton->isHidden());
        QCOMPARE(again.HistoryButton->text(), QStringLiteral("Clear one URL now"));
        Answers().Answer(QStringLiteral("Confirm you want delete one URL from the history?"), QMessageBox::Yes);
        again.ClearHistory();
        QVERIFY(THistoryConfig::OpenUrls.isEmpty());
        QCOMPARE(again.Url(), QStringLiteral("http://"));
        QVERIFY(again.HistoryButton->isHidden());

        // With the history off, nothing is added.
        TBehaviourConfig::Values.OpenUrlsHistoryEnable = false;
        TOpenUrlForm off(Manager()->CommandGuard(), Manager()->MainForm());
        off.SetUrl(FServer->Url(QStringLiteral("/a")));
        off.Go();
        // The setting is restored before any check, since a failing QCOMPARE returns at once and
        // would leave the history off for later tests.
        TBehaviourConfig::Values.OpenUrlsHistoryEnable = true;
        QCOMPARE(off.ResponseText(), QStringLiteral("A"));
        QVERIFY(THistoryConfig::OpenUrls.isEmpty());
        // The fetch still succeeds, but the history stays empty and the clear button stays hidden.
        QVERIFY(off.HistoryButton->isHidden());
    }
};

TOVEL_TEST(TOpenUrlTest)
#include "OpenUrlTest.moc"
