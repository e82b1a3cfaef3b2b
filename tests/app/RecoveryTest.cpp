/*
 * Tests the recovery journal, which writes unsaved document text as record files into a folder for
 * each run and offers that work back at the next start. The helpers list and read the folder's
 * .journal records, copy a folder under the journal root so it looks like one left by a run that
 * died, send typed characters as key events, and find an editor by its caption. Each test builds a
 * TEditorFixture and prepares the dialog answers it expects. It then edits, saves, closes or
 * restarts through the manager's actions. Flush() runs before each look at the folder, so pending
 * records are on disk when they are checked.
 */
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/JournalEntry.h"
#include "app/JournalFolder.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/RecoveryJournal.h"
#include "base/Encodings.h"
#include "config/GeneralConfig.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Leading text of the start-up question that lists recoverable documents. The tests match answers
// by this prefix because the rest of the message holds paths and captions that change from case to
// case.
const QString Question = QStringLiteral("Tovel Editor ended without saving these documents:");

QStringList Records(const QString& folder)
{
    // Only plain files ending in .journal are listed, and they are sorted by name, so other files
    // in the folder never count and the comparisons stay stable.
    return QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
}

QByteArray RecordedText(const QString& folder)
{
    const QStringList records = Records(folder);
    QString error;
    // The record is read only when exactly one exists. With none, several, or an unreadable one,
    // the result is the names joined inside angle brackets, such as "<1.journal,2.journal>" or
    // "<>", so a failed comparison shows what the folder held.
    const std::optional<TJournalEntry> entry =
        records.size() == 1 ? TJournalEntry::Read(folder + u'/' + records.first(), &error) : std::nullopt;
    return entry ? entry->Text : "<" + records.join(u',').toUtf8() + ">";
}

// What a copy that died leaves: its folder, with nobody holding its lock.
QString CopyAsOrphan(const QString& folder)
{
    // Fixed name under the journal root. Hidden files are copied too, so anything the folder keeps
    // besides its records comes along with them.
    const QString copy = TJournalFolder::Root() + QStringLiteral("/00000000-orphan");
    QDir().mkpath(copy);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(folder + u'/' + name, copy + u'/' + name);
    return copy;
}

// Key presses carrying each character, as typing sends them.
void Type(TEditorModule* module, const QString& text)
{
    // The editor gets focus first so the events count as typing. Qt::Key_unknown with the
    // character as its text inserts that character as one keystroke, and an undo can later take it
    // back.
    module->Editor()->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::KeyAction::Click, module->Editor(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEditorModule* ByCaption(const TManagerModule* manager, const QString& caption)
{
    // Returns the first editor whose caption matches, or nullptr when none does.
    for (TEditorModule* module : manager->EditorModules())
        if (module->Caption() == caption)
            return module;
    return nullptr;
}
} // namespace

// The journal of unsaved work and what the next start makes of it.
class TRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds one record with every field set, including a non-ASCII path and text holding CR LF,
    // UTF-8 and a null byte. The damaged variants are all derived from its serialized bytes, and
    // only the untouched bytes are expected to parse.
    void onlyWholeRecordsAreRead_data()
    {
        TJournalEntry entry;
        entry.Caption = QStringLiteral("New 1");
        entry.FilePath = QStringLiteral("/tmp/ñ.txt");
        entry.DiskStamp = {12, 34};
        entry.EncodingName = QStringLiteral("ANSI");
        entry.LineBreak = 1;
        entry.Written = QDateTime::currentDateTime();
        // The explicit length 22 keeps the embedded null and what follows it: "line" 4 + CR LF 2 +
        // ñ 2 + null 1 + "after a null" 12 + LF 1. The char* constructor alone would stop at the
        // null.
        entry.Text = QByteArray("line\r\nñ\0after a null\n", 22);
        const QByteArray whole = entry.Serialize();

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        QTest::newRow("whole") << whole << true;
        QTest::newRow("cut short") << whole.chopped(1) << false;
        // One extra byte at the end must make the record unreadable, not be ignored.
        QTest::newRow("longer") << whole + 'x' << false;
        QTest::newRow("description cut") << whole.left(40) << false;
        // Both keys have the same length, so the byte count stays the same and only the renamed
        // "length" key can make this row fail.
        QTest::newRow("description damaged") << QByteArray(whole).replace("\"length\"", "\"lxngth\"") << false;
        QTest::newRow("another file") << QByteArray("#!/bin/sh\necho hi\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void onlyWholeRecordsAreRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QString error;
        const std::optional<TJournalEntry> entry = TJournalEntry::Parse(bytes, &error);
        QCOMPARE(entry.has_value(), readable);
        // A failed parse must fill the error text, and a successful one must leave it empty.
        QCOMPARE(error.isEmpty(), readable);
        if (entry) {
            QCOMPARE(entry->Text, QByteArray("line\r\nñ\0after a null\n", 22));
            QCOMPARE(entry->FilePath, QStringLiteral("/tmp/ñ.txt"));
            QCOMPARE(entry->EncodingName, QStringLiteral("ANSI"));
            QCOMPARE(entry->DiskStamp, (TFileStamp{12, 34}));
            QCOMPARE(entry->LineBreak, 1);
        }
    }

    // Takes one document through typing, saving, undoing back to the saved text and closing
    // without saving. It checks after each Flush that a record exists only while the text differs
    // from the file on disk.
    void onlyUnsavedTextIsKept()
    {
        TEditorFixture fixture;
        fixture.Start();
        TRecoveryJournal* journal = fixture.Manager()->RecoveryJournal();
        const QString folder = journal->Folder();
        QVERIFY(QFileInfo(folder).isDir());

        TEditorModule* module = fixture.Open(fixture.Environment().WriteFile("a.txt", "one\n"));
        // Opening a file changes nothing, so no record is expected.
        journal->Flush();
        QCOMPARE(Records(folder), QStringList());

        Type(module, QStringLiteral("xy"));
        QVERIFY(journal->HasPendingChanges());
        // Calls the journal's timer slot by hand instead of waiting for the timer.
        journal->JournalTimerTimer();
        journal->Flush();
        // The caret starts at the beginning of the document, so "xy" lands before the file's
        // "one\n".
        QCOMPARE(RecordedText(folder), QByteArray("xyone\n"));

        // Saved: nothing left to recover.
        fixture.Manager()->FileCommands()->SaveAction->trigger();
        journal->Flush();
        QCOMPARE(Records(folder), QStringList());

        // Undone back to the saved text.
        Type(module, QStringLiteral("z"));
        journal->Flush();
        QCOMPARE(Records(folder).size(), 1);
        module->Editor()->undo();
        journal->Flush();
        QCOMPARE(Records(folder), QStringList());

        // Closed without saving.
        TEditorModule* fresh = fixture.Manager()->CreateNewEditor();
        Type(fresh, QStringLiteral("draft"));
        journal->Flush();
        QCOMPARE(RecordedText(folder), QByteArray("draft"));
        // "New 1" is the caption of the first unnamed document. Unexpected() lists every dialog
        // that had no prepared answer, so an empty list means only this question was asked.
        fixture.Answers().Answer(QStringLiteral("Save the \"New 1\" changes?"), QMessageBox::No);
        fixture.Manager()->FileCommands()->CloseAction->trigger();
        QCOMPARE(fixture.Answers().Unexpected(), QStringList());
        journal->Flush();
        QCOMPARE(Records(folder), QStringList());

        // A normal end leaves nothing behind.
        Type(module, QStringLiteral("w"));
        journal->Flush();
        fixture.Answers().Answer(QStringLiteral("Save the \"a.txt\" changes?"), QMessageBox::No);
        QVERIFY(fixture.Form()->close());
        // A normal close removes the run's whole journal folder, not just its records.
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(fixture.Answers().Unexpected(), QStringList());
    }

    void recoveredDocumentsSaveWhereTheyBelong_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("recover") << int(QMessageBox::Yes);
        QTest::newRow("keep for later") << int(QMessageBox::No);
        QTest::newRow("discard") << int(QMessageBox::Discard);
    }

    // Leaves a modified file (ANSI, with é typed) and an unnamed draft in the journal and copies
    // the folder as an orphan. It then closes without saving and restarts, answering the recovery
    // question with Yes, No or Discard.
    void recoveredDocumentsSaveWhereTheyBelong()
    {
        QFETCH(int, answer);
        TEditorFixture fixture;
        fixture.Start();
        const QString path = fixture.Environment().WriteFile("a.txt", "old text\n");
        TEditorModule* file = fixture.Open(path);
        // ANSI is chosen so the recovered document must keep it: saving then writes é as the
        // single byte E9.
        file->SetEncoding(TEncodings::ANSI());
        Type(file, QStringLiteral("é edit "));
        Type(fixture.Manager()->CreateNewEditor(), QStringLiteral("fresh"));
        TRecoveryJournal* journal = fixture.Manager()->RecoveryJournal();
        journal->Flush();
        // The copy is taken before closing, because a normal close deletes the live folder.
        const QString orphan = CopyAsOrphan(journal->Folder());
        fixture.Answers().AnswerStartingWith(QStringLiteral("Save the"), QMessageBox::No);
        QVERIFY(fixture.Form()->close());

        fixture.Answers().AnswerStartingWith(Question, QMessageBox::StandardButton(answer));
        fixture.Restart();
        const QString asked = fixture.Answers().Asked().last();
        QVERIFY2(asked.startsWith(Question) && asked.contains(path) && asked.contains(QStringLiteral("New 1")), qPrintable(asked));
        // The question also names the journal root, so the user can see where the records lie.
        QVERIFY2(asked.contains(TJournalFolder::Root()), qPrintable(asked));

        if (answer == QMessageBox::Yes) {
            // Recovering removes the orphan folder.
            QVERIFY(!QFileInfo::exists(orphan));
            TEditorModule* recovered = fixture.Manager()->FindEditor(path);
            QVERIFY(recovered);
            QVERIFY(recovered->IsModified());
            QCOMPARE(recovered->Encoding(), TEncodings::ANSI());
            TEditorModule* draft = ByCaption(fixture.Manager(), QStringLiteral("New 1"));
            QVERIFY(draft);
            QVERIFY(draft->IsModified());
            QCOMPARE(draft->Editor()->text(), QStringLiteral("fresh"));
            // Save writes the file where it was, in its encoding and line breaks.
            fixture.Manager()->ActivateEditor(recovered);
            fixture.Manager()->FileCommands()->SaveAction->trigger();
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The typed text went in front of "old text", and in ANSI é became the single byte E9.
            QCOMPARE(saved.readAll(), QByteArray("\xE9 edit old text\n"));
            // What was recovered is kept again by this run.
            fixture.Manager()->RecoveryJournal()->Flush();
            // Once the recovered file is saved it is no longer unsaved work, so only the draft is
            // recorded in the new run's journal.
            QCOMPARE(RecordedText(fixture.Manager()->RecoveryJournal()->Folder()), QByteArray("fresh"));
        } else {
            // The session may open the file again, as it is on disk.
            const TEditorModule* reopened = fixture.Manager()->FindEditor(path);
            // The session may reopen the file, but only as it is on disk, never with the journal's
            // edits.
            QVERIFY(!reopened || !reopened->IsModified());
            QVERIFY(!ByCaption(fixture.Manager(), QStringLiteral("New 1")));
            // No keeps the orphan for a later start. Discard deletes it.
            QCOMPARE(QFileInfo::exists(orphan), answer == QMessageBox::No);
        }
        if (answer == QMessageBox::No) {
            // Kept until the user discards them.
            fixture.Answers().AnswerStartingWith(Question, QMessageBox::Discard);
            fixture.Restart();
            QVERIFY(!QFileInfo::exists(orphan));
        }
    }

    // Writes a record into a journal folder made for another configuration directory and copies
    // that folder as an orphan. It also writes a record into a live folder for this configuration.
    // The start is expected to ask nothing and to delete neither record.
    void otherCopiesJournalsAreLeftAlone()
    {
        TEditorFixture fixture;
        // The configuration is loaded before the fixture starts because the live folder below is
        // created for the user configuration directory.
        TGeneralConfig::LoadConfig();
        TJournalEntry entry;
        entry.Caption = QStringLiteral("New 1");
        entry.Text = "theirs";
        QString error;
        // A copy with another configuration that died, and a live copy with ours.
        std::unique_ptr<TJournalFolder> other = TJournalFolder::Create(QStringLiteral("/elsewhere/Config"), &error);
        QVERIFY2(other, qPrintable(error));
        QVERIFY(entry.Write(other->EntryPath(1), &error));
        const QString otherOrphan = CopyAsOrphan(other->Path());
        // The live folder stays held by this object until the test returns, across Start.
        std::unique_ptr<TJournalFolder> live = TJournalFolder::Create(TGeneralConfig::GetUserConfigDir(), &error);
        QVERIFY(entry.Write(live->EntryPath(1), &error));

        fixture.Start();
        QCOMPARE(fixture.Answers().Asked(), QStringList());
        QVERIFY(QFileInfo::exists(otherOrphan + QStringLiteral("/1.journal")));
        QVERIFY(QFileInfo::exists(live->EntryPath(1)));
    }

    // Places a record whose header promises 99 bytes of text but holds only five beside a good
    // record in an orphan. The start must name the damaged file in a report, recover the good
    // document and leave the damaged file on disk.
    void unreadableRecordIsReportedAndKept()
    {
        TEditorFixture fixture;
        fixture.Start();
        TEditorModule* module = fixture.Manager()->CurrentModule();
        Type(module, QStringLiteral("good"));
        TRecoveryJournal* journal = fixture.Manager()->RecoveryJournal();
        journal->Flush();
        const QString orphan = CopyAsOrphan(journal->Folder());
        QFile damaged(orphan + QStringLiteral("/7.journal"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The length field says 99, but only the five bytes of "short" follow.
        damaged.write("TovelEditor journal 1\n{\"length\": 99}\nshort");
        damaged.close();
        fixture.Answers().AnswerStartingWith(QStringLiteral("Save the"), QMessageBox::No);
        QVERIFY(fixture.Form()->close());

        fixture.Answers().AnswerStartingWith(Question, QMessageBox::Yes);
        fixture.Restart();
        QVERIFY(std::any_of(fixture.Answers().Asked().cbegin(), fixture.Answers().Asked().cend(), [&](const QString& text) {
            return text.startsWith(QStringLiteral("These recovery files cannot be read")) && text.contains(damaged.fileName());
        }));
        QVERIFY(ByCaption(fixture.Manager(), QStringLiteral("New 1")));
        QCOMPARE(ByCaption(fixture.Manager(), QStringLiteral("New 1"))->Editor()->text(), QStringLiteral("good"));
        QVERIFY(damaged.exists());
    }
};

TOVEL_TEST(TRecoveryTest)
#include "RecoveryTest.moc"
