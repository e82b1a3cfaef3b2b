/*
 * Tests what saving writes to disk and what closing asks. It covers the bytes each encoding
 * produces, line ends kept from the opened file, failed saves that leave the old file untouched,
 * kept permissions and inodes, the order and effect of the save and close questions,
 * lossy-encoding questions and autosave. It also covers the in-place write whose copy of the old
 * content in TSaveBackup::Folder() a killed save leaves for the next start to report. Each test
 * writes files in the fixture's environment, registers dialog answers before Start, drives the
 * manager's actions and reads the files back. File size limits, read-only folders and a forked
 * child that the kernel kills make the failure paths happen for real.
 */
#include "app/EncodingCommands.h"
#include "app/FileCommands.h"
#include "app/DialogsModule.h"
#include "app/EditorModule.h"
#include "base/Encodings.h"
#include "app/ManagerModule.h"
#include "app/MainForm.h"
#include "base/SaveBackup.h"
#include "base/SafeFile.h"
#include "config/BehaviourConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/PermissionChecks.h"
#include "tests/common/TestMain.h"
#include "app/EncodingMenu.h"
#include "ui/ManagerForm.h"
#include "ui/PageControl.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SaveTitle()
{
    // Title of the save-as chooser. The fixture answers it with the path to save under.
    return TDialogsModule::SaveDialogTitle();
}

// Whole text of the question asked when the chosen encoding cannot hold some characters. Answer()
// is given this exact text.
QString LossyQuestion(const QString& name, const QString& encoding)
{
    return QString("The file \"%1\" contains characters that %2 cannot hold; they would be saved as \"?\". "
                   "Do you want to save it as UTF-8 (NB) instead?")
        .arg(name, encoding);
}

// QVERIFY returns only from this helper on failure, and the calling test carries on.
void SetModificationTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

ino_t Inode(const QString& path)
{
    struct stat status;
    // Gives 0 when stat fails, so a missing file never compares equal to a saved inode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList BackupFolderEntries()
{
    return QDir(TSaveBackup::Folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

class TSavingTest : public QObject
{
    Q_OBJECT

private slots:
    // Saves the text é, CR LF, x in each encoding. ASCII cannot hold é, so it asks first, is
    // answered No, and writes "?" in its place.
    void encodingsWriteTheirBytes_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lossy"); // asks first, answered No
        QTest::newRow("UTF-8 (NB)") << int(TEncodings::UTF8NoBOMTag) << QByteArray("\xC3\xA9\r\nx") << false;
        // UTF-8 carries the three-byte mark EF BB BF, and "UTF-8 (NB)" has none.
        QTest::newRow("UTF-8") << int(TEncodings::UTF8Tag) << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\nx") << false;
        QTest::newRow("ASCII") << int(TEncodings::ASCIITag) << QByteArray("?\r\nx") << true;
        QTest::newRow("ANSI") << int(TEncodings::ANSITag) << QByteArray("\xE9\r\nx") << false;
        // Little-endian UTF-16 with the mark FF FE; the explicit length 10 keeps the zero bytes: 2
        // for the mark plus 2 each for é, CR, LF and x.
        QTest::newRow("Unicode") << int(TEncodings::UnicodeTag) << QByteArray("\xFF\xFE\xE9\x00\r\x00\n\x00x\x00", 10)
                                 << false;
    }

    void encodingsWriteTheirBytes()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lossy);
        TEditorFixture fixture;
        const QString path = fixture.Environment().Home() + "/out.txt";
        // A new unnamed document has no path, so Save asks for one through the chooser.
        fixture.Answers().AnswerChooser(SaveTitle(), {path});
        const QString question = LossyQuestion("out.txt", TEncodings::Name(TEncodings::FromTag(tag)));
        fixture.Answers().Answer(question, QMessageBox::No);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText(QString::fromUtf8("é\r\nx"));
        // Picks the encoding through the first menu's item for the tag, as a user would.
        manager->EncodingCommands()->EncodingMenus.first()->Item(tag)->trigger();
        // The status caption is the encoding name with one space on each side.
        QCOMPARE(manager->EncodingCaption(), u' ' + TEncodings::Name(TEncodings::FromTag(tag)) + u' ');

        manager->FileCommands()->SaveAction->trigger();
        QCOMPARE(ReadAll(path), bytes);
        QCOMPARE(fixture.CurrentCaption(), QString("out.txt"));
        QVERIFY(!manager->CurrentModule()->IsModified());
        QCOMPARE(fixture.Answers().Asked(), lossy ? (QStringList{SaveTitle(), question}) : QStringList{SaveTitle()});
    }

    // Choosing the encoding a document already has must leave it unmodified, while choosing a
    // different one marks it modified and updates all three menus and the caption.
    void choosingTheSameEncodingChangesNothing()
    {
        TEditorFixture fixture;
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        QVERIFY(!manager->CurrentModule()->IsModified());
        // A new document is already UTF-8 (NB), so this choice is expected to change nothing.
        manager->EncodingCommands()->EncodingMenus.at(1)->Item(TEncodings::UTF8NoBOMTag)->trigger();
        QVERIFY(!manager->CurrentModule()->IsModified());
        manager->EncodingCommands()->EncodingMenus.at(2)->Item(TEncodings::ANSITag)->trigger();
        QVERIFY(manager->CurrentModule()->IsModified());
        // All three menus follow.
        for (int menu = 0; menu < 3; ++menu)
            QCOMPARE(manager->CheckedEncodingName(menu), QString("ANSI"));
        QCOMPARE(manager->EncodingCaption(), QString(" ANSI "));
    }

    // Each file is opened, marked modified without an edit, and saved. The bytes must come back
    // unchanged, including byte-order marks, mixed line ends and bytes that look like a line
    // separator.
    void bigEndianAndLineBreaksRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // FE FF starts big-endian UTF-16; é, CR, LF and z take two bytes each, 10 in all.
        QTest::newRow("UTF-16 BE, CR LF") << QByteArray("\xFE\xFF\x00\xE9\x00\r\x00\n\x00z", 10);
        QTest::newRow("UTF-8, LF") << QByteArray("a\nb\n\xC3\xA9");
        QTest::newRow("ANSI, CR") << QByteArray("a\rb\r\xE9");
        QTest::newRow("mixed breaks kept") << QByteArray("a\r\nb\nc");
        QTest::newRow("a CR inside LF lines") << QByteArray("a\nb\rc\n");
        // U+2028 is a character like any other, whatever the encoding.
        QTest::newRow("UTF-8, U+2028 inside a line") << QByteArray("a\nb\xE2\x80\xA8" "c\n");
        // Little endian: the bytes 28 20 are U+2028, which must stay inside the line. Twelve
        // bytes: 2 for the mark plus 2 each for a, CR, LF, U+2028 and z.
        QTest::newRow("Unicode, U+2028 inside a line") << QByteArray("\xFF\xFE" "a\0\r\0\n\0\x28\x20z\0", 12);
        // In ANSI these three bytes are three ordinary characters, not U+2028.
        QTest::newRow("ANSI holding the bytes E2 80 A8") << QByteArray("caf\xE9\r\n\xE2\x80\xA8\r\n");
    }

    void bigEndianAndLineBreaksRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("round.txt", bytes);
        fixture.Start();
        fixture.Manager()->OpenFiles({path});
        // Marked modified so the save has something to write even though no edit changed the text.
        fixture.Manager()->CurrentModule()->SetModified(true);
        fixture.Manager()->FileCommands()->SaveAction->trigger();
        QCOMPARE(ReadAll(path), bytes);
    }

    // A file edited and saved keeps its line ends: a CR inside a line stays
    // text, mixed ends stay as they were, and a new line gets the file's style.
    void editedFilesKeepTheirLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("typed");  // at the end, then a new line; empty: edited and undone
        QTest::newRow("shell script with a CR in a string")
            << QByteArray("#!/bin/sh\necho \"a\rb\"\nexit 0\n") << QByteArray("# end");
        QTest::newRow("mixed, mostly CR LF") << QByteArray("a\r\nb\nc\r\n") << QByteArray("d");
        // 64 KiB of random bytes from a fixed seed, so every run tests the same data, followed by
        // eight bytes mixing CR, LF and a null.
        QByteArray binary(64 * 1024, '\0');
        QRandomGenerator generator(151344);
        for (char& byte : binary)
            byte = char(generator.bounded(256));
        binary.append("\r\n\n\r\r\n\0\r", 8);
        QTest::newRow("binary file, edited and undone") << binary << QByteArray();
    }

    void editedFilesKeepTheirLineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, typed);
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("kept", bytes);
        fixture.Start();
        fixture.Manager()->OpenFiles({path});
        TEditorModule* module = fixture.Manager()->CurrentModule();
        QsciScintilla* editor = module->Editor();
        QByteArray expected = bytes;
        // The caret goes to the end, so the typed text and the new line are appended.
        editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        if (typed.isEmpty()) {
            // A new line and an x, both undone, leave the text as it was opened. SetModified then
            // makes Save write it anyway.
            editor->SendScintilla(QsciScintillaBase::SCI_NEWLINE);
            editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
            editor->undo();
            editor->undo();
            module->SetModified(true);
        } else {
            editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, (unsigned long)typed.size(), typed.constData());
            editor->SendScintilla(QsciScintillaBase::SCI_NEWLINE);
            // The new line must take the file's style: CR LF when the file contains any, else LF.
            // The shell script has a lone CR but no CR LF, so it gets LF.
            expected += typed + (bytes.contains("\r\n") ? "\r\n" : "\n");
        }
        fixture.Manager()->FileCommands()->SaveAction->trigger();
        QCOMPARE(fixture.Answers().Messages().size(), 0);
        // Sizes are compared first so that a mismatch on the 64 KiB row reports a plain number
        // before the long byte comparison.
        QCOMPARE(ReadAll(path).size(), expected.size());
        QCOMPARE(ReadAll(path), expected);
    }

    void failedSavesKeepTheDocumentAndTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("write-protected file") << "protected";
        QTest::newRow("disk full") << "full";
    }

    // Three ways a save fails: the target path is a folder, the file and its folder are read-only,
    // or a 1000-byte size limit stops the 5000-byte write. Each case must show one message naming
    // the path, keep the document modified, leave the old contents and leave no temporary file.
    void failedSavesKeepTheDocumentAndTheFile()
    {
        QFETCH(QString, kind);
        TEditorFixture fixture;
        QString path = fixture.Environment().WriteFile("kept.txt", "old contents");
        if (kind == "folder") {
            path = fixture.Environment().Home() + "/folder.txt";
            QDir().mkpath(path);
        }
        fixture.Start();
        // For the folder case another file is opened, and then the document is pointed at the
        // folder path.
        fixture.Manager()->OpenFiles({kind == "folder" ? fixture.Environment().WriteFile("other.txt", "x") : path});
        TEditorModule* module = fixture.Manager()->CurrentModule();
        module->SetFilePath(path);
        module->Editor()->setText(QString(5000, u'n'));

        bool saved = false;
        if (kind == "full") {
            // The limit object lives only for this block, so it covers just these two saves.
            TFileSizeLimit limit(1000);
            // The failure is checked both through SaveToFile directly and through the Save action.
            saved = module->SaveToFile(path).Kind == TSaveResult::Saved;
            fixture.Manager()->FileCommands()->SaveAction->trigger();
        } else if (kind == "protected") {
            QFile::setPermissions(path, QFileDevice::ReadOwner);
            // Making the home folder read-only as well blocks creating a new file beside the
            // target, as well as writing in place.
            QFile::setPermissions(fixture.Environment().Home(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            {
                const TPermissionChecks checks;
                fixture.Manager()->FileCommands()->SaveAction->trigger();
            }
            // A process that ignores permissions, such as one run by root, writes anyway, and the
            // test then skips.
            saved = ReadAll(path) != "old contents";
            QFile::setPermissions(fixture.Environment().Home(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (saved)
                QSKIP("running with permission to write anywhere");
        } else {
            fixture.Manager()->FileCommands()->SaveAction->trigger();
        }
        QVERIFY(!saved);
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        QVERIFY(fixture.Answers().Messages().first().Text.contains(path));
        QVERIFY(module->IsModified());
        if (kind != "folder")
            QCOMPARE(ReadAll(path), QByteArray("old contents"));
        // No temporary file is left behind.
        QCOMPARE(QDir(fixture.Environment().Home()).entryList(QDir::Files | QDir::Hidden).size(),
                 kind == "folder" ? 2 : 1);
    }

    void saveKeepsPermissions()
    {
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("script.sh", "echo old\n");
        // The mask 0x7777 keeps the owner, user, group and other bits. The user bits are expected
        // too because the test runs as the file's owner.
        const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QFile::setPermissions(path, permissions);
        fixture.Start();
        fixture.Manager()->OpenFiles({path});
        fixture.Manager()->CurrentModule()->Editor()->setText("echo new\n");
        fixture.Manager()->FileCommands()->SaveAction->trigger();
        QCOMPARE(ReadAll(path), QByteArray("echo new\n"));
        QCOMPARE(QFile::permissions(path) & 0x7777, permissions | QFileDevice::ReadUser | QFileDevice::WriteUser
                                                       | QFileDevice::ExeUser);
    }

    void saveAllAsksForUnnamedDocumentsLastFirst()
    {
        TEditorFixture fixture;
        const QString first = fixture.Environment().Home() + "/first.txt";
        const QString second = fixture.Environment().Home() + "/second.txt";
        // Each AnswerChooserOnce answers one chooser in turn. Save All asks for the last document
        // first, so second.txt is queued before first.txt.
        fixture.Answers().AnswerChooserOnce(SaveTitle(), {second}).AnswerChooserOnce(SaveTitle(), {first});
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText("one");
        manager->CreateNewEditor()->Editor()->setText("two");
        // The first tab is made current to show that Save All does not start from it; after
        // saving, it is current again as first.txt.
        manager->ManagerForm()->EditorTabs->setCurrentIndex(0);

        manager->FileCommands()->SaveAllAction->trigger();
        QCOMPARE(fixture.Answers().Asked(), (QStringList{SaveTitle(), SaveTitle()}));
        QCOMPARE(ReadAll(second), QByteArray("two"));
        QCOMPARE(ReadAll(first), QByteArray("one"));
        QCOMPARE(fixture.CurrentCaption(), QString("first.txt"));
    }

    void closeAllAnswers_data()
    {
        QTest::addColumn<QList<int>>("answers"); // for New 3, New 2, New 1
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("cancel keeps the rest") << QList<int>{QMessageBox::No, QMessageBox::Cancel} << false
                                               << QStringList{"New 1", "New 2"};
        // NoToAll answers every remaining question at once, so only one question is asked.
        QTest::newRow("no to all") << QList<int>{QMessageBox::NoToAll} << true << QStringList{"New 1"};
        QTest::newRow("no each") << QList<int>{QMessageBox::No, QMessageBox::No, QMessageBox::No} << true
                                 << QStringList{"New 1"};
    }

    void closeAllAnswers()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, result);
        QFETCH(QStringList, remaining);
        TEditorFixture fixture;
        for (int i = 0; i < answers.size(); ++i)
            fixture.Answers().Answer(QString("Save the \"New %1\" changes?").arg(3 - i),
                                     QMessageBox::StandardButton(answers[i]));
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CurrentModule()->Editor()->setText("1");
        manager->CreateNewEditor()->Editor()->setText("2");
        manager->CreateNewEditor()->Editor()->setText("3");

        // Questions run from New 3 down. Cancel at New 2 stops the closing and returns false with
        // New 1 and New 2 still open. In the other rows New 1 is still listed afterwards.
        QCOMPARE(manager->CloseAll(), result);
        QCOMPARE(fixture.Captions(), remaining);
        QCOMPARE(fixture.Answers().Asked().size(), answers.size());
    }

    // Close questions run from the last document. Cancel on New 1 stops the close after New 2 has
    // already gone, and the program must not stay marked as closing.
    void closingTheProgramCanBeCancelled()
    {
        TEditorFixture fixture;
        fixture.Answers().Answer("Save the \"New 2\" changes?", QMessageBox::No);
        fixture.Answers().Answer("Save the \"New 1\" changes?", QMessageBox::Cancel);
        fixture.Start();
        fixture.Manager()->CurrentModule()->Editor()->setText("1");
        fixture.Manager()->CreateNewEditor()->Editor()->setText("2");
        QVERIFY(!fixture.Form()->close());
        QVERIFY(fixture.Manager());
        QVERIFY(!fixture.Manager()->ClosingProgram());
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    // Yes on an unnamed document asks for a path, writes the text there and then closes the tab.
    void closeYesSavesThenCloses()
    {
        TEditorFixture fixture;
        const QString path = fixture.Environment().Home() + "/named.txt";
        fixture.Answers().Answer("Save the \"New 2\" changes?", QMessageBox::Yes);
        fixture.Answers().AnswerChooser(SaveTitle(), {path});
        fixture.Start();
        fixture.Manager()->CreateNewEditor()->Editor()->setText("content");
        fixture.Manager()->FileCommands()->CloseAction->trigger();
        QCOMPARE(ReadAll(path), QByteArray("content"));
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
    }

    // A new document holding only spaces and line breaks closes without a question.
    void blankUnnamedDocumentsCloseWithoutQuestion()
    {
        TEditorFixture fixture;
        fixture.Start();
        fixture.Manager()->CreateNewEditor()->Editor()->setText(" \r\n ");
        fixture.Manager()->FileCommands()->CloseAction->trigger();
        QCOMPARE(fixture.Captions(), QStringList{"New 1"});
        QVERIFY(fixture.Answers().Asked().isEmpty());
    }

    // Only the changed New 3 is asked about. New 1 was never changed and closes without a
    // question, and the current New 2 stays.
    void closeOthersKeepsTheCurrentDocument()
    {
        TEditorFixture fixture;
        fixture.Answers().Answer("Save the \"New 3\" changes?", QMessageBox::No);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->CreateNewEditor();
        manager->CreateNewEditor()->Editor()->setText("changed");
        manager->ManagerForm()->EditorTabs->setCurrentIndex(1);
        manager->FileCommands()->CloseOthersAction->trigger();
        QCOMPARE(fixture.Captions(), QStringList{"New 2"});
        QCOMPARE(fixture.CurrentCaption(), QString("New 2"));
    }

    // A pure-ASCII file opens as ANSI; what is typed next may not fit it.
    void lossySavesAsk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("modified");
        // 日 is E6 97 A5 and é is C3 A9 in UTF-8. With No, 日 becomes "?" and é becomes the ANSI
        // byte E9.
        QTest::newRow("Yes saves as UTF-8 (NB)") << int(QMessageBox::Yes) << QByteArray("plain\r\n\xE6\x97\xA5\xC3\xA9")
                                                 << "UTF-8 (NB)" << false;
        QTest::newRow("No writes question marks") << int(QMessageBox::No) << QByteArray("plain\r\n?\xE9") << "ANSI"
                                                  << false;
        // Cancel leaves the file as it was and the document modified.
        QTest::newRow("Cancel writes nothing") << int(QMessageBox::Cancel) << QByteArray("plain\r\n") << "ANSI" << true;
    }

    void lossySavesAsk()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, written);
        QFETCH(QString, encoding);
        QFETCH(bool, modified);
        TEditorFixture fixture;
        const QString path = fixture.Environment().WriteFile("plain.txt", "plain\r\n");
        const QString question = LossyQuestion("plain.txt", "ANSI");
        fixture.Answers().Answer(question, QMessageBox::StandardButton(answer));
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({path});
        TEditorModule* module = manager->CurrentModule();
        QCOMPARE(TEncodings::Name(module->Encoding()), QString("ANSI"));
        // The text goes at the end of the existing content: "plain\r\n" followed by 日é, with no
        // line break after it.
        module->Editor()->append(QString::fromUtf8("日é"));

        manager->FileCommands()->SaveAction->trigger();
        QCOMPARE(fixture.Answers().Asked(), QStringList{question});
        QCOMPARE(ReadAll(path), written);
        QCOMPARE(TEncodings::Name(module->Encoding()), encoding);
        QCOMPARE(manager->EncodingCaption(), u' ' + encoding + u' ');
        QCOMPARE(module->IsModified(), modified);
    }

    // Autosave never asks. A document whose text ANSI cannot hold stays unsaved and modified,
    // while one that fits is written.
    void autosaveLeavesLossyDocumentsModified()
    {
        TEditorFixture fixture;
        const QString lossy = fixture.Environment().WriteFile("lossy.txt", "plain\r\n");
        const QString fits = fixture.Environment().WriteFile("fits.txt", "plain\r\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({lossy, fits});
        // 日本語 has no ANSI form, but é does, as the byte E9.
        manager->FindEditor(lossy)->Editor()->append(QString::fromUtf8("日本語"));
        manager->FindEditor(fits)->Editor()->append(QString::fromUtf8("é"));

        manager->AutosaveTimerTimer();
        QCOMPARE(ReadAll(lossy), QByteArray("plain\r\n"));
        QVERIFY(manager->FindEditor(lossy)->IsModified());
        QCOMPARE(ReadAll(fits), QByteArray("plain\r\n\xE9"));
        QVERIFY(!manager->FindEditor(fits)->IsModified());
        QVERIFY(fixture.Answers().Asked().isEmpty());
    }

    // A folder that takes no new file: the file is written in place, with a
    // copy of its old content in the cache folder while that runs.
    void writingInPlace_data()
    {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("limit"); // bytes this process may write to a file; 0 for no limit
        QTest::addColumn<bool>("saved");
        // Written: 5000 bytes with no limit. Disk full while writing: the 1000-byte copy fits
        // under 3000, but the 5000-byte text does not. No room for the copy: the 4000 old bytes
        // cannot be copied under 3000, so the text is cut to 100 bytes and only the copy can fail.
        QTest::newRow("written") << 1000 << 0 << true;
        QTest::newRow("disk full while writing") << 1000 << 3000 << false;
        QTest::newRow("no room for the copy") << 4000 << 3000 << false;
    }

    void writingInPlace()
    {
        QFETCH(int, oldSize);
        QFETCH(int, limit);
        QFETCH(bool, saved);
        TEditorFixture fixture;
        const QByteArray old(oldSize, 'o');
        const QString path = fixture.Environment().WriteFile("locked/kept.txt", old);
        const QString folder = QFileInfo(path).absolutePath();
        // Old enough that putting the bytes back shows in the time.
        SetModificationTime(path, QDateTime::currentDateTime().addDays(-1));
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({path});
        TEditorModule* module = manager->CurrentModule();
        // For example, with oldSize 4000 and limit 3000, oldSize is not below limit, so 100 bytes
        // are typed.
        const QString text(limit == 0 || oldSize < limit ? 5000 : 100, u'n');
        module->Editor()->setText(text);
        // The inode is taken before the save to show that the same file is rewritten rather than
        // replaced.
        const ino_t inode = Inode(path);

        // Read and enter only: no new file can be made in the folder, so the save cannot go
        // through a new file and a rename.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto unlock = qScopeGuard(
            [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        {
            const TPermissionChecks checks;
            // Confirms that the folder is closed to this process before relying on it.
            QVERIFY(!QFile(folder + "/probe").open(QIODevice::WriteOnly));
            std::optional<TFileSizeLimit> full;
            if (limit)
                full.emplace(limit);
            manager->FileCommands()->SaveAction->trigger();
        }
        // On success the file holds the 5000 or 100 'n' bytes; on failure the old bytes must be
        // back.
        QCOMPARE(ReadAll(path), saved ? text.toLatin1() : old);
        QCOMPARE(Inode(path), inode);
        QCOMPARE(module->IsModified(), !saved);
        QCOMPARE(fixture.Answers().Messages().size(), saved ? 0 : 1);
        if (QTest::currentDataTag() == QByteArray("no room for the copy"))
            QVERIFY(fixture.Answers().Messages().first().Text.contains(TSaveBackup::Folder()));
        // The backup copy is gone afterwards whether the save worked or not.
        QCOMPARE(BackupFolderEntries(), QStringList());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
        // The program's own write is no outside change: nothing offers to
        // reload the file over the unsaved text.
        const qsizetype shown = fixture.Answers().Messages().size();
        // Runs the check for outside changes by hand.
        manager->ExternalTimerTimer();
        QCOMPARE(fixture.Answers().Messages().size(), shown);
        QVERIFY(fixture.Answers().Unexpected().isEmpty());
        QCOMPARE(module->Editor()->text(), text);
    }

    // Every name of a file with hard links sees the saved text; a full disk
    // shows before the file is touched.
    void hardLinkedFilesKeepTheirInode_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved") << 0 << true;
        QTest::newRow("disk full") << 3000 << false;
    }

    // A second name is hard-linked to the same inode, and the file gets group read and a time one
    // day back. Saving must write through the shared inode and keep the permissions. On a full
    // disk nothing changes, not even the modification time.
    void hardLinkedFilesKeepTheirInode()
    {
        QFETCH(int, limit);
        QFETCH(bool, saved);
        TEditorFixture fixture;
        const QByteArray old(1000, 'o');
        const QString path = fixture.Environment().WriteFile("linked.txt", old);
        const QString other = fixture.Environment().Home() + "/other-name.txt";
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));
        const QDateTime before = QDateTime::currentDateTime().addDays(-1);
        if (QFile file(path); file.open(QIODevice::ReadWrite))
            QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        manager->OpenFiles({path});
        const QString text(5000, u'n');
        manager->CurrentModule()->Editor()->setText(text);
        const ino_t inode = Inode(path);

        {
            std::optional<TFileSizeLimit> full;
            if (limit)
                full.emplace(limit);
            manager->FileCommands()->SaveAction->trigger();
        }
        QCOMPARE(Inode(path), inode);
        QCOMPARE(Inode(other), inode);
        QCOMPARE(ReadAll(other), saved ? text.toLatin1() : old);
        // The user bits show alongside the owner bits because the test runs as the owner.
        QCOMPARE(QFile::permissions(path) & 0x7777, permissions | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(manager->CurrentModule()->IsModified(), !saved);
        if (!saved)
            QCOMPARE(QFileInfo(path).lastModified(), before);
        QCOMPARE(BackupFolderEntries(), QStringList());
        QCOMPARE(QDir(fixture.Environment().Home()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"linked.txt", "other-name.txt"}));
    }

    // The program is killed (here by the kernel, for a file too big) while it
    // writes a file in place; the next start tells where the old content is,
    // once.
    void killedSaveIsReportedAtStart()
    {
        // A forked child writes 5000 bytes under a 3000-byte file size limit. The kernel sends
        // SIGXFSZ, which by default ends the child, leaving 3000 new bytes in the file and the
        // copy of the old content with its record in the backup folder. The first start must name
        // both paths in one message. After a restart Messages() still holds one entry and the copy
        // still has the old content.
        TEditorFixture fixture;
        const QByteArray old(1000, 'o');
        const QString path = fixture.Environment().WriteFile("locked/precious.txt", old);
        const QString folder = QFileInfo(path).absolutePath();
        const QByteArray text(5000, 'n');
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto unlock = qScopeGuard(
            [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        // The child ends through _exit, so it runs no atexit handlers or cleanup belonging to the
        // parent's state.
        const pid_t child = fork();
        if (child == 0) {
            const TPermissionChecks checks;
            // No core file, and SIGXFSZ is set to its default action so that crossing the limit
            // kills the child instead of failing the write.
            rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{3000, 3000};
            setrlimit(RLIMIT_FSIZE, &limit);
            TSafeFile::Write(path, {text});
            _exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QElapsedTimer waited;
        waited.start();
        // Polls without blocking so that a hang fails after 30 seconds instead of stalling the
        // run.
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (waited.elapsed() > 30000) {
                kill(child, SIGKILL);
                QFAIL("the writing process hangs");
            }
            QTest::qWait(10);
        }
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        QCOMPARE(ReadAll(path), QByteArray(3000, 'n'));
        const QStringList entries = BackupFolderEntries();
        // The copy and its record. The record's name is the copy's name plus a suffix, so the copy
        // sorts first.
        QCOMPARE(entries.size(), 2);
        const QString copy = TSaveBackup::Folder() + u'/' + entries.first();

        fixture.Start();
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        const QString message = fixture.Answers().Messages().first().Text;
        // Both paths must appear inside double quotes.
        QVERIFY2(message.contains('"' + path + '"') && message.contains('"' + copy + '"'), qPrintable(message));
        QCOMPARE(ReadAll(copy), old);

        fixture.Restart();
        QCOMPARE(fixture.Answers().Messages().size(), 1);
        QCOMPARE(ReadAll(copy), old);
    }

    // What the start does with what lies in the copies' folder, other than
    // the copy of a killed save.
    void otherBackupFolderEntriesAtStart_data()
    {
        QTest::addColumn<QString>("record"); // the suffix of the copy's record; empty for none
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("kept");
        // An hour-old copy with no record and no lock is removed without a message. A copy just
        // made may belong to a save that has just begun, so it is kept.
        QTest::newRow("copy of a save that ended") << QString() << 3600 << false << false;
        QTest::newRow("copy just begun by another save") << QString() << 0 << false << true;
        // A record ending in .origin plus a lock on the copy mark a save that is still running.
        QTest::newRow("copy of a save still running") << ".origin" << 3600 << true << true;
        // A record ending in .reported keeps a copy that was already reported, again without a
        // message.
        QTest::newRow("copy already reported") << ".reported" << 3600 << false << true;
    }

    void otherBackupFolderEntriesAtStart()
    {
        QFETCH(QString, record);
        QFETCH(int, ageSeconds);
        QFETCH(bool, locked);
        QFETCH(bool, kept);
        TEditorFixture fixture;
        QVERIFY(QDir().mkpath(TSaveBackup::Folder()));
        const QString copy = TSaveBackup::Folder() + "/20240101-000000-000-notes.txt";
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write("old notes");
        file.flush();
        // The age is given through the copy's modification time.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        if (!record.isEmpty()) {
            QFile recordFile(copy + record);
            QVERIFY(recordFile.open(QIODevice::WriteOnly));
            recordFile.write("/somewhere/notes.txt");
        }
        // The lock is taken on the still-open handle, so it is held through Start until file is
        // destroyed at the end of the test.
        if (locked)
            QCOMPARE(flock(file.handle(), LOCK_EX | LOCK_NB), 0);
        else
            file.close();

        fixture.Start();
        QVERIFY(fixture.Answers().Messages().isEmpty());
        // With no record, copy + record is the copy itself, so both checks look at the same file.
        QCOMPARE(QFileInfo::exists(copy), kept);
        QCOMPARE(QFileInfo::exists(copy + record), kept);
    }
};

TOVEL_TEST(TSavingTest)
#include "SavingTest.moc"
