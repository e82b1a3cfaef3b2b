#pragma once

#include "base/SafeFile.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

// Named texts kept one per file (completion templates, word lists): their
// names, the selected one's text, and "New", "Delete" and "Save", which
// write at once.
class TTextFilesEditor : public QWidget
{
    Q_OBJECT

public:
    // Where the texts live; the page showing them says.
    struct TFiles
    {
        std::function<QStringList()> Names;
        std::function<QString(const QString& name)> Path;
        std::function<QString(const QString& name)> Read;
        std::function<TSaveResult(const QString& name, const QString& text)> Write;
        // False with the reason when the file stays.
        std::function<bool(const QString& name, QString* reason)> Remove;
        // Whether "Ab" and "ab" name different texts.
        Qt::CaseSensitivity NameCase = Qt::CaseSensitive;
    };

    // The caption and prompt of the question for a new name.
    TTextFilesEditor(const QString& newCaption, const QString& newPrompt, QWidget* parent = nullptr);

    // Shows the names of `files`, none selected.
    void SetFiles(TFiles files);
    // Offers to save the shown text when it was changed since it was read
    // or saved; false when it stays unsaved because writing failed.
    bool KeepChanges();
    QString SelectedName() const;
    bool Select(const QString& name);

    // Asks for a name, then makes an empty text of that name.
    bool New();
    // Refuses a name in use and one that cannot name a file; the new text
    // is selected.
    bool New(const QString& name);
    // Asks first; selects the text that takes the deleted one's place.
    bool DeleteSelected();
    bool SaveSelected();

    QListWidget* NamesListBox;
    QPlainTextEdit* TextMemo;
    QPushButton* NewButton;
    QPushButton* DeleteButton;
    QPushButton* SaveButton;

signals:
    // An item before it joins the list: the page may give it a check box.
    void ItemMade(QListWidgetItem* item);

private:
    void Refill(const QString& select);
    void SelectionChanged();
    bool Write(const QString& name, const QString& text);
    void ReportFailure(const QString& name, const QString& reason);

    TFiles FFiles;
    // Whose text the memo holds.
    QString FShownName;
    QString FNewCaption;
    QString FNewPrompt;
};
