/*
 * Checks TI18nModule's message boxes, questions, input prompts and language catalogues, with
 * TScriptedAnswers answering by message text, recording each box's caption and buttons, and
 * listing every message it had no answer for. Languages are switched through SetLanguage, and
 * cleanup returns to en-US after each test.
 */
#include "tests/common/ScriptedAnswers.h"
#include "tests/common/TestMain.h"
#include "ui/I18nModule.h"

#include <QCoreApplication>
#include <QTest>

class TI18nModuleTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs cleanup after every test function, so a test that switched to Spanish cannot leave
    // later tests translated.
    void cleanup() { TI18nModule::Instance()->SetLanguage("en-US"); }

    void messagesCarryTheirCaptionsAndButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("buttons");
        // Confirmation is the only kind that shows Yes and No; the other three show just Ok.
        QTest::newRow("warning") << int(TMessageKind::Warning) << "Tovel Editor - Warning" << int(QMessageBox::Ok);
        QTest::newRow("error") << int(TMessageKind::Error) << "Tovel Editor - Error" << int(QMessageBox::Ok);
        QTest::newRow("information") << int(TMessageKind::Information) << "Tovel Editor - Information"
                                     << int(QMessageBox::Ok);
        QTest::newRow("confirmation") << int(TMessageKind::Confirmation) << "Tovel Editor - Confirm"
                                      << int(QMessageBox::Yes | QMessageBox::No);
    }

    void messagesCarryTheirCaptionsAndButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(int, buttons);
        TScriptedAnswers answers;
        // Only Confirm consults the scripted Yes, and returns true for it.
        answers.Answer("Sure?", QMessageBox::Yes);
        TI18nModule* i18n = TI18nModule::Instance();
        switch (TMessageKind(kind)) {
        case TMessageKind::Warning: i18n->ShowWarning("Sure?"); break;
        case TMessageKind::Error: i18n->ShowError("Sure?"); break;
        case TMessageKind::Information: i18n->ShowInformation("Sure?"); break;
        case TMessageKind::Confirmation: QVERIFY(i18n->Confirm("Sure?")); break;
        }
        QCOMPARE(answers.Messages().size(), 1);
        QCOMPARE(answers.Messages().first().Caption, caption);
        QCOMPARE(int(answers.Messages().first().Buttons), buttons);
        // Each row's message was scripted, so nothing lands in Unexpected.
        QVERIFY(answers.Unexpected().isEmpty());
    }

    void questionsReturnTheScriptedButton()
    {
        TScriptedAnswers answers;
        answers.Answer("Save?", QMessageBox::NoToAll);
        const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::Cancel;
        QCOMPARE(TI18nModule::Instance()->Question("Save?", buttons), QMessageBox::NoToAll);
        // An unscripted question answers Cancel and is listed in Unexpected.
        QCOMPARE(TI18nModule::Instance()->Question("Unscripted?"), QMessageBox::Cancel);
        QCOMPARE(answers.Unexpected(), QStringList{"Unscripted?"});
    }

    void inputQuery()
    {
        TScriptedAnswers answers;
        answers.AnswerInput("Address", QString("ftp://127.0.0.1"));
        // std::nullopt scripts a cancelled prompt, which InputQuery returns as nullopt; a string
        // scripts the typed value.
        answers.AnswerInput("Name", std::nullopt);
        QCOMPARE(TI18nModule::Instance()->InputQuery("Open URL", "Address"), std::optional<QString>("ftp://127.0.0.1"));
        QCOMPARE(TI18nModule::Instance()->InputQuery("Rename", "Name", "old"), std::nullopt);
    }

    void spanishCatalogue()
    {
        QVERIFY(TI18nModule::Instance()->SetLanguage("es-ES"));
        // The error caption reads the same in both languages, while the confirmation caption and
        // the "New %1" document name are translated.
        QCOMPARE(TI18nModule::Caption(TMessageKind::Error), QString("Tovel Editor - Error"));
        QCOMPARE(TI18nModule::Caption(TMessageKind::Confirmation), QString("Tovel Editor - Confirmar"));
        QCOMPARE(QCoreApplication::translate("TManagerModule", "New %1").arg(3), QString("Nuevo 3"));

        // SetLanguage returns true for a culture it has a catalogue for; back in English the same
        // lookup gives "New 3".
        QVERIFY(TI18nModule::Instance()->SetLanguage("en-US"));
        QCOMPARE(QCoreApplication::translate("TManagerModule", "New %1").arg(3), QString("New 3"));
    }

    void unknownLanguageKeepsEnglish()
    {
        // An unknown culture returns false and leaves English in place.
        QVERIFY(!TI18nModule::Instance()->SetLanguage("xx-XX"));
        QCOMPARE(TI18nModule::Caption(TMessageKind::Warning), QString("Tovel Editor - Warning"));
    }
};

TOVEL_TEST(TI18nModuleTest)
#include "I18nModuleTest.moc"
