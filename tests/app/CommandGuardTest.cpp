/*
 * Tests how TCommandGuard holds back work that arrives while a command runs. That work can be
 * closures passed to WhenIdle, a forwarded command line or a file drop during the exit question, a
 * window close during a save question or a long open, and a timer tick during a save error. Each
 * scenario drives the real main form through TEditorFixture, whose Answers() scripts replies by
 * question text and runs a lambda while a given question is on screen. Checks are made both inside
 * the question, where nothing may have changed yet, and afterwards with QTRY_ macros, because the
 * held-back work runs later from the event loop. Contents reads files back to prove nothing was
 * saved.
 */
#include "app/FileCommands.h"
#include "app/AppInstances.h"
#include "app/CommandGuard.h"
#include "app/EditorModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "tests/common/EditorFixture.h"
#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestMain.h"

#include <Qsci/qsciscintilla.h>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {
QString SaveQuestion(const QString& caption)
{
    // Answers and the Asked() list are matched by this text, so it must follow the program's
    // wording exactly, e.g. "a.txt" gives Save the "a.txt" changes?.
    return QStringLiteral("Save the \"%1\" changes?").arg(caption);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the comparison against the expected
    // bytes fails instead of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file dragged from a file manager and let go over `target`.
void Drop(QWidget* target, const QString& path)
{
    // The mime data lives only for this call, and both events are delivered synchronously by
    // sendEvent, enter before drop as a real drag would send them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}
} // namespace

// Work that reaches the program while a command waits in a question or lets
// events run: it waits for the command's end instead of freeing what the
// command holds.
class TCommandGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void waitingWorkRunsInOrderAfterTheCommand()
    {
        TCommandGuard guard;
        QStringList ran;
        {
            // Opens a command on the guard for this block; the checks below expect closures given
            // meanwhile to wait, even while events are processed.
            TCommandGuard::TScope command(guard);
            guard.WhenIdle([&] { ran.append("first"); });
            guard.WhenIdle([&] {
                ran.append("second");
                // Runs as a command itself: what it brings waits for it.
                guard.WhenIdle([&] { ran.append("third"); });
                ran.append("second ends");
            });
            // Processing events inside the command must not run the waiting closures.
            QCoreApplication::processEvents();
            QVERIFY(ran.isEmpty());
        }
        // Leaving the scope does not run the waiting work at once; it runs later from the event
        // loop, hence the QTRY_COMPARE next.
        QVERIFY(ran.isEmpty());
        // "third" after "second ends" shows that work added by a running closure waits until that
        // closure returns.
        QTRY_COMPARE(ran, (QStringList{"first", "second", "second ends", "third"}));
        guard.WhenIdle([&] { ran.append("at once"); });
        // With no command open, WhenIdle runs the closure before it returns, so the entry is
        // already last without waiting.
        QCOMPARE(ran.last(), QString("at once"));
    }

    // Each row pairs a way the file arrives with an answer that keeps the program running; the
    // editor drop is run with Cancel only.
    void arrivalDuringExitQuestion_data()
    {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("command line, No") << "command line" << QMessageBox::No;
        QTest::newRow("command line, Cancel") << "command line" << QMessageBox::Cancel;
        QTest::newRow("drop on the window, No") << "window drop" << QMessageBox::No;
        QTest::newRow("drop on the window, Cancel") << "window drop" << QMessageBox::Cancel;
        QTest::newRow("drop on the editor, Cancel") << "editor drop" << QMessageBox::Cancel;
    }

    // A document the user emptied is asked about at exit; a file arrives
    // meanwhile. The program stays for it: with the document kept (Cancel)
    // or closed unsaved (No).
    void arrivalDuringExitQuestion()
    {
        QFETCH(QString, arrival);
        QFETCH(QMessageBox::StandardButton, answer);
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha\n");
        const QString b = fixture.Environment().WriteFile("b.txt", "beta\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // Emptying the text makes the document modified, so closing the form asks the save
        // question.
        fixture.Open(a)->Editor()->setText("");

        // The arrival is made while the question is shown, and the count of one proves b.txt was
        // not opened during the question.
        fixture.Answers().Answer(SaveQuestion("a.txt"), answer).WhileAsking(SaveQuestion("a.txt"), [&] {
            if (arrival == "command line")
                emit fixture.Form()->Instances()->ReceiveCmdLine({"TovelEditor", b});
            else if (arrival == "window drop")
                Drop(fixture.Form(), b);
            else
                Drop(manager->CurrentModule()->Editor()->viewport(), b);
            QCOMPARE(manager->EditorModules().size(), 1);
        });
        // close() returns false: the program stays, although the question was answered, because a
        // file arrived meanwhile.
        QVERIFY(!fixture.Form()->close());
        // With No the edit is discarded and with Cancel it is kept unsaved; either way the file on
        // disk keeps its text.
        QCOMPARE(Contents(a), QByteArray("alpha\n"));
        // The same manager object is still in place, so it was not replaced or freed while the
        // question was open.
        QCOMPARE(fixture.Form()->Manager(), manager);
        QVERIFY(!manager->ClosingProgram());
        // The program takes the file once the question is gone.
        if (answer == QMessageBox::No) {
            // With No the emptied a.txt was closed unsaved, so only b.txt is open once the
            // held-back open runs.
            QTRY_COMPARE(fixture.Captions(), QStringList{"b.txt"});
        } else {
            QTRY_COMPARE(fixture.Captions(), (QStringList{"a.txt", "b.txt"}));
            // Cancel kept the emptied a.txt open, still unsaved.
            QVERIFY(manager->FindEditor(a)->IsModified());
        }
        // Exactly one question was asked; neither the arrival nor the held-back open raised
        // another save question.
        QCOMPARE(fixture.Answers().Asked(), QStringList{SaveQuestion("a.txt")});
    }

    void closeDuringQuestionWaitsForTheAnswer()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        fixture.Open(a)->Editor()->setText("edited\n");

        // The close inside the question must fail and leave the manager alive; it is carried out
        // only once the command is over.
        fixture.Answers().Answer(SaveQuestion("a.txt"), QMessageBox::No).WhileAsking(SaveQuestion("a.txt"), [&] {
            QVERIFY(!fixture.Form()->close());
            QVERIFY(fixture.Form()->Manager());
        });
        // Closing the modified document raises the question; this trigger returns only after the
        // answer No is given.
        manager->FileCommands()->CloseAction->trigger();
        // The close comes after the command, with nothing left to ask about.
        QTRY_VERIFY(!fixture.Form()->Manager());
        // The deferred close hid the window as well as freeing the manager.
        QVERIFY(!fixture.Form()->isVisible());
        QCOMPARE(fixture.Answers().Asked(), QStringList{SaveQuestion("a.txt")});
        // No discarded the edit, so the file keeps its original text.
        QCOMPARE(Contents(a), QByteArray("alpha\n"));
    }

    void closeDuringLongOpenStopsTheOpen()
    {
        TEditorFixture fixture;
        // Thirty files make the open long enough to let events through between files.
        const QStringList files = fixture.Environment().WriteFiles(30);
        fixture.Start();
        // Arrives as soon as the opening run lets events through.
        QTimer::singleShot(0, fixture.Form(), [&] { QVERIFY(!fixture.Form()->close()); });
        fixture.Manager()->OpenFiles(files);
        // Right after OpenFiles returns the manager still exists: the close waits for events.
        QVERIFY(fixture.Manager());
        // Fewer than thirty editors show that the close stopped the open part way.
        QVERIFY(fixture.Manager()->EditorModules().size() < files.size());
        QTRY_VERIFY(!fixture.Form()->Manager());
    }

    void commandsStartedDuringLongOpenAreRefused()
    {
        TEditorFixture fixture;
        const QStringList files = fixture.Environment().WriteFiles(6);
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // Close All is triggered from inside the open; the test expects it not to close anything
        // that was opened.
        QTimer::singleShot(0, fixture.Form(), [&] { manager->FileCommands()->CloseAllAction->trigger(); });
        manager->OpenFiles(files);
        // All six files are open when OpenFiles returns.
        QCOMPARE(manager->EditorModules().size(), files.size());
    }

    void saveErrorIsNotFollowedByReloadQuestion()
    {
        TEditorFixture fixture;
        const QString a = fixture.Environment().WriteFile("a.txt", "alpha\n");
        fixture.Start();
        TManagerModule* manager = fixture.Manager();
        // The text is changed so that saving has something to write and the save can fail.
        fixture.Open(a)->Editor()->setText("edited, and longer than the disk allows\n");
        // The file changes elsewhere, then saving over it fails on a full disk.
        QCOMPARE(QProcess::execute("sh", {"-c", "printf more >> \"$1\"", "sh", a}), 0);
        // Held until the end of the test so that the save below fails.
        const TFileSizeLimit fullDisk(8);

        bool ticked = false;
        // The external-change tick is run from inside the error message, the moment a reload
        // question could interrupt it.
        fixture.Answers().WhileAsking("Sorry", [&] {
            manager->ExternalTimerTimer();
            ticked = true;
        });
        manager->FileCommands()->SaveAction->trigger();
        // Proves the error message was shown and the tick really ran within it.
        QVERIFY(ticked);
        // Only one question was asked: the tick raised no reload question.
        QCOMPARE(fixture.Answers().Asked().size(), 1);
        QVERIFY(fixture.Answers().Asked().first().startsWith("Sorry"));
        // The failed save leaves the document modified.
        QVERIFY(manager->CurrentModule()->IsModified());
    }
};

TOVEL_TEST(TCommandGuardTest)
#include "CommandGuardTest.moc"
