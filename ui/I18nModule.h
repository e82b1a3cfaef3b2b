#pragma once

#include "ui/DialogResponder.h"

#include <QObject>
#include <QTranslator>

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
    QString Language() const { return FLanguage; }
    static QString CatalogueDirectory();

    void ShowWarning(const QString& text);
    void ShowError(const QString& text);
    // The program's error frame around a file's path and the reason.
    void ShowFileError(const QString& path, const QString& reason);
    void ShowInformation(const QString& text);
    // Yes and No; true for Yes.
    bool Confirm(const QString& text);
    // Yes, No and Cancel unless other buttons are given.
    QMessageBox::StandardButton Question(
        const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QMessageBox::StandardButton MessageDlg(const QString& text, TMessageKind kind,
                                           QMessageBox::StandardButtons buttons);
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value = QString());

    static QString Caption(TMessageKind kind);

signals:
    // The interface language changed while the program runs: texts made
    // from formats are to be made again.
    void LanguageChanged();

private:
    QString FLanguage;
    std::unique_ptr<QTranslator> FTranslator;
    std::unique_ptr<QTranslator> FQtTranslator;
};
