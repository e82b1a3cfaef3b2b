#pragma once

#include <QDialog>

class QFontComboBox;
class QSpinBox;

// Asks for the editors' font: a name from the installed fonts (or typed) and
// a size from 6 to 99.
class TEditorFontForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MinSize = 6;
    static constexpr int MaxSize = 99;

    TEditorFontForm(const QString& fontName, int fontSize, QWidget* parent = nullptr);

    // The name as written in the box: a typed name is kept as typed.
    QString FontName() const;
    int FontSize() const;

    QFontComboBox* FontNameBox;
    QSpinBox* FontSizeBox;
};
