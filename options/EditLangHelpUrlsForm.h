#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// Edits one language's help addresses, one per line.
class TEditLangHelpUrlsForm : public QDialog
{
    Q_OBJECT

public:
    // `urls` as stored: addresses joined by "¶".
    TEditLangHelpUrlsForm(const QString& langName, const QString& urls, QWidget* parent = nullptr);

    // The memo's addresses as they are stored, trimmed.
    QString Urls() const;

    // A stored value as the memo's lines: the pieces that are not blank.
    static QStringList UrlLines(const QString& urls);
    // The memo's text as a stored value: a single line as it stands, more
    // lines without the blank ones, joined by "¶".
    static QString JoinUrlLines(const QString& text);

    QLabel* LangNameLabel;
    QPlainTextEdit* LangHelpUrlsMemo;
    QLabel* HelpNoteStaticText;
};
