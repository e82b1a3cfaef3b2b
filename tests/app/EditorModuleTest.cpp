/*
 * Tests the editor module, one document shown as a page of a QTabWidget. It checks that the module
 * adds and removes its own tab and keeps its caption on that page as tabs move. It checks how the
 * module's QsciScintilla editor treats certain keys. It checks how loading detects the encoding
 * and line-break style when a multibyte sequence crosses the 8 MiB read boundary. It also checks
 * how a text set whole picks its break style and is written back byte for byte.
 */
#include "app/EditorModule.h"
#include "base/Encodings.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

class TEditorModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentState()
    {
        QTabWidget tabs;
        tabs.addTab(new QWidget, "other");
        // The module adds its tab after the existing one and makes it current, so its caption
        // lands at index 1.
        TEditorModule module(&tabs);
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.currentWidget(), module.Tab());
        QVERIFY(module.FilePath().isEmpty());
        // A document not loaded from disk reports a last file size of -1.
        QCOMPARE(module.LastFileSize(), qint64(-1));
        QVERIFY(!module.IsRemoteFile());
        QVERIFY(!module.Editor()->isModified());
        QCOMPARE(module.Editor()->wrapMode(), QsciScintilla::WrapNone);
        module.SetCaption("New 7");
        QCOMPARE(tabs.tabText(1), QString("New 7"));
    }

    void captionsFollowTheirPagesAsTabsMoveAndClose()
    {
        QTabWidget tabs;
        auto* first = new TEditorModule(&tabs);
        auto* second = new TEditorModule(&tabs);
        auto* third = new TEditorModule(&tabs);
        first->SetCaption("1");
        second->SetCaption("2");
        third->SetCaption("3");
        // The tabs go from 1, 2, 3 to 2, 3, 1. The caption must then reach index 2, which shows
        // the module follows its page and not the index it was added at.
        tabs.tabBar()->moveTab(0, 2);
        first->SetCaption("one");
        QCOMPARE(tabs.tabText(2), QString("one"));
        // Deleting a module removes its tab, leaving three and one, so the third module's page is
        // now at index 0.
        delete second;
        third->SetCaption("three");
        QCOMPARE(tabs.tabText(0), QString("three"));
        QCOMPARE(first->Caption(), QString("one"));
        delete first;
        QCOMPARE(tabs.count(), 1);
        QCOMPARE(third->Caption(), QString("three"));
        delete third;
    }

    void destructionRemovesTheTab()
    {
        QTabWidget tabs;
        auto* module = new TEditorModule(&tabs);
        QCOMPARE(tabs.count(), 1);
        delete module;
        QCOMPARE(tabs.count(), 0);
    }

    void keyBindings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("result");
        // The caret starts at the end of the text.
        QTest::newRow("Ctrl+Backspace deletes a word") << "one two" << (Qt::CTRL | Qt::Key_Backspace) << "one ";
        QTest::newRow("Shift+Backspace deletes a char") << "ab" << (Qt::SHIFT | Qt::Key_Backspace) << "a";
        // One undo removes both typed characters, so the typing counts as a single step here.
        QTest::newRow("Alt+Backspace undoes") << "ab" << (Qt::ALT | Qt::Key_Backspace) << "";
        // With no program around the editor, these keys change nothing in it.
        QTest::newRow("Ctrl+Z is left to the program") << "ab" << (Qt::CTRL | Qt::Key_Z) << "ab";
        QTest::newRow("Ctrl+A is left to the program") << "ab" << (Qt::CTRL | Qt::Key_A) << "ab";
        QTest::newRow("Shift+Enter breaks the line") << "ab" << (Qt::SHIFT | Qt::Key_Return) << "ab\n";
        // The tab in the expected text stands for the editor's tab width in spaces, and
        // keyBindings expands it before comparing.
        QTest::newRow("Tab indents with spaces") << "" << QKeyCombination(Qt::Key_Tab) << "\t";
    }

    void keyBindings()
    {
        QFETCH(QString, text);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, result);
        QTabWidget tabs;
        TEditorModule module(&tabs);
        QsciScintilla* editor = module.Editor();
        // Unix line ends make Shift+Enter insert exactly one LF, as the expected text has it.
        editor->setEolMode(QsciScintilla::EolUnix);
        // Typed, so Alt+Backspace has something to undo.
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key.key(), key.keyboardModifiers());
        // replace works on the fetched copy and returns it, so the comparison sees the expanded
        // form.
        QCOMPARE(editor->text(), result.replace('\t', QString(editor->tabWidth(), ' ')));
    }

    // Big files are read a chunk (8 MiB) at a time: what straddles a chunk's
    // end must be judged as a whole.
    void detectionAcrossChunks_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("lineBreak");
        QTest::addColumn<QString>("lastCharacters");
        const int lf = int(TLineBreak::LF);
        QTest::newRow("UTF-8 split by the chunk end") << QByteArray("\xC3\xA9\n") << "UTF-8 (NB)" << lf
                                                      << QString::fromUtf8("é\n");
        QTest::newRow("ANSI byte in the second chunk") << QByteArray("x\xE9\n") << "ANSI" << lf
                                                       << QString::fromUtf8("xé\n");
        // The file ends inside a sequence that nothing can complete, so the whole file is read as
        // ANSI, one character per byte.
        QTest::newRow("cut-off sequence at the end") << QByteArray("\n\xE2\x82") << "ANSI" << lf
                                                     << QString::fromUtf8("\nâ\u201A");
        // U+2028 is text: the break style stays LF.
        QTest::newRow("U+2028 split") << QByteArray("\xE2\x80\xA8z") << "UTF-8 (NB)" << lf
                                      << QString::fromUtf8("\u2028z");
    }

    void detectionAcrossChunks()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, encoding);
        QFETCH(int, lineBreak);
        QFETCH(QString, lastCharacters);
        TTestEnvironment environment;
        // 8 MiB minus one byte, so the tail's first byte is the last byte of the first chunk and
        // the rest falls into the second. The newline at offset 1000 sets the LF break style
        // within the first chunk.
        QByteArray content(8 * 1024 * 1024 - 1, 'a');
        content[1000] = '\n';
        content += tail;
        const QString path = environment.WriteFile("big.txt", content);

        QTabWidget tabs;
        TEditorModule module(&tabs);
        QString error;
        QVERIFY(module.LoadFromFile(path, nullptr, &error));
        QCOMPARE(TEncodings::Name(module.Encoding()), encoding);
        QCOMPARE(int(module.LineBreak()), lineBreak);
        // The stored size is the byte count on disk: 8388607 plus the length of the tail.
        QCOMPARE(module.LastFileSize(), qint64(content.size()));
        const QString text = module.Editor()->text();
        QVERIFY(text.endsWith(lastCharacters));
        // Loading must leave the document unmodified.
        QVERIFY(!module.IsModified());
    }

    // A text set whole (the clipboard document, a fetched page) takes its
    // break style from CR and LF alone; U+2028 is saved as the character it
    // is, and a null character does not end the text.
    void setTextTakesItsLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("lineBreak");
        QTest::addColumn<QByteArray>("bytes");
        // The literal is split after the escape because the letters c and b would otherwise be
        // read as more hex digits of it.
        QTest::newRow("LF and U+2028") << QString::fromUtf8("a\nb\u2028c\n") << int(TEncodings::UTF8NoBOMTag)
                                       << int(TLineBreak::LF) << QByteArray("a\nb\xE2\x80\xA8" "c\n");
        // With no CR or LF at all, the style falls back to CRLF, since U+2028 does not count as a
        // break.
        QTest::newRow("only U+2028") << QString::fromUtf8("a\u2028b") << int(TEncodings::UTF8NoBOMTag)
                                     << int(TLineBreak::CRLF) << QByteArray("a\xE2\x80\xA8" "b");
        // The length 10 is given explicitly because the bytes contain zeros, which would end a
        // plain C string. The count 4 does the same for the null-character row's QString and
        // QByteArray.
        QTest::newRow("CR and U+2028, Unicode") << QString::fromUtf8("a\rb\u2028") << int(TEncodings::UnicodeTag)
                                                << int(TLineBreak::CR)
                                                << QByteArray("\xFF\xFE" "a\0\r\0b\0\x28\x20", 10);
        QTest::newRow("a null character") << QString::fromUtf8("a\0b\n", 4) << int(TEncodings::UTF8NoBOMTag)
                                          << int(TLineBreak::LF) << QByteArray("a\0b\n", 4);
    }

    void setTextTakesItsLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(int, encoding);
        QFETCH(int, lineBreak);
        QFETCH(QByteArray, bytes);
        TTestEnvironment environment;
        QTabWidget tabs;
        TEditorModule module(&tabs);
        module.SetText(text);
        // SetText replaces the content without leaving an undo step.
        QVERIFY(!module.Editor()->isUndoAvailable());
        // Changing the encoding must not alter the break style that SetText found.
        module.SetEncoding(TEncodings::FromTag(encoding));
        QCOMPARE(int(module.LineBreak()), lineBreak);

        const QString path = environment.Home() + "/saved.txt";
        QVERIFY(module.SaveToFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void copyAndPasteThroughInsertKeys()
    {
        QTabWidget tabs;
        TEditorModule module(&tabs);
        QsciScintilla* editor = module.Editor();
        editor->setText("word");
        editor->selectAll();
        // Ctrl+Insert copies the selection to the system clipboard.
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("word"));

        // Ctrl+End drops the selection and moves the caret to the end, so Shift+Insert appends the
        // pasted word.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(editor->text(), QString("wordword"));

        // Ctrl+C is not the editor's: the program's Copy command has it.
        QApplication::clipboard()->clear();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }
};

TOVEL_TEST(TEditorModuleTest)
#include "EditorModuleTest.moc"
