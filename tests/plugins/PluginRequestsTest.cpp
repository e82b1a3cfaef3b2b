/*
 * Drives requests from a real plug-in library back into the host and checks both the answers and
 * the editor's state afterwards. Each test builds a TPluginEditor, which installs and activates
 * the test plug-in as "p", starts the editor fixture, and only then wraps the library in a
 * TTestPlugin whose Ask and AskRaw send a request under the plug-in's identifier. SetMarkedText
 * and MarkedText convert between strings marked with "|" for the caret and "[" for the anchor and
 * Scintilla's UTF-8 byte positions. This lets the document rows state the caret and selection
 * before and after each request.
 */
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/GeneralConfig.h"
#include "config/PluginsConfig.h"
#include "plugins/PluginCommands.h"
#include "plugins/PluginsModule.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"
#include "tests/plugins/PluginFiles.h"
#include "ui/I18nModule.h"

#include <Qsci/qsciscintilla.h>
#include <QTest>

#include <memory>
#include <thread>

namespace {
// An editor with the test plug-in loaded, sending requests through it.
struct TPluginEditor
{
    // The order matters: the plug-in is installed and active before the fixture starts, and the
    // TTestPlugin is made afterwards, so it reaches the library the host has already registered
    // and asks under the identifier the host gave it.
    TPluginEditor()
    {
        const QString library =
            TPluginFiles::Install("p", TPluginFiles::TestPluginLibrary(), TPluginFiles::Information("Probe"));
        TPluginsConfig::ActivatePlugin("p", true);
        Fixture.Start();
        Plugin = std::make_unique<TTestPlugin>(library);
    }

    // Reads the manager's current module on every call, so it cannot be used once that module is
    // removed, as noDocumentAnswersEmpty does.
    QsciScintilla* Editor() const { return Fixture.Manager()->CurrentModule()->Editor(); }

    TEditorFixture Fixture;
    // Declared after Fixture, so it is destroyed before Fixture.
    std::unique_ptr<TTestPlugin> Plugin;
};

// "ab|c" puts the caret at "|"; "a[bc|" selects "bc" from the anchor "[".
void SetMarkedText(QsciScintilla* editor, QString text)
{
    // "[" is found and removed first, so caretAt counts positions in a text without "[", while
    // anchorAt still counts a "|" that stands before it.
    const qsizetype anchorAt = text.indexOf(u'[');
    text.remove(u'[');
    const qsizetype caretAt = text.indexOf(u'|');
    text.remove(u'|');
    editor->setText(text);
    // Scintilla positions are UTF-8 byte offsets: in "añ|b" the caret index 2 becomes byte 3,
    // because ñ takes two bytes.
    const auto bytes = [&](qsizetype at) { return long(text.left(at).toUtf8().size()); };
    const long caret = caretAt < 0 ? 0 : bytes(caretAt);
    // For "a|bc[d", anchorAt is 4 and caretAt is 1; the "|" before "[" is gone, so index 3 is
    // used, and "abc" gives byte 3.
    const long anchor = anchorAt < 0 ? caret : bytes(anchorAt < caretAt ? anchorAt : anchorAt - 1);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, anchor, caret);
}

QString MarkedText(QsciScintilla* editor)
{
    // Working on the UTF-8 bytes lets the caret and anchor, which are byte offsets, index the text
    // directly.
    const QByteArray text = editor->text().toUtf8();
    const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long anchor = editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    QByteArray marked = text;
    if (anchor == caret)
        return QString::fromUtf8(marked.insert(caret, '|'));
    // The mark at the larger offset goes in first, so the smaller offset still points at the same
    // byte. For "a[ñ€|b", anchor 1 and caret 6 put "|" at 6 and then "[" at 1.
    marked.insert(std::max(anchor, caret), anchor > caret ? '[' : '|');
    marked.insert(std::min(anchor, caret), anchor > caret ? '|' : '[');
    return QString::fromUtf8(marked);
}
} // namespace

// What a plug-in can ask of the host, through a real plug-in library.
class TPluginRequestsTest : public QObject
{
    Q_OBJECT

private slots:
    void informationRequests()
    {
        TPluginEditor probe;
        TTestPlugin& plugin = *probe.Plugin;
        // The identifier comes back as decimal text; this test's only installed plug-in is
        // expected to get 1.
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_ID), QStringLiteral("1"));
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_NAME), QStringLiteral("Probe"));
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_VERSION), QStringLiteral("1.2"));
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_DESCRIPTION), QStringLiteral("Does Probe things."));
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_AUTHOR_NAME), QStringLiteral("Ann Author"));
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_AUTHOR_EMAIL), QStringLiteral("ann@example.org"));
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_AUTHOR_URL), QStringLiteral("https://example.org/Probe"));
        // The directory answer sits under the plug-ins directory by the install name "p" and ends
        // in a slash.
        QCOMPARE(plugin.Ask(HOST_GET_PLUGIN_DIRECTORY), TGeneralConfig::GetPluginsDir() + "p/");
        QCOMPARE(plugin.Ask(HOST_GET_LANGUAGE), TI18nModule::Instance()->Language());
        // The main window is answered as its native window id in decimal.
        QCOMPARE(plugin.Ask(HOST_GET_MAIN_WINDOW), QString::number(quint64(probe.Fixture.Form()->winId())));
        QCOMPARE(plugin.Ask(HOST_GET_CONFIG_FILE, {"Plugins"}), TPluginsConfig::GetConfigPath());
        // A configuration name the host does not know answers an empty text.
        QCOMPARE(plugin.Ask(HOST_GET_CONFIG_FILE, {"NoSuchFile"}), QString());
        // The information texts stay put while other requests come and go.
        const TovelChar* name = plugin.AskRaw(HOST_GET_PLUGIN_NAME, nullptr, -1);
        plugin.Ask(HOST_GET_TEXT);
        plugin.Ask(HOST_GET_CONFIG_FILE, {"Plugins"});
        // The name pointer is read only after two later answers were made, so this holds only if
        // the name's text is not kept in storage that later answers reuse.
        QCOMPARE(QString::fromUtf16(name), QStringLiteral("Probe"));
    }

    // Each row gives a request code, the marked text before, the parameters, the expected answer
    // and the marked text after.
    void documentRequests_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("before"); // with caret "|" and anchor "["
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");

        const QStringList none;
        // The emoji takes four UTF-8 bytes and a UTF-16 surrogate pair, so both conversions on the
        // way to the plug-in are exercised.
        QTest::newRow("get text") << int(HOST_GET_TEXT) << "añ|b€😀\nz" << none << "añb€😀\nz" << "añ|b€😀\nz";
        QTest::newRow("get text, empty") << int(HOST_GET_TEXT) << "|" << none << "" << "|";
        // Replacing the whole text leaves the caret at the start.
        QTest::newRow("set text") << int(HOST_SET_TEXT) << "old|" << QStringList{"ñ€😀\nx"} << "" << "|ñ€😀\nx";
        QTest::newRow("set text, empty") << int(HOST_SET_TEXT) << "old|" << QStringList{""} << "" << "|";
        QTest::newRow("get selection") << int(HOST_GET_SELECTED_TEXT) << "a[ñ€|b" << none << "ñ€" << "a[ñ€|b";
        QTest::newRow("get selection, none") << int(HOST_GET_SELECTED_TEXT) << "añ|b" << none << "" << "añ|b";
        // The selection is replaced and the caret ends after the new text, with no selection left.
        QTest::newRow("set selection") << int(HOST_SET_SELECTED_TEXT) << "a[ñ€|b" << QStringList{"😀"} << ""
                                       << "a😀|b";
        // Without a selection, the text goes in at the caret.
        QTest::newRow("set selection, none") << int(HOST_SET_SELECTED_TEXT) << "ñ|b" << QStringList{"x"} << ""
                                             << "ñx|b";
        // A line break is added before the new line only when the document does not already end
        // with one and is not empty, as the next two rows show.
        QTest::newRow("append line") << int(HOST_APPEND_LINE) << "|añ" << QStringList{"€"} << "" << "|añ\n€";
        QTest::newRow("append line after a break") << int(HOST_APPEND_LINE) << "|a\n" << QStringList{"b"} << ""
                                                   << "|a\nb";
        QTest::newRow("append line, empty") << int(HOST_APPEND_LINE) << "|" << QStringList{"x"} << "" << "|x";
        // The caret moves past the inserted text.
        QTest::newRow("insert") << int(HOST_INSERT_TEXT) << "ñ|b" << QStringList{"€😀"} << "" << "ñ€😀|b";
        QTest::newRow("insert, empty document") << int(HOST_INSERT_TEXT) << "|" << QStringList{"x"} << "" << "x|";
        // With the anchor before the caret, both ends stay put and the insertion lands right after
        // the selection.
        QTest::newRow("insert keeps the selection") << int(HOST_INSERT_TEXT) << "[ab|c" << QStringList{"X"} << ""
                                                    << "[ab|Xc";
        // With the anchor after the caret, the caret moves past "X" and the anchor shifts by its
        // length, from 4 to 5.
        QTest::newRow("insert before the selection") << int(HOST_INSERT_TEXT) << "a|bc[d" << QStringList{"X"} << ""
                                                     << "aX|bc[d";
        // Each line of the block goes into the next document line at the caret's column, counted
        // in characters: "añ" and "cd" are both column 2. The line "f" is one character short, so
        // a blank pads it before "3". Both "\n" and "\r\n" split the block.
        QTest::newRow("insert a block") << int(HOST_INSERT_TEXT) << "añ|b\ncde\nf" << QStringList{"1\n2\r\n3"} << ""
                                        << "añ1b\ncd2e\nf 3|";
        // Past the last line a new line is made and padded to column 1, giving " 2".
        QTest::newRow("insert a block past the end") << int(HOST_INSERT_TEXT) << "x|y" << QStringList{"1\n2"} << ""
                                                     << "x1y\n 2|";
    }

    void documentRequests()
    {
        QFETCH(int, code);
        QFETCH(QString, before);
        QFETCH(QStringList, params);
        QFETCH(QString, answer);
        QFETCH(QString, after);
        TPluginEditor probe;
        QsciScintilla* editor = probe.Editor();
        // Unix line ends make the breaks the host adds "\n", as the rows expect.
        editor->setEolMode(QsciScintilla::EolUnix);
        SetMarkedText(editor, before);
        QCOMPARE(probe.Plugin->Ask(code, params), answer);
        QCOMPARE(MarkedText(editor), after);
    }

    void changesUndoInOneStep_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("set text") << int(HOST_SET_TEXT);
        QTest::newRow("insert") << int(HOST_INSERT_TEXT);
    }

    void changesUndoInOneStep()
    {
        QFETCH(int, code);
        TPluginEditor probe;
        QsciScintilla* editor = probe.Editor();
        editor->setText("a\nb\nc");
        // Emptying the undo buffer makes the starting text itself impossible to undo, so a single
        // undo can only take back the request.
        editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        probe.Plugin->Ask(code, {"1\n2\n3"});
        // Without this check, a request that changed nothing would pass the undo test as well.
        QVERIFY(editor->text() != "a\nb\nc");
        // One undo must restore all three lines, so the host applies the request as a single undo
        // step.
        editor->undo();
        QCOMPARE(editor->text(), QStringLiteral("a\nb\nc"));
    }

    void syntaxName()
    {
        TPluginEditor probe;
        const THighlighter* highlighter = TSyntaxModule::HighlighterOf(probe.Editor());
        // The new editor is expected to have a highlighter; its language name is the answer.
        QVERIFY(highlighter);
        QCOMPARE(probe.Plugin->Ask(HOST_GET_SYNTAX_NAME), highlighter->LanguageName());
    }

    void noDocumentAnswersEmpty()
    {
        TPluginEditor probe;
        TManagerModule* manager = probe.Fixture.Manager();
        manager->RemoveEditor(manager->CurrentModule());
        QVERIFY(!manager->CurrentModule());
        // Covers every code number from HOST_GET_SYNTAX_NAME to HOST_INSERT_TEXT, each given the
        // parameter "text", so even setters have their argument and fail only for want of a
        // document.
        for (int code = HOST_GET_SYNTAX_NAME; code <= HOST_INSERT_TEXT; ++code)
            QCOMPARE(probe.Plugin->Ask(code, {"text"}), QString());
    }

    void badRequestsAnswerEmpty()
    {
        TPluginEditor probe;
        QsciScintilla* editor = probe.Editor();
        editor->setText("keep");
        TTestPlugin& plugin = *probe.Plugin;
        // Unknown codes, among them the one the table skips.
        for (int code : {0, -1, 20002, 40008, 99999})
            QCOMPARE(plugin.Ask(code, {"x"}), QString());
        // Too few parameters.
        QCOMPARE(plugin.Ask(HOST_SET_TEXT), QString());
        // The configuration-file request needs a name and answers empty without it.
        QCOMPARE(plugin.Ask(HOST_GET_CONFIG_FILE), QString());
        // A null list with a last index, a null text, a list that claims more.
        QCOMPARE(QString::fromUtf16(plugin.AskRaw(HOST_SET_TEXT, nullptr, 5)), QString());
        // A list whose only entry is a null text: the insert must leave "keep" unchanged.
        const TovelChar* nullText[] = {nullptr};
        plugin.AskRaw(HOST_INSERT_TEXT, nullText, 0);
        QCOMPARE(editor->text(), QStringLiteral("keep"));
        // A last index below -1 counts as no parameters, so the text is still answered.
        QCOMPARE(QString::fromUtf16(plugin.AskRaw(HOST_GET_TEXT, nullptr, -7)), QStringLiteral("keep"));
        // Another plug-in's identifier.
        using THost = const TovelChar* (*)(int32_t, int32_t, const TovelChar* const*, int32_t);
        // Calling the host callback directly allows identifiers other than this plug-in's own.
        const THost host = &TPluginsModule::HostCallback;
        // No plug-in with identifier 2 or 0 is installed here, so neither a document nor an
        // information request answers.
        QCOMPARE(QString::fromUtf16(host(2, HOST_GET_TEXT, nullptr, -1)), QString());
        QCOMPARE(QString::fromUtf16(host(0, HOST_GET_PLUGIN_NAME, nullptr, -1)), QString());
    }

    void callsFromAnotherThreadAreRefused()
    {
        TPluginEditor probe;
        probe.Editor()->setText("keep");
        // Starting from a non-empty value shows that the thread really stored an empty answer.
        QString answer = QStringLiteral("unset");
        const TovelChar* text[] = {u"changed"};
        // The lambda captures by reference, which holds only because join returns before the
        // checks and before probe and text go out of scope.
        std::thread([&] {
            probe.Plugin->AskRaw(HOST_SET_TEXT, text, 0);
            answer = QString::fromUtf16(probe.Plugin->AskRaw(HOST_GET_TEXT, nullptr, -1));
        }).join();
        QCOMPARE(answer, QString());
        // The setter from the other thread is refused as well, so the text is unchanged.
        QCOMPARE(probe.Editor()->text(), QStringLiteral("keep"));
    }

    void nullAnswersReadAsEmpty()
    {
        TPluginEditor probe;
        // A null description makes the plug-in's description answer a null pointer.
        probe.Plugin->SetAnswers(u"True", nullptr);
        TPluginsModule* plugins = probe.Fixture.Manager()->PluginCommands()->PluginsModule();
        // The host reads the plug-in's null answer as an empty text.
        QCOMPARE(plugins->ExecutePluginCallback(1, PLUGIN_GET_DESCRIPTION), QString());
        // The non-null answer of the same plug-in still passes through unchanged.
        QCOMPARE(plugins->ExecutePluginCallback(1, PLUGIN_HAS_OPTIONS), QStringLiteral("True"));
    }
};

TOVEL_TEST(TPluginRequestsTest)
#include "PluginRequestsTest.moc"
