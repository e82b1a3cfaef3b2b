/*
 * A dialog with an editable font combo and a size spin box, both filled from the stored font;
 * after exec returns Accepted, the caller reads FontName and FontSize.
 */
#include "ui/EditorFontForm.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

TEditorFontForm::TEditorFontForm(const QString& fontName, int fontSize, QWidget* parent)
    : QDialog(parent)
    , FontNameBox(new QFontComboBox)
    , FontSizeBox(new QSpinBox)
{
    setObjectName(QStringLiteral("EditorFontForm"));
    setWindowTitle(tr("Tovel Editor - Editor font"));
    FontNameBox->setObjectName(QStringLiteral("FontNameBox"));
    // Editable with NoInsert lets any name be typed without adding it to the list.
    FontNameBox->setEditable(true);
    FontNameBox->setInsertPolicy(QComboBox::NoInsert);
    // Lists fonts of every writing system, not only those of the current locale.
    FontNameBox->setWritingSystem(QFontDatabase::Any);
    // The stored name stays as it was, whether or not it is installed.
    FontNameBox->setEditText(fontName);
    FontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
    // The spin box clamps the given size into 6 to 99, so a stored 120 opens as 99.
    FontSizeBox->setRange(MinSize, MaxSize);
    FontSizeBox->setValue(fontSize);

    auto* buttons = new QDialogButtonBox;
    QPushButton* go = buttons->addButton(tr("Go!"), QDialogButtonBox::AcceptRole);
    // Pressing Enter accepts through Go!.
    go->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Font name"), FontNameBox);
    layout->addRow(tr("Font size"), FontSizeBox);
    layout->addRow(buttons);
    // The fixed size constraint holds the dialog at its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TEditorFontForm::FontName() const
{
    return FontNameBox->currentText();
}

int TEditorFontForm::FontSize() const
{
    return FontSizeBox->value();
}
