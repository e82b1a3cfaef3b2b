#pragma once

#include "ui/DialogResponder.h"

#include <QList>
#include <QMap>

#include <functional>

// Answers the program's questions in a test, by the question's text (for
// choosers: by title; for choices: by prompt), and records what was asked. A
// question without a scripted answer is recorded in Unexpected() and answered
// with Cancel, so the test can fail on it. A save chooser adds its default
// suffix to a scripted name, as the real dialog does to a typed one.
class TScriptedAnswers : public TDialogResponder
{
public:
    TScriptedAnswers();
    ~TScriptedAnswers() override;

    TScriptedAnswers& Answer(const QString& text, QMessageBox::StandardButton button);
    // For a question whose text goes on with what the test cannot know (times).
    TScriptedAnswers& AnswerStartingWith(const QString& start, QMessageBox::StandardButton button);
    TScriptedAnswers& AnswerInput(const QString& prompt, const std::optional<QString>& value);
    TScriptedAnswers& AnswerChooser(const QString& title, const QStringList& paths);
    // Answers the next time only; queued answers come before the standing one.
    TScriptedAnswers& AnswerChooserOnce(const QString& title, const QStringList& paths);
    // Runs `events` once when a question or message that starts with `text`
    // is asked, before the answer: what reaches the program while a real
    // dialog waits for the user.
    TScriptedAnswers& WhileAsking(const QString& text, std::function<void()> events);
    // nullopt answers Cancel. An item the list does not offer is unexpected.
    TScriptedAnswers& AnswerChoice(const QString& prompt, const std::optional<QString>& item);

    const QList<TMessageRequest>& Messages() const { return FMessages; }
    const QList<TChoiceRequest>& Choices() const { return FChoiceRequests; }
    const QList<TChooserRequest>& Choosers() const { return FChooserRequests; }
    const QStringList& Asked() const { return FAsked; }
    const QStringList& Unexpected() const { return FUnexpected; }

    QMessageBox::StandardButton AnswerMessage(const TMessageRequest& request) override;
    std::optional<QString> AnswerInput(const TInputRequest& request) override;
    QStringList AnswerChooser(const TChooserRequest& request) override;
    std::optional<QString> AnswerChoice(const TChoiceRequest& request) override;

private:
    TDialogResponder* FPrevious;
    QMap<QString, QMessageBox::StandardButton> FButtons;
    QMap<QString, QMessageBox::StandardButton> FButtonsByStart;
    QMap<QString, std::optional<QString>> FInputs;
    QMap<QString, std::function<void()>> FEventsWhileAsking;
    QMap<QString, QStringList> FChoices;
    QMap<QString, QList<QStringList>> FQueuedChoices;
    QMap<QString, std::optional<QString>> FChosenItems;
    QList<TMessageRequest> FMessages;
    QList<TChoiceRequest> FChoiceRequests;
    QList<TChooserRequest> FChooserRequests;
    QStringList FAsked;
    QStringList FUnexpected;
};
