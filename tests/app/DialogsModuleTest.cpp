#include "app/DialogsModule.h"
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestMain.h"

#include <QTest>

class TDialogsModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void choosersAskTheResponder()
    {
        TScriptedAnswers answers;
        answers.AnswerChooser("Pick", {"/tmp/a.txt", "/tmp/b.txt"});
        answers.AnswerChooser("Where", {"/tmp/out.txt"});
        answers.AnswerChooser("Folder", {"/tmp"});
        TDialogsModule dialogs;

        QCOMPARE(dialogs.ChooseFilesToOpen("Pick", "/home", "*.*"), (QStringList{"/tmp/a.txt", "/tmp/b.txt"}));
        QCOMPARE(dialogs.ChooseFileToSave("Where", "/home", "*.txt"), QString("/tmp/out.txt"));
        QCOMPARE(dialogs.ChooseDirectory("Folder", "/home"), QString("/tmp"));
        QVERIFY(answers.Unexpected().isEmpty());
    }

    void unscriptedChooserCancelsAndIsFlagged()
    {
        TScriptedAnswers answers;
        TDialogsModule dialogs;
        QVERIFY(dialogs.ChooseFileToSave("Save where?", "/home", "*.txt").isEmpty());
        QCOMPARE(answers.Unexpected(), QStringList{"Save where?"});
    }
};

TOVEL_TEST(TDialogsModuleTest)
#include "DialogsModuleTest.moc"
