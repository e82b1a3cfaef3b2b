#pragma once

#include <QDialog>
#include <QKeySequence>

class QKeySequenceEdit;
class QLabel;

// Asks for one key press for a command, under the command's caption.
class TEditShortcutForm : public QDialog
{
    Q_OBJECT

public:
    TEditShortcutForm(const QString& caption, const QKeySequence& shortcut, QWidget* parent = nullptr);

    QKeySequence Shortcut() const;
    void SetShortcut(const QKeySequence& shortcut);

    QLabel* CaptionLabel;
    QKeySequenceEdit* ShortcutHotKey;
};
