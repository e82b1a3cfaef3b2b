/*
 * Drives TManagerModule::OpenFiles through a TEditorFixture that writes files into a test home,
 * starts the editor and answers questions from a prepared list. Each test writes its files and
 * registers any answers before Start, then opens files and checks the tab captions, the current
 * tab or which questions were asked. The cases cover the order in which files are handled, blank
 * and already open editors, excluded extensions, directories, confirmation limits, cancelling,
 * renamed and closed documents, shortcuts and encoding detection.
 */
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "base/Encodings.h"
#include "app/ManagerModule.h"
#include "app/OpenFilesProgressForm.h"
#include "config/BehaviourConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/WindowsShortcut.h"
#include "tests/common/TestMain.h"
#include "ui/ManagerForm.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>


// QTest runs each private slot as a test, and a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class TOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void processesFromLastToFirst()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "A");
        const QString b = fixture.Environment().WriteFile("b.txt", "B");
        fixture.Start();
        // The list is handled from its end, so b.txt gets the first tab and a.txt, handled last,
        // is left current.
        fixture.Manager()->OpenFiles({a, b});
        QCOMPARE(fixture.Captions(), (QStringList{"b.txt", "a.txt"}));
        QCOMPARE(fixture.CurrentCaption(), QString("a.txt"));
    }

    void emptiedFileIsNotTakenForBlank()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha\n");
        const QString b = fixture.Environment().WriteFile("b.txt", "beta\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // Clearing the text leaves a.txt empty but modified, so the next opening must add a tab
        // instead of reusing it as a blank editor.
        fixture.Open(a)->Editor()->setText("");
        manager->OpenFiles({b});
        QCOMPARE(fixture.Captions(), (QStringList{"a.txt", "b.txt"}));
        QVERIFY(manager->FindEditor(a)->IsModified());
    }

    void excludedExtensionsAreDropped()
    {
        TEditorFixture fixture;
        const QString text = fixture.Environment().WriteFile("notes.txt", "x");
        const QString png = fixture.Environment().WriteFile("photo.PNG", "\x89PNG");
        const QString bare = fixture.Environment().WriteFile("README", "read me");
        fixture.Start();
        // The returned list keeps the input order of the files that were not dropped. photo.PNG is
        // dropped although its extension is upper case, and README, which has no extension, stays.
        const QStringList kept = fixture.Manager()->OpenFiles({text, png, bare});
        QCOMPARE(kept, (QStringList{text, bare}));
        QCOMPARE(fixture.Captions(), (QStringList{"README", "notes.txt"}));
    }

    void directoriesOpenTheirOwnFilesOnly()
    {
        TEditorFixture fixture;
        fixture.Environment().WriteFile("dir/one.txt", "1");
        fixture.Environment().WriteFile("dir/two.txt", "2");
        fixture.Environment().WriteFile("dir/sub/deep.txt", "3");
        fixture.Start();
        // Only files directly in dir are opened and sub/deep.txt is not, with two.txt expected
        // before one.txt.
        fixture.Manager()->OpenFiles({fixture.Environment().Home() + "/dir"});
        QCOMPARE(fixture.Captions(), (QStringList{"two.txt", "one.txt"}));
    }

    void manyFilesQuestion_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("asked");
        // Fifty files is the largest count opened without a question, and one more makes OpenFiles
        // ask first.
        QTest::newRow("50 open without asking") << 50 << false;
        QTest::newRow("51 ask first") << 51 << true;
    }

    void manyFilesQuestion()
    {
        QFETCH(int, count);
        QFETCH(bool, asked);
        TEditorFixture fixture;
        QStringList files;
        for (int i = 0; i < count; ++i)
            files.append(fixture.Environment().WriteFile(QString("many/%1.txt").arg(i), "x"));
        const QString question = QString("Do you want to open %1 files now?").arg(count);
        // This is registered before Start. Answering No opens nothing and leaves only the blank
        // New 1 editor, which is why one module is expected.
        fixture.Answers().Answer(question, QMessageBox::No);
        fixture.Start();
        fixture.Manager()->OpenFiles(files);
        QCOMPARE(fixture.Answers().Asked().contains(question), asked);
        QCOMPARE(fixture.Manager()->EditorModules().size(), asked ? 1 : count);
        if (asked)
            QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    void bigFileQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList{"big.txt"};
        QTest::newRow("no") << int(QMessageBox::No) << QStringList{"New 1"};
    }

    void bigFileQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, captions);
        TEditorFixture fixture;
        // The file holds 11 MiB of data, which the expected question words as 11 MB together with
        // the file name.
        const QString big = fixture.Environment().WriteFile("big.txt", QByteArray(11 * 1024 * 1024, 'a'));
        fixture.Answers().Answer("Do you want to open this 11 MB \"big.txt\" file now?",
                                 QMessageBox::StandardButton(answer));
        fixture.Start();
        fixture.Manager()->OpenFiles({big});
        QCOMPARE(fixture.Captions(), captions);
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    void cancelStopsAfterTheCurrentFile()
    {
        TEditorFixture fixture;
        // WriteFiles(6) gives six files, and because the list is handled from its end, the one
        // captioned f6.txt is opened first.
        const QStringList files = fixture.Environment().WriteFiles(6);
        fixture.Start();
        // Clicked as soon as the opening run lets events through.
        QTimer::singleShot(0, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<TOpenFilesProgressForm*>(window))
                    progress->findChild<QPushButton*>("CancelButton")->click();
        });
        fixture.Manager()->OpenFiles(files);
        QCOMPARE(fixture.Captions(), QStringList{"f6.txt"});
        // The manager form must still be shown after a cancel.
        QVERIFY(fixture.Manager()->ManagerForm()->isVisible());
    }

    void alreadyOpenPathsActivateTheirTab()
    {
        TEditorFixture fixture;
        const QString lower = fixture.Environment().WriteFile("case.txt", "lower");
        const QString upper = fixture.Environment().WriteFile("CASE.txt", "upper");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({lower});
        // The extra tab moves the focus away, so the next call shows that reopening returns to the
        // existing case.txt tab instead of adding a copy.
        manager->CreateNewEditor();
        manager->OpenFiles({lower});
        QCOMPARE(fixture.CurrentCaption(), QString("case.txt"));
        // CASE.txt differs from case.txt only in case and still gets its own tab, so open paths
        // are compared with case.
        manager->OpenFiles({upper});
        QCOMPARE(fixture.Captions(), (QStringList{"case.txt", "New 1", "CASE.txt"}));
    }

    void documentsAreFoundByThePathTheyHaveNow()
    {
        TEditorFixture fixture;
        const QString first = fixture.Environment().WriteFile("first.txt", "1");
        const QString other = fixture.Environment().WriteFile("other.txt", "2");
        const QString renamed = fixture.Environment().Home() + "/renamed.txt";
        fixture.Answers().AnswerChooser(TDialogsModule::SaveDialogTitle(), {renamed});
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({first, other});
        // first.txt was handled last and is current, so Save As renames that document to
        // renamed.txt.
        manager->FileCommands()->SaveAsAction->trigger();
        QCOMPARE(fixture.Captions(), (QStringList{"other.txt", "renamed.txt"}));

        // The new name finds the document; the old one is free for the file again.
        manager->OpenFiles({renamed});
        QCOMPARE(fixture.Captions(), (QStringList{"other.txt", "renamed.txt"}));
        manager->OpenFiles({first});
        QCOMPARE(fixture.Captions(), (QStringList{"other.txt", "renamed.txt", "first.txt"}));

        // A closed document is not found either.
        manager->OpenFiles({other});
        QCOMPARE(fixture.CurrentCaption(), QString("other.txt"));
        // This closes the current tab, other.txt, so the next opening has to add it again at the
        // end.
        manager->FileCommands()->CloseAction->trigger();
        manager->OpenFiles({other});
        QCOMPARE(fixture.Captions(), (QStringList{"renamed.txt", "first.txt", "other.txt"}));
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
    }

    void shortcutsOpenTheirTarget()
    {
        TEditorFixture fixture;
        const QString target = fixture.Environment().WriteFile("real/target.txt", "target text");
        // WindowsShortcutTo builds the content of a shortcut pointing at the encoded target path.
        const QString link = fixture.Environment().WriteFile("link.lnk", WindowsShortcutTo(QFile::encodeName(target)));
        fixture.Environment().WriteFile("folder/inside.txt", "inside");
        const QString folderLink = fixture.Environment().WriteFile(
            "folder.lnk", WindowsShortcutTo(QFile::encodeName(fixture.Environment().Home() + "/folder")));
        // broken.lnk has the shortcut extension but no shortcut content.
        const QString broken = fixture.Environment().WriteFile("broken.lnk", "not a shortcut");
        fixture.Start();

        fixture.Manager()->OpenFiles({link});
        // The module records the target's path, not the shortcut's path.
        QCOMPARE(fixture.Manager()->CurrentModule()->FilePath(), target);
        QCOMPARE(fixture.CurrentCaption(), QString("target.txt"));

        // A shortcut to a folder opens its files and ends the run there.
        fixture.Manager()->OpenFiles({broken, folderLink});
        // folder.lnk is listed last, so it is handled first. Its folder's inside.txt opens and
        // broken.lnk is never reached, so broken.lnk adds no tab.
        QCOMPARE(fixture.Captions(), (QStringList{"target.txt", "inside.txt"}));
    }

    void encodingDetection_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        // Each row gives the file bytes, the text expected in the editor and the status caption,
        // which carries a space on each side.
        QTest::newRow("UTF-8 without mark") << QByteArray("\xC3\xA9") << QString::fromUtf8("é") << " UTF-8 (NB) ";
        QTest::newRow("ANSI byte") << QByteArray("\xE9") << QString::fromUtf8("é") << " ANSI ";
        QTest::newRow("plain ASCII") << QByteArray("abc") << "abc" << " ANSI ";
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFok") << "ok" << " UTF-8 ";
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE\xE9\x00", 4) << QString::fromUtf8("é") << " Unicode ";
        // A big-endian UTF-16 mark still yields the right text, but the caption reports UTF-8
        // (NB).
        QTest::newRow("UTF-16 BE shows as NB") << QByteArray("\xFE\xFF\x00\xE9", 4) << QString::fromUtf8("é")
                                               << " UTF-8 (NB) ";
    }

    void encodingDetection()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("sample.txt", bytes);
        fixture.Start();
        fixture.Manager()->OpenFiles({file});
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), text);
        QCOMPARE(fixture.Manager()->EncodingCaption(), caption);
        // Decoding the file must not count as an edit.
        QVERIFY(!fixture.Manager()->CurrentModule()->Editor()->isModified());
    }

    void openFileAsForcesTheEncoding()
    {
        TEditorFixture fixture;
        const QString file = fixture.Environment().WriteFile("forced.txt", "\xEF\xBB\xBFx");
        fixture.Start();
        // Passing an encoding skips detection, which would otherwise take these bytes as UTF-8
        // with a mark.
        fixture.Manager()->OpenFiles({file}, TEncodings::UTF8NoBOM());
        // Its own mark is not UTF-8 (NB)'s, so it stays text.
        QCOMPARE(fixture.Manager()->CurrentModule()->Editor()->text(), QString::fromUtf8("\uFEFFx"));
        // The caption follows the forced encoding, not the bytes.
        QCOMPARE(fixture.Manager()->EncodingCaption(), QString(" UTF-8 (NB) "));
    }
};

TOVEL_TEST(TOpeningTest)
#include "OpeningTest.moc"
