/*
 * Tests the dialogs module's file and folder choosers in two ways. With TScriptedAnswers
 * installed, each chooser call is answered by its title, and titles without an answer are
 * recorded. With no responder, the real QFileDialog opens and TFileDialogUser drives it from a
 * timer. The save-dialog cases check that the default suffix is added before the overwrite
 * question is asked and before the path is returned. This holds whether the name was typed, left
 * over from the last save or scripted.
 */
#include "app/DialogsModule.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {
// Plays the user at the real file dialog: types a name, presses its accept
// button and answers any question that follows with `answer`. Clicks are
// queued so that the modal loops they open do not run inside the timer.
class TFileDialogUser : public QObject
{
public:
    // Polling starts at once, every 20 ms, so the test builds this object before the blocking
    // dialog call; from then on each tick can see the modal widget that call opens.
    TFileDialogUser(const QString& typed, QMessageBox::StandardButton answer)
        : FTyped(typed)
        , FAnswer(answer)
    {
        connect(&FTimer, &QTimer::timeout, this, &TFileDialogUser::Step);
        FTimer.start(20);
    }

    bool SawDialog() const { return FSawDialog; }
    const QStringList& Questions() const { return FQuestions; }

private:
    // Each tick looks only at the active modal widget. A message box is answered once and
    // remembered by pointer, so a box still open on the next tick is not clicked again. The file
    // dialog is filled and accepted once, guarded by FSawDialog. FIdleTicks counts every tick that
    // matched neither case and is never reset, so after 500 such ticks in all, about ten seconds
    // at 20 ms, a dialog still open is rejected.
    void Step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != FBox) {
            FBox = box;
            FQuestions.append(box->text());
            QMetaObject::invokeMethod(box->button(FAnswer), &QAbstractButton::click, Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !FSawDialog) {
            FSawDialog = true;
            // The line edit and the button box are found by object name inside the dialog, and
            // keyClicks types the name into the edit as single key presses.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, FTyped);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        } else if (++FIdleTicks > 500 && modal) {
            // Something unforeseen stays open: close it, the test then fails.
            if (auto* open = qobject_cast<QDialog*>(modal))
                open->reject();
        }
    }

    QString FTyped;
    QMessageBox::StandardButton FAnswer;
    QTimer FTimer;
    bool FSawDialog = false;
    // A QPointer, so a box that has closed and been deleted reads as null rather than as a
    // dangling address.
    QPointer<QMessageBox> FBox;
    QStringList FQuestions;
    int FIdleTicks = 0;
};
} // namespace

class TDialogsModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void choosersAskTheResponder()
    {
        // Answers are keyed by the chooser's title, and each call below must pass the title
        // scripted for it.
        TScriptedAnswers answers;
        answers.AnswerChooser("Pick", {"/tmp/a.txt", "/tmp/b.txt"});
        answers.AnswerChooser("Where", {"/tmp/out.txt"});
        answers.AnswerChooser("Folder", {"/tmp"});
        TDialogsModule dialogs;

        QCOMPARE(dialogs.ChooseFilesToOpen("Pick", "/home", "*.*"), (QStringList{"/tmp/a.txt", "/tmp/b.txt"}));
        QCOMPARE(dialogs.ChooseFileToSave("Where", "/home", "*.txt"), QString("/tmp/out.txt"));
        QCOMPARE(dialogs.ChooseDirectory("Folder", "/home"), QString("/tmp"));
        // An empty Unexpected list means every chooser call found a scripted answer.
        QVERIFY(answers.Unexpected().isEmpty());
    }

    void unscriptedChooserCancelsAndIsFlagged()
    {
        TScriptedAnswers answers;
        TDialogsModule dialogs;
        // With no answer for this title, the chooser returns an empty path, as a cancel would, and
        // records the title.
        QVERIFY(dialogs.ChooseFileToSave("Save where?", "/home", "*.txt").isEmpty());
        QCOMPARE(answers.Unexpected(), QStringList{"Save where?"});
    }

    // The real dialog, no responder: the suffix is added before its overwrite check.
    void saveDialogAsksAboutTheNameWithItsSuffix_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("proposed"); // the name the dialog was last left with
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("questions");
        QTest::newRow("typed without suffix, file exists") << "notes.txt" << "" << "notes" << "notes.txt" << 1;
        QTest::newRow("typed without suffix, new file") << "other.txt" << "" << "notes" << "notes.txt" << 0;
        QTest::newRow("typed with another suffix") << "notes.md" << "" << "notes.md" << "notes.md" << 1;
        // Nothing is typed in this row, so the dialog accepts the proposed name it was opened
        // with.
        QTest::newRow("proposed name taken as it is") << "notes.txt" << "notes.txt" << "" << "notes.txt" << 1;
    }

    void saveDialogAsksAboutTheNameWithItsSuffix()
    {
        QFETCH(QString, existing);
        QFETCH(QString, proposed);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(int, questions);
        // No responder may be installed here, so ExecuteSaveDialog opens the real dialog that
        // TFileDialogUser drives.
        QVERIFY(!TDialogResponder::Current());
        TTestEnvironment environment;
        environment.WriteFile(existing, "kept");
        TDialogsModule dialogs;
        dialogs.SaveDialogInitialDir = environment.Home();
        dialogs.SaveDialogFileName = proposed;

        TFileDialogUser user(typed, QMessageBox::Yes);
        const QString path = dialogs.ExecuteSaveDialog(QString());
        QVERIFY(user.SawDialog());
        // The question count tells whether the dialog asked to overwrite. When it did, the
        // question's text must name the suffixed file, which shows the suffix was added before the
        // check.
        QCOMPARE(user.Questions().size(), questions);
        if (questions)
            QVERIFY2(user.Questions().first().contains(saved), qPrintable(user.Questions().first()));
        QCOMPARE(path, environment.Home() + u'/' + saved);
        // The module also stores the final name, suffix included, in SaveDialogFileName.
        QCOMPARE(dialogs.SaveDialogFileName, saved);
    }

    // A scripted answer goes through the same suffix rule as a typed name.
    void scriptedSaveAnswerGetsTheDefaultSuffix_data()
    {
        QTest::addColumn<QString>("scripted");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "/tmp/notes" << "/tmp/notes.txt";
        QTest::newRow("own suffix") << "/tmp/notes.md" << "/tmp/notes.md";
        // A name that starts with a dot gets no added suffix.
        QTest::newRow("leading dot") << "/tmp/.profile" << "/tmp/.profile";
    }

    void scriptedSaveAnswerGetsTheDefaultSuffix()
    {
        QFETCH(QString, scripted);
        QFETCH(QString, saved);
        TScriptedAnswers answers;
        // The save dialog's own title is used as the key, so the scripted path passes through
        // ExecuteSaveDialog as if it had been chosen there.
        answers.AnswerChooser(TDialogsModule::SaveDialogTitle(), {scripted});
        TDialogsModule dialogs;
        QCOMPARE(dialogs.ExecuteSaveDialog(QString()), saved);
        QVERIFY(answers.Unexpected().isEmpty());
    }
};

TOVEL_TEST(TDialogsModuleTest)
#include "DialogsModuleTest.moc"
