#include "ui/HistoryComboBox.h"

#include <QCompleter>
#include <QLineEdit>

THistoryComboBox::THistoryComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The box matches the typed text against its list with the completer's
    // case sensitivity, completer or not.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void THistoryComboBox::FocusAllSelected()
{
    setFocus();
    lineEdit()->selectAll();
}
