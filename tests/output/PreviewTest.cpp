/*
 * Tests the editor's document preview pane: which files it shows, when it refreshes, and how the
 * pane and its splitter respond to tab switches, to the command and to Escape. It also tests what
 * a previewed page can reach. Most tests keep a TFakeBrowsers in scope and read the fake view
 * through Fake, checking the URLs it visited and the HTML it was given. The tests that call
 * AllowWebEngine load real pages and query them with Evaluate. A test that drives the window
 * builds its own TEditorFixture and calls Start before opening files.
 */
#include "app/ActionList.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/BehaviourConfig.h"
#include "config/InterfaceConfig.h"
#include "output/DocumentPreview.h"
#include "output/MarkdownUtils.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/output/FakeBrowserView.h"
#include "tests/output/WebEngineSetup.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QSplitter>
#include <QTcpServer>
#include <QTest>

#include <unistd.h>

namespace {
// The cast is unchecked, so it holds only while the preview browser is a TFakeBrowserView. A null
// browser stays null, which lets tests use QVERIFY(!Fake(...)) to check that no browser exists.
TFakeBrowserView* Fake(const TEditorFixture& fixture)
{
    return static_cast<TFakeBrowserView*>(fixture.Manager()->DocumentPreview()->PreviewBrowser());
}

// What `script` evaluates to in the page.
QString Evaluate(TBrowserView* browser, const QString& script)
{
    // RunScript answers through a callback, so this spins the event loop in 20 ms steps until the
    // answer comes. After 10 seconds with no answer it returns an empty string, and so does a
    // value that does not convert to a string.
    QString result;
    bool done = false;
    browser->RunScript(script, [&](const QVariant& value) {
        result = value.toString();
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QTest::qWait(20);
    return result;
}

bool PaneShown(const TEditorFixture& fixture)
{
    // Checks the panel, not the browser: the switching test shows the browser can remain while the
    // pane is hidden.
    return fixture.Manager()->ManagerForm()->PreviewPanel->isVisible();
}
} // namespace

class TPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    // An empty "shown" means no preview at all. The capitals row expects an upper-case .MD not to
    // be taken as Markdown.
    void whatIsPreviewed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("HTML file") << "page.html" << "file";
        QTest::newRow("Markdown file") << "notes.md" << "markdown";
        QTest::newRow("md in capitals") << "notes.MD" << "";
        QTest::newRow("plain text") << "notes.txt" << "";
    }

    void whatIsPreviewed()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        // Every row writes the same text, so the Markdown row can compare against the template
        // built from exactly these bytes.
        const QString path = fixture.Environment().WriteFile(name, "# Heading\n\n<b>text</b>\n");
        fixture.Open(path);
        QCOMPARE(PaneShown(fixture), !shown.isEmpty());
        // Actions are read after UpdateActions so their state reflects the file just opened.
        fixture.Manager()->MainActions()->UpdateActions();
        QAction* action = fixture.Manager()->DocumentPreview()->EditorPreviewAction;
        QCOMPARE(action->isEnabled(), !shown.isEmpty());
        QCOMPARE(action->isChecked(), !shown.isEmpty());
        if (shown == "file") {
            QCOMPARE(Fake(fixture)->Visited, QList<QUrl>{QUrl::fromLocalFile(path)});
            QCOMPARE(Fake(fixture)->HtmlLoads, 0);
        } else if (shown == "markdown") {
            QVERIFY(Fake(fixture)->Visited.isEmpty());
            QCOMPARE(Fake(fixture)->Html, TMarkdownUtils::GetMarkdownTemplate("# Heading\n\n<b>text</b>\n"));
            // The trailing slash matters for relative links: "img/x.png" against ".../home"
            // resolves to ".../img/x.png", but against ".../home/" it resolves to
            // ".../home/img/x.png".
            QCOMPARE(Fake(fixture)->BaseUrl, QUrl::fromLocalFile(fixture.Environment().Home() + u'/'));
        }
    }

    void theTemplateKeepsThePlaceholderOfTheText()
    {
        // The text must arrive HTML-escaped inside div#content, so & < > become entities. The
        // template's own placeholder must be used up, leaving the text's literal "[CONTENT]" as
        // the only one.
        const QString page = TMarkdownUtils::GetMarkdownTemplate(QStringLiteral("about [CONTENT] & <i>x</i>"));
        QVERIFY(page.startsWith(QStringLiteral("<!doctype html>")));
        QVERIFY(page.contains(QStringLiteral("<div id=\"content\">about [CONTENT] &amp; &lt;i&gt;x&lt;/i&gt;</div>")));
        QCOMPARE(page.count(QStringLiteral("[CONTENT]")), 1);
        // The parser is inside the page, not fetched from anywhere.
        QVERIFY(page.contains(QStringLiteral("marked")));
        QVERIFY(!page.contains(QStringLiteral("<script src")));
    }

    void anUnsavedPageShowsOnceSaved()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        // The untitled text has no file to visit, and the pane stays hidden until the save below
        // gives it one.
        module->SetText(QStringLiteral("<p>new</p>"));
        fixture.Manager()->UpdateEditorPreview();
        QVERIFY(!PaneShown(fixture));
        const QString path = fixture.Environment().Home() + QStringLiteral("/saved.html");
        // Answers the dialog with this title with the path, so the save needs no user.
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {path});
        fixture.Manager()->FileCommands()->SaveAction->trigger();
        QVERIFY(PaneShown(fixture));
        QCOMPARE(Fake(fixture)->Visited, QList<QUrl>{QUrl::fromLocalFile(path)});
    }

    void savingRefreshesThePage()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        const QString path = fixture.Environment().WriteFile("page.html", "<p>one</p>");
        TEditorModule* module = fixture.Open(path);
        module->Editor()->setText(QStringLiteral("<p>two</p>"));
        // Edits show once saved: by the command or by the autosave.
        fixture.Manager()->FileCommands()->SaveAction->trigger();
        // Two visits: one from opening the file and one after the save; setText alone adds none.
        QCOMPARE(Fake(fixture)->Visited.size(), 2);
        module->Editor()->setText(QStringLiteral("<p>three</p>"));
        // Calling the timer's slot directly runs one autosave without waiting for the timer.
        fixture.Manager()->AutosaveTimerTimer();
        QCOMPARE(Fake(fixture)->Visited, QList<QUrl>(3, QUrl::fromLocalFile(path)));
    }

    void switchingTabsHidesAndShowsThePane()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        // The plain file is opened last, so its tab is active and the pane is hidden.
        TEditorModule* markdown = fixture.Open(fixture.Environment().WriteFile("a.md", "first"));
        TEditorModule* plain = fixture.Open(fixture.Environment().WriteFile("b.txt", "plain"));
        QVERIFY(!PaneShown(fixture));
        fixture.Manager()->ActivateEditor(markdown);
        QVERIFY(PaneShown(fixture));
        QVERIFY(Fake(fixture)->Html.contains(QStringLiteral(">first</div>")));
        fixture.Manager()->ActivateEditor(plain);
        QVERIFY(!PaneShown(fixture));
        // The browser stays for the next page; edits show at the next refresh.
        QVERIFY(Fake(fixture));
        // The edit is made while its tab is inactive, so reactivating the tab must render the
        // current text, not the HTML sent earlier.
        markdown->Editor()->setText(QStringLiteral("edited"));
        fixture.Manager()->ActivateEditor(markdown);
        QVERIFY(PaneShown(fixture));
        QVERIFY(Fake(fixture)->Html.contains(QStringLiteral(">edited</div>")));
        QCOMPARE(browsers.Views.size(), 2);
    }

    void draggingTheSplitterSetsTheHeight()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        // A fixed window size leaves the splitter room for a 200-pixel lower pane.
        fixture.Form()->resize(800, 700);
        // Set before opening, so the first showing of the pane takes this height.
        TInterfaceConfig::Values.PreviewHeight = 200;
        TEditorModule* markdown = fixture.Open(fixture.Environment().WriteFile("a.md", "text"));
        QSplitter* splitter = fixture.Manager()->ManagerForm()->PreviewSplitter;
        // The splitter sizes may settle only after events run, so this polls rather than compares
        // once.
        QTRY_COMPARE(splitter->sizes().last(), 200);
        // Handle 1 lies between the splitter's first two widgets. Dragging it 60 pixels up changes
        // the last pane's size, so it can no longer be 200.
        QWidget* handle = splitter->handle(1);
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle - QPoint(0, 60));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(0, 60));
        const int dragged = splitter->sizes().last();
        QVERIFY(dragged != 200);
        QCOMPARE(TInterfaceConfig::Values.PreviewHeight, dragged);

        // The next showing opens at that height.
        TEditorModule* plain = fixture.Open(fixture.Environment().WriteFile("b.txt", "plain"));
        // Collapsing the pane by hand shows that the height comes back from the setting, not from
        // the splitter's own state.
        splitter->setSizes({600, 0});
        fixture.Manager()->ActivateEditor(plain);
        fixture.Manager()->ActivateEditor(markdown);
        QCOMPARE(splitter->sizes().last(), dragged);
    }

    void theCommandSwitchesThePreview()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        TInterfaceConfig::Values.PreviewHeight = 150;
        fixture.Open(fixture.Environment().WriteFile("a.md", "text"));
        QVERIFY(PaneShown(fixture));
        QCOMPARE(fixture.Manager()->ManagerForm()->PreviewSplitter->sizes().last(), 150);
        QAction* action = fixture.Manager()->DocumentPreview()->EditorPreviewAction;
        action->trigger();
        // One trigger flips the saved setting, hides the pane, unchecks the action and drops the
        // browser, as the null from Fake shows.
        QVERIFY(!TBehaviourConfig::Values.EditorPreviewEnable);
        QVERIFY(!PaneShown(fixture));
        QVERIFY(!action->isChecked());
        QVERIFY(!Fake(fixture));
        action->trigger();
        QVERIFY(PaneShown(fixture));
        QVERIFY(action->isChecked());
        // Switching back on makes a fresh view, so two were made in all.
        QCOMPARE(browsers.Views.size(), 2);
    }

    // Releasing Escape in the editor area switches a shown preview off, as
    // the command does; with the pane hidden it leaves the setting alone.
    void escapeSwitchesAShownPreviewOff()
    {
        TFakeBrowsers browsers;
        TEditorFixture fixture;
        fixture.Start();
        // Focus moves only inside the active window.
        QApplication::setActiveWindow(fixture.Form());
        TEditorModule* markdown = fixture.Open(fixture.Environment().WriteFile("a.md", "text"));
        // Focus goes to the plain file's editor, whose tab is active, so the pane is hidden for
        // the first Escape.
        fixture.Open(fixture.Environment().WriteFile("b.txt", "plain"))->Editor()->setFocus();
        // Sends the release to whatever widget has focus, then processes events so its handling
        // has run before the checks.
        const auto releaseEscape = [] {
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Escape);
            QCoreApplication::processEvents();
        };
        // The focused widget must lie inside the manager's form, the area where Escape is handled.
        QVERIFY(fixture.Manager()->ManagerForm()->isAncestorOf(QApplication::focusWidget()));
        releaseEscape();
        QVERIFY(TBehaviourConfig::Values.EditorPreviewEnable);

        fixture.Manager()->ActivateEditor(markdown);
        QVERIFY(PaneShown(fixture));
        releaseEscape();
        QVERIFY(!PaneShown(fixture));
        QVERIFY(!TBehaviourConfig::Values.EditorPreviewEnable);
        QVERIFY(!fixture.Manager()->DocumentPreview()->EditorPreviewAction->isChecked());
        QVERIFY(!Fake(fixture));
        // Once off, Escape does not switch it on again.
        releaseEscape();
        QVERIFY(!PaneShown(fixture));
        QVERIFY(!TBehaviourConfig::Values.EditorPreviewEnable);
    }

    // As root the engine needs to be told to run without its sandbox; the
    // program tells it, or a page would end the program. In a process of its
    // own, without the flags the other tests give the engine.
    void aPageShowsWhenRunningAsRoot()
    {
        // TOVEL_ALONE marks the child run. As root, the parent reruns this binary for this one
        // test with the variable set and QTWEBENGINE_CHROMIUM_FLAGS removed, so the engine starts
        // as the program alone configures it. The child's output is forwarded, and it must end
        // within 60 seconds with a normal exit and code 0.
        if (qEnvironmentVariableIsEmpty("TOVEL_ALONE")) {
            if (geteuid() != 0)
                QSKIP("only a run as root needs it");
            QProcess alone;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("TOVEL_ALONE"), QStringLiteral("1"));
            environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
            alone.setProcessEnvironment(environment);
            alone.setProcessChannelMode(QProcess::ForwardedChannels);
            alone.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("TPreviewTest"), QStringLiteral("aPageShowsWhenRunningAsRoot")});
            QVERIFY(alone.waitForFinished(60000));
            QCOMPARE(alone.exitStatus(), QProcess::NormalExit);
            QCOMPARE(alone.exitCode(), 0);
            return;
        }
        TEditorFixture fixture;
        fixture.Start();
        fixture.Open(fixture.Environment().WriteFile("page.html", "<h1>shown</h1>"));
        TBrowserView* browser = fixture.Manager()->DocumentPreview()->PreviewBrowser();
        QVERIFY(browser);
        bool loaded = false;
        // loaded holds the result of the latest finished load, so it stays false until a load
        // succeeds.
        browser->LoadFinished = [&loaded](bool ok) { loaded = ok; };
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 30000);
        // A load of the empty page before it may be the one that finished.
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(browser, QStringLiteral("document.querySelector('h1') ? "
                                                                   "document.querySelector('h1').textContent : ''")),
                                  QStringLiteral("shown"), 30000);
    }

    void markdownRendersWithItsImages()
    {
        AllowWebEngine();
        TEditorFixture fixture;
        fixture.Start();
        const QString home = fixture.Environment().Home();
        QDir(home).mkpath(QStringLiteral("docs/img"));
        // A broken image reports a natural size of 0x0, so "3x2" can come only from this file
        // having been read.
        QImage dot(3, 2, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(dot.save(home + QStringLiteral("/docs/img/dot.png")));
        // The Markdown lives in docs/ and names img/dot.png, so the image shows only if relative
        // paths resolve against the file's own folder.
        fixture.Open(fixture.Environment().WriteFile("docs/read.md", "# Title *here*\n\n![dot](img/dot.png)\n"));
        TBrowserView* browser = fixture.Manager()->DocumentPreview()->PreviewBrowser();
        QVERIFY(browser);
        bool loaded = false;
        browser->LoadFinished = [&loaded](bool ok) { loaded = ok; };
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 30000);
        QString result;
        const QString script = QStringLiteral(
            "var h = document.querySelector('#content h1');"
            "var img = document.querySelector('#content img');"
            "(h ? h.innerHTML : 'no h1') + '|' + (img ? img.naturalWidth + 'x' + img.naturalHeight : 'no img')");
        // The image may arrive after the page.
        QTRY_VERIFY_WITH_TIMEOUT((result = Evaluate(browser, script)).endsWith(QStringLiteral("3x2")), 20000);
        QCOMPARE(result, QStringLiteral("Title <em>here</em>|3x2"));
    }

    // Code shows the characters written; HTML in the text still renders.
    void markdownCodeKeepsItsCharacters()
    {
        AllowWebEngine();
        TEditorFixture fixture;
        fixture.Start();
        // Inline code with < > and &&, a fenced block holding a literal "&lt;", and a paragraph
        // mixing raw HTML, an entity and a bare "<".
        fixture.Open(fixture.Environment().WriteFile(
            "code.md", "Inline `x<y && a>b` here.\n\n```\nif (a < b && c > d) { s = \"&lt;\"; }\n```\n\n"
                       "<b>bold</b> &amp; 1 < 2\n"));
        TBrowserView* browser = fixture.Manager()->DocumentPreview()->PreviewBrowser();
        QVERIFY(browser);
        bool loaded = false;
        browser->LoadFinished = [&loaded](bool ok) { loaded = ok; };
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 30000);
        // Joins with "|" the number of code elements, both code texts, the bold text and the
        // second paragraph's text. The fenced code keeps its closing newline and "&lt;" as four
        // characters, while the paragraph's "&amp;" becomes "&".
        const QString script = QStringLiteral(
            "var c = document.querySelectorAll('#content code');"
            "var b = document.querySelector('#content b');"
            "[c.length, c[0] && c[0].textContent, c[1] && c[1].textContent, b && b.textContent,"
            " document.querySelectorAll('#content p')[1].textContent].join('|')");
        QCOMPARE(Evaluate(browser, script),
                 QStringLiteral("2|x<y && a>b|if (a < b && c > d) { s = \"&lt;\"; }\n|bold|bold & 1 < 2"));
    }

    // A previewed document shows its own style sheet, but its scripts and
    // frames reach no other file and nothing on the network.
    void aHostileDocumentReadsNothingOutsideItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("HTML file") << "docs/page.html";
        QTest::newRow("Markdown file") << "docs/notes.md";
    }

    void aHostileDocumentReadsNothingOutsideItsFolder()
    {
        QFETCH(QString, name);
        AllowWebEngine();
        // Any connection to this local server means the page reached the network; each one is
        // counted and closed.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                socket->close();
            }
        });
        TEditorFixture fixture;
        fixture.Start();
        TTestEnvironment& environment = fixture.Environment();
        // secret.txt and outside.html lie in the home folder, outside the document's docs folder.
        // outside.html posts a message to its parent if it ever runs.
        const QString secret = environment.WriteFile(QStringLiteral("secret.txt"), "SECRET-OUTSIDE");
        const QString outside = environment.WriteFile(
            QStringLiteral("outside.html"), "<script>parent.postMessage('outside page ran', '*')</script>");
        // This style sheet sits beside the document and must apply; its colour is the check that
        // the page can still load files from its own folder.
        environment.WriteFile(QStringLiteral("docs/style.css"), "#mark { color: rgb(1, 2, 3); }");
        const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
        // The arguments fill %1 with outside.html's URL, %2 with the server's address and %3 with
        // the secret's URL. So the first frame targets the outside page, the second a system file,
        // and the image plus one request the server.
        const QString page =
            QStringLiteral(
                "<link rel=\"stylesheet\" href=\"style.css\"><p id=\"mark\">mark</p>\n"
                "<iframe src=\"%1\"></iframe><iframe src=\"file:///etc/hostname\"></iframe>\n"
                "<img src=\"%2img.png\">\n"
                // A script of the page, even where the Markdown parser hands on only HTML.
                "<img src=\"missing.png\" onerror=\"window.found = []; "
                "addEventListener('message', function (e) { found.push(e.data); }); "
                "['%3', 'file:///etc/passwd', '%2data'].forEach(function (url) { "
                "try { var x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); "
                "if (x.responseText) found.push(x.responseText); } catch (e) {} "
                "fetch(url).then(function (r) { return r.text(); }).then(function (t) { found.push(t); }, "
                "function () {}); });\">\n")
                .arg(QUrl::fromLocalFile(outside).toString(), remote, QUrl::fromLocalFile(secret).toString());
        // The same page is written under the row's name, so the HTML file and the Markdown file
        // face identical probes.
        fixture.Open(environment.WriteFile(name, page.toUtf8()));
        TBrowserView* browser = fixture.Manager()->DocumentPreview()->PreviewBrowser();
        QVERIFY(browser);
        bool loaded = false;
        browser->LoadFinished = [&loaded](bool ok) { loaded = ok; };
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 30000);
        // Polls for the style sheet's colour, which shows the page has loaded and the broken
        // image's handler has had its chance to run.
        QTRY_COMPARE_WITH_TIMEOUT(
            Evaluate(browser, QStringLiteral("getComputedStyle(document.getElementById('mark')).color")),
            QStringLiteral("rgb(1, 2, 3)"), 10000);
        // Time for the frames, requests and messages to arrive if they could.
        QTest::qWait(1500);
        // "[]" rather than an empty answer shows the handler ran and created window.found, so its
        // emptiness means no probe succeeded.
        QCOMPARE(Evaluate(browser, QStringLiteral("JSON.stringify(window.found)")), QStringLiteral("[]"));
        QCOMPARE(connections, 0);

        // Not the program's menu either.
        QSignalSpy programMenu(fixture.Manager()->ManagerForm(), &QWidget::customContextMenuRequested);
        // Follows first children down to the deepest widget, the one that takes input. A context
        // menu event sent there must not become a menu request on the program's form.
        QWidget* inner = browser;
        while (QWidget* child = inner->findChild<QWidget*>())
            inner = child;
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), inner->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(inner, &click);
        QCOMPARE(programMenu.count(), 0);
    }
};

TOVEL_TEST(TPreviewTest)
#include "PreviewTest.moc"
