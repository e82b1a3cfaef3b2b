/*
 * Installs itself as the program's dialog responder while it lives and reinstalls the one it
 * replaced. The public setters only fill lookup maps. The overridden Answer methods are called by
 * the program in place of a real dialog: each records the request, then looks up the scripted
 * reply, and records any question without one in Unexpected.
 */
#include "tests/common/ScriptedAnswers.h"

#include <QFileInfo>

TScriptedAnswers::TScriptedAnswers()
    : FPrevious(TDialogResponder::Current())
{
    TDialogResponder::Install(this);
}

TScriptedAnswers::~TScriptedAnswers()
{
    TDialogResponder::Install(FPrevious);
}

TScriptedAnswers& TScriptedAnswers::Answer(const QString& text, QMessageBox::StandardButton button)
{
    FButtons.insert(text, button);
    return *this;
}

TScriptedAnswers& TScriptedAnswers::AnswerStartingWith(const QString& start, QMessageBox::StandardButton button)
{
    FButtonsByStart.insert(start, button);
    return *this;
}

TScriptedAnswers& TScriptedAnswers::AnswerInput(const QString& prompt, const std::optional<QString>& value)
{
    FInputs.insert(prompt, value);
    return *this;
}

TScriptedAnswers& TScriptedAnswers::AnswerChooser(const QString& title, const QStringList& paths)
{
    FChoices.insert(title, paths);
    return *this;
}

TScriptedAnswers& TScriptedAnswers::AnswerChoice(const QString& prompt, const std::optional<QString>& item)
{
    FChosenItems.insert(prompt, item);
    return *this;
}

QMessageBox::StandardButton TScriptedAnswers::AnswerMessage(const TMessageRequest& request)
{
    FMessages.append(request);
    FAsked.append(request.Text);
    // Only the first matching entry runs, and it is moved out and erased before running, so a
    // question asked again from inside the events does not trigger them a second time.
    for (auto it = FEventsWhileAsking.begin(); it != FEventsWhileAsking.end(); ++it) {
        if (request.Text.startsWith(it.key())) {
            const std::function<void()> events = std::move(it.value());
            FEventsWhileAsking.erase(it);
            events();
            break;
        }
    }
    // A plain notice needs no scripted answer: OK is its only button.
    if (request.Buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    // Prefix answers are tried before exact ones. When several prefixes match, QMap's ascending
    // key order decides, so "Save" is tried before "Save changes".
    for (auto it = FButtonsByStart.cbegin(); it != FButtonsByStart.cend(); ++it)
        if (request.Text.startsWith(it.key()))
            return it.value();
    // An unscripted question with any buttons beyond OK gets Cancel.
    if (!FButtons.contains(request.Text)) {
        FUnexpected.append(request.Text);
        return QMessageBox::Cancel;
    }
    return FButtons.value(request.Text);
}

TScriptedAnswers& TScriptedAnswers::WhileAsking(const QString& text, std::function<void()> events)
{
    FEventsWhileAsking.insert(text, std::move(events));
    return *this;
}

std::optional<QString> TScriptedAnswers::AnswerInput(const TInputRequest& request)
{
    FAsked.append(request.Prompt);
    if (!FInputs.contains(request.Prompt)) {
        FUnexpected.append(request.Prompt);
        return std::nullopt;
    }
    return FInputs.value(request.Prompt);
}

TScriptedAnswers& TScriptedAnswers::AnswerChooserOnce(const QString& title, const QStringList& paths)
{
    FQueuedChoices[title].append(paths);
    return *this;
}

namespace {
// What the file dialog makes of a typed name: one without any dot gets the
// default suffix.
QStringList WithDefaultSuffix(QStringList paths, const QString& suffix)
{
    if (suffix.isEmpty())
        return paths;
    // With suffix "txt", "notes" becomes "notes.txt", while "notes.md" and an existing folder are
    // left as they are.
    for (QString& path : paths)
        if (!QFileInfo(path).fileName().contains(u'.') && !QFileInfo(path).isDir())
            path += u'.' + suffix;
    return paths;
}
} // namespace

QStringList TScriptedAnswers::AnswerChooser(const TChooserRequest& request)
{
    FChooserRequests.append(request);
    FAsked.append(request.Title);
    // value() on a missing title returns an empty list without inserting one, so only a non-empty
    // queue is consumed, one entry per call.
    if (!FQueuedChoices.value(request.Title).isEmpty())
        return WithDefaultSuffix(FQueuedChoices[request.Title].takeFirst(), request.DefaultSuffix);
    if (!FChoices.contains(request.Title)) {
        FUnexpected.append(request.Title);
        return {};
    }
    return WithDefaultSuffix(FChoices.value(request.Title), request.DefaultSuffix);
}

std::optional<QString> TScriptedAnswers::AnswerChoice(const TChoiceRequest& request)
{
    FChoiceRequests.append(request);
    FAsked.append(request.Prompt);
    const auto scripted = FChosenItems.constFind(request.Prompt);
    // A scripted nullopt passes through as Cancel. A scripted item that is not among the offered
    // items counts as unscripted.
    if (scripted == FChosenItems.constEnd() || (*scripted && !request.Items.contains(**scripted))) {
        FUnexpected.append(request.Prompt);
        return std::nullopt;
    }
    return *scripted;
}
