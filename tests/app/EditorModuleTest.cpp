#include "app/EditorModule.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QClipboard>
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
        TEditorModule module(&tabs);
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.currentWidget(), module.Tab());
        QVERIFY(module.FilePath().isEmpty());
        QCOMPARE(module.LastFileSize(), qint64(-1));
        QVERIFY(!module.IsRemoteFile());
        QVERIFY(!module.Editor()->isModified());
        QCOMPARE(module.Editor()->wrapMode(), QsciScintilla::WrapNone);
        module.SetCaption("New 7");
        QCOMPARE(tabs.tabText(1), QString("New 7"));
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
        QTest::newRow("Alt+Backspace undoes") << "ab" << (Qt::ALT | Qt::Key_Backspace) << "";
        QTest::newRow("Ctrl+Z is left to the program") << "ab" << (Qt::CTRL | Qt::Key_Z) << "ab";
        QTest::newRow("Ctrl+A is left to the program") << "ab" << (Qt::CTRL | Qt::Key_A) << "ab";
        QTest::newRow("Shift+Enter breaks the line") << "ab" << (Qt::SHIFT | Qt::Key_Return) << "ab\n";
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
        editor->setEolMode(QsciScintilla::EolUnix);
        // Typed, so Alt+Backspace has something to undo.
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key.key(), key.keyboardModifiers());
        QCOMPARE(editor->text(), result.replace('\t', QString(editor->tabWidth(), ' ')));
    }

    void copyAndPasteThroughInsertKeys()
    {
        QTabWidget tabs;
        TEditorModule module(&tabs);
        QsciScintilla* editor = module.Editor();
        editor->setText("word");
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("word"));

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
