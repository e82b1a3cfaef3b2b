#pragma once

#include "ui/DialogResponder.h"
#include "ui/Retranslator.h"

#include <QObject>
#include <QTranslator>

#include <functional>

#include <memory>
#include <optional>

// Picks the interface language, translates texts and shows the program's
// message and input dialogs. One instance lives from start-up to exit.
class TI18nModule : public QObject
{
    Q_OBJECT

public:
    explicit TI18nModule(QObject* parent = nullptr);
    ~TI18nModule() override;

    static TI18nModule* Instance();

    // Culture names as stored in the settings: "en-US", "es-ES".
    bool SetLanguage(const QString& cultureName);
    // Switches the running interface to `cultureName` and stores the choice.
    bool SwitchLanguage(const QString& cultureName);
    // The same without storing the choice: the options dialog stores it
    // with its other settings, or not at all when cancelled.
    bool ShowLanguage(const QString& cultureName);
    // English, built in, and every language with a catalogue beside the program.
    static QStringList Cultures();
    // A culture's name in its own language: "English", "Español".
    static QString NativeName(const QString& cultureName);
    QString Language() const { return FLanguage; }
    static QString CatalogueDirectory();

    void ShowWarning(const QString& text);
    void ShowError(const QString& text);
    // The program's error frame around a file's path and the reason.
    void ShowFileError(const QString& path, const QString& reason);
    void ShowInformation(const QString& text);
    // Yes and No; true for Yes. `details` can be read before answering.
    bool Confirm(const QString& text, const QString& details = QString());
    // Yes, No and Cancel unless other buttons are given.
    QMessageBox::StandardButton Question(
        const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QMessageBox::StandardButton MessageDlg(const QString& text, TMessageKind kind,
                                           QMessageBox::StandardButtons buttons, const QString& details = QString());
    // A question in a form of the caller's own, with its own look and
    // place: a responder answers it like a message, else `show` shows the
    // form and returns its answer.
    QMessageBox::StandardButton AskInForm(const TMessageRequest& request,
                                          const std::function<QMessageBox::StandardButton()>& show);
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value = QString());

    static QString Caption(TMessageKind kind);

signals:
    // The interface language changed while the program runs: texts made
    // from formats are to be made again.
    void LanguageChanged();

private:
    QString FLanguage;
    std::unique_ptr<TRetranslator> FTranslator;
    std::unique_ptr<QTranslator> FQtTranslator;
};
