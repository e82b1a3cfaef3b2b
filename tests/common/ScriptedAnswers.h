#pragma once

#include "ui/DialogResponder.h"

#include <QList>
#include <QMap>

// Answers the program's questions in a test, by the question's text (for
// choosers: by title), and records what was asked. A question without a
// scripted answer is recorded in Unexpected() and answered with Cancel, so the
// test can fail on it.
class TScriptedAnswers : public TDialogResponder
{
public:
    TScriptedAnswers();
    ~TScriptedAnswers() override;

    TScriptedAnswers& Answer(const QString& text, QMessageBox::StandardButton button);
    TScriptedAnswers& AnswerInput(const QString& prompt, const std::optional<QString>& value);
    TScriptedAnswers& AnswerChooser(const QString& title, const QStringList& paths);

    const QList<TMessageRequest>& Messages() const { return FMessages; }
    const QStringList& Asked() const { return FAsked; }
    const QStringList& Unexpected() const { return FUnexpected; }

    QMessageBox::StandardButton AnswerMessage(const TMessageRequest& request) override;
    std::optional<QString> AnswerInput(const TInputRequest& request) override;
    QStringList AnswerChooser(const TChooserRequest& request) override;

private:
    TDialogResponder* FPrevious;
    QMap<QString, QMessageBox::StandardButton> FButtons;
    QMap<QString, std::optional<QString>> FInputs;
    QMap<QString, QStringList> FChoices;
    QList<TMessageRequest> FMessages;
    QStringList FAsked;
    QStringList FUnexpected;
};
