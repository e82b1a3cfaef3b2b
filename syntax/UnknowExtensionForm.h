#pragma once

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class TSyntaxModule;

// Asks which language a file of an unknown extension is written in.
class TUnknowExtensionForm : public QDialog
{
    Q_OBJECT

public:
    explicit TUnknowExtensionForm(const TSyntaxModule& module, QWidget* parent = nullptr);

    // The file whose extension is asked about; set before showing.
    QString FFilePath;

    // Shows the form modally, or asks the installed responder instead, and
    // returns the chosen friendly name; nullopt for Cancel or no selection.
    std::optional<QString> Execute();

    QListWidget* LanguagesListBox() const { return FLanguagesListBox; }
    QLabel* Label() const { return FLabel; }
    QDialogButtonBox* Buttons() const { return FButtons; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormatLabel();
    QString SelectedLanguage() const;

    QLabel* FLabel;
    QListWidget* FLanguagesListBox;
    QDialogButtonBox* FButtons;
};
