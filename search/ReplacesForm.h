#pragma once

#include <QDialog>
#include <QMessageBox>

class QLabel;

// Asks whether to replace one match, shown beside it: "Yes", "No",
// "Cancel" and "Yes to all".
class TReplacesForm : public QDialog
{
    Q_OBJECT

public:
    explicit TReplacesForm(QWidget* parent = nullptr);

    // The message for replacing `search` by `replace`.
    static QString Message(const QString& search, const QString& replace);
    // Where a dialog of `size` goes, in screen coordinates: beside the
    // match's left edge within `area` (the editor's client area), above the
    // match line when that ends in the lower third of the area, else below it.
    static QPoint Placement(const QRect& area, const QSize& size, int matchLeft, int lineBottom, int lineTop);

    // Yes, No, Cancel or YesToAll; closing the dialog answers Cancel.
    QMessageBox::StandardButton Ask(const QRect& area, int matchLeft, const QString& message, int lineBottom,
                                    int lineTop);

    QLabel* ConfirmLabel;

private:
    QMessageBox::StandardButton FAnswer = QMessageBox::Cancel;
};
