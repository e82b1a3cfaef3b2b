#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

enum class TMessageKind { Warning, Error, Information, Confirmation };

struct TMessageRequest
{
    TMessageKind Kind;
    QString Caption;
    QString Text;
    QMessageBox::StandardButtons Buttons;
    // More to read, behind the box's "Show Details..." button.
    QString Details;
};

struct TInputRequest
{
    QString Caption;
    QString Prompt;
    QString Value;
};

enum class TChooserKind { OpenFiles, SaveFile, Directory };

struct TChooserRequest
{
    TChooserKind Kind;
    QString Title;
    QString Directory;
    QString Filter;
    // Save only: what the dialog adds to a name typed without a suffix, as
    // QFileDialog::setDefaultSuffix does.
    QString DefaultSuffix;
};

// Choosing one item of a list, as a form that offers a list does.
struct TChoiceRequest
{
    QString Caption;
    QString Prompt;
    QStringList Items;
    QString Selected; // the item selected when the list opens
};

// Answers the program's questions instead of the user. When one is installed,
// message, input, choice and file dialogs ask it and show nothing; tests script it.
class TDialogResponder
{
public:
    virtual ~TDialogResponder() = default;

    virtual QMessageBox::StandardButton AnswerMessage(const TMessageRequest& request) = 0;
    // nullopt stands for Cancel.
    virtual std::optional<QString> AnswerInput(const TInputRequest& request) = 0;
    // An empty list stands for Cancel.
    virtual QStringList AnswerChooser(const TChooserRequest& request) = 0;
    // The chosen item; nullopt stands for Cancel.
    virtual std::optional<QString> AnswerChoice(const TChoiceRequest& request) = 0;

    static TDialogResponder* Current();
    static void Install(TDialogResponder* responder);
};
