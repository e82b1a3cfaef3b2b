#pragma once

#include <QDialog>
#include <QKeySequence>

class QKeySequenceEdit;
class QLabel;

// Asks for one key press for a command, under the command's caption. Return
// and Escape answer the dialog; the field's clear button takes the key away.
class TEditShortcutForm : public QDialog
{
    Q_OBJECT

public:
    TEditShortcutForm(const QString& caption, const QKeySequence& shortcut, QWidget* parent = nullptr);

    QKeySequence Shortcut() const;
    void SetShortcut(const QKeySequence& shortcut);

    QLabel* CaptionLabel;
    QKeySequenceEdit* ShortcutHotKey;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
