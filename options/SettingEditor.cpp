/*
 * Builds the Qt control for one setting from its view's control kind and the field's type, and
 * reads or writes the field's value through it. The constructor sets FWidget, the widget placed in
 * the form, and FInput, the control that holds the value. For the slider and directory kinds
 * FWidget is a container and FInput the slider or line edit inside it; for the other kinds both
 * are the same widget. Value and SetValue find the control by casting FInput, so the QVariant's
 * type follows the control, and a combo gives its index or its text depending on FType.
 */
#include "options/SettingEditor.h"

#include "base/Encodings.h"
#include "config/WinColor.h"
#include "options/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace {
QString Translated(const char* text)
{
    // Translates in the "TOptionsForm" context; a null text gives an empty string, so a view
    // without a caption or suffix yields none.
    return text ? QCoreApplication::translate("TOptionsForm", text) : QString();
}

QStringList EncodingNames()
{
    QStringList names;
    // Runs over every tag from UTF8Tag to ASCIITag inclusive, so combo index i stands for tag
    // UTF8Tag + i.
    for (int tag = TEncodings::UTF8Tag; tag <= TEncodings::ASCIITag; ++tag)
        names << TEncodings::Name(TEncodings::FromTag(tag));
    return names;
}
} // namespace

TSettingEditor::TSettingEditor(const TSettingView& view, QMetaType::Type type, const TChoices& choices,
                               QWidget* parent)
    : FKind(view.Control)
    , FType(type)
{
    const QString caption = Translated(view.Caption);
    switch (view.Control) {
    case TSettingControl::Color:
        FWidget = new TColorButton(parent);
        // Kinds that set FLabel get their caption in the form's label column; the checkbox shows
        // its caption itself and the syntax list has none.
        FLabel = caption;
        break;
    case TSettingControl::Choice: {
        auto* combo = new QComboBox(parent);
        // Choices is a null-terminated array of C strings; a null array leaves the combo empty.
        for (const char* const* choice = view.Choices; choice && *choice; ++choice)
            combo->addItem(Translated(*choice));
        FWidget = combo;
        FLabel = caption;
        break;
    }
    case TSettingControl::Slider:
        // No FLabel here: the slider's caption is the value format shown on the label beside it.
        MakeSlider(view, parent);
        break;
    case TSettingControl::Font:
        FWidget = new QFontComboBox(parent);
        FLabel = caption;
        break;
    case TSettingControl::Directory:
        MakeDirectoryBox(view, choices, parent);
        FLabel = caption;
        break;
    case TSettingControl::Encoding: {
        auto* combo = new QComboBox(parent);
        combo->addItems(EncodingNames());
        FWidget = combo;
        FLabel = caption;
        break;
    }
    case TSettingControl::Syntax: {
        auto* list = new QListWidget(parent);
        list->addItems(choices.SyntaxNames);
        FWidget = list;
        break;
    }
    case TSettingControl::Auto:
        // Auto picks by field type: bool gives a checkbox carrying the caption, int a spin box
        // bounded by view.Min and view.Max with an optional translated suffix after a space, and
        // anything else a line edit.
        if (type == QMetaType::Bool) {
            FWidget = new QCheckBox(caption, parent);
        } else if (type == QMetaType::Int) {
            auto* spin = new QSpinBox(parent);
            spin->setRange(view.Min, view.Max);
            if (view.Suffix)
                spin->setSuffix(QLatin1Char(' ') + Translated(view.Suffix));
            FWidget = spin;
            FLabel = caption;
        } else {
            FWidget = new QLineEdit(parent);
            FLabel = caption;
        }
        break;
    }
    // Only MakeSlider and MakeDirectoryBox set FInput; for the other kinds the widget itself holds
    // the value.
    if (!FInput)
        FInput = FWidget;
}

void TSettingEditor::MakeSlider(const TSettingView& view, QWidget* parent)
{
    FWidget = new QWidget(parent);
    auto* layout = new QHBoxLayout(FWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new QSlider(Qt::Horizontal, FWidget);
    slider->setRange(view.Min, view.Max);
    FSliderLabel = new QLabel(FWidget);
    // Kept untranslated so ShowSliderValue can translate it again after a language switch.
    FSliderFormat = view.Caption;
    // With FSliderLabel as the context, the connection ends when the label is destroyed.
    QObject::connect(slider, &QSlider::valueChanged, FSliderLabel, [this](int value) { ShowSliderValue(value); });
    layout->addWidget(slider, 1);
    layout->addWidget(FSliderLabel);
    FInput = slider;
}

void TSettingEditor::MakeDirectoryBox(const TSettingView& view, const TChoices& choices, QWidget* parent)
{
    FWidget = new QWidget(parent);
    auto* layout = new QHBoxLayout(FWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(FWidget);
    auto* button = new QToolButton(FWidget);
    button->setText(QStringLiteral("..."));
    const QString title = Translated(view.Caption);
    // The lambda holds the edit, the translated title and a copy of the chooser; with no chooser
    // the button does nothing, and an empty result from the chooser leaves the text as it was.
    QObject::connect(button, &QToolButton::clicked, edit, [edit, title, choose = choices.ChooseDirectory] {
        if (!choose)
            return;
        const QString chosen = choose(title, edit->text().trimmed());
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    layout->addWidget(edit, 1);
    layout->addWidget(button);
    FInput = edit;
}

QVariant TSettingEditor::Value() const
{
    // QFontComboBox derives from QComboBox, so font controls take the combo branch below and give
    // their text when FType is not Int.
    if (auto* check = qobject_cast<QCheckBox*>(FInput))
        return check->isChecked();
    if (auto* spin = qobject_cast<QSpinBox*>(FInput))
        return spin->value();
    if (auto* slider = qobject_cast<QSlider*>(FInput))
        return slider->value();
    if (auto* button = qobject_cast<TColorButton*>(FInput))
        return TWinColor::FromQColor(button->Color());
    if (auto* combo = qobject_cast<QComboBox*>(FInput)) {
        // Int fields store the choice's position (the third entry gives 2); other fields store the
        // shown text.
        if (FType == QMetaType::Int)
            return combo->currentIndex();
        return combo->currentText();
    }
    if (auto* list = qobject_cast<QListWidget*>(FInput))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (auto* edit = qobject_cast<QLineEdit*>(FInput))
        return edit->text();
    // An invalid QVariant when FInput matches none of the casts.
    return {};
}

void TSettingEditor::SetValue(const QVariant& value)
{
    if (auto* check = qobject_cast<QCheckBox*>(FInput)) {
        check->setChecked(value.toBool());
    } else if (auto* spin = qobject_cast<QSpinBox*>(FInput)) {
        spin->setValue(value.toInt());
    } else if (auto* slider = qobject_cast<QSlider*>(FInput)) {
        slider->setValue(value.toInt());
        // The label follows the slider's changes only; a value equal to the
        // old one changes nothing.
        ShowSliderValue(slider->value());
    } else if (auto* button = qobject_cast<TColorButton*>(FInput)) {
        button->SetColor(TWinColor::ToQColor(value.toInt()));
    } else if (auto* combo = qobject_cast<QComboBox*>(FInput)) {
        if (FType == QMetaType::Int) {
            // The stored index is clamped into the list: for example, 7 on a three-item combo
            // selects index 2, and -1 selects 0.
            combo->setCurrentIndex(qBound(0, value.toInt(), combo->count() - 1));
        } else {
            // A stored name the list lacks (a font not installed here) is kept
            // as it is, not replaced by a neighbour.
            const int index = combo->findText(value.toString());
            // A missing name shows as typed text only on an editable combo; a non-editable combo
            // keeps its current choice.
            if (index >= 0)
                combo->setCurrentIndex(index);
            else if (combo->isEditable())
                combo->setCurrentText(value.toString());
        }
    } else if (auto* list = qobject_cast<QListWidget*>(FInput)) {
        const QList<QListWidgetItem*> found = list->findItems(value.toString(), Qt::MatchExactly);
        // A name that is not listed clears the selection, so Value then gives an empty string.
        list->setCurrentItem(found.isEmpty() ? nullptr : found.first());
        if (list->currentItem())
            list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    } else if (auto* edit = qobject_cast<QLineEdit*>(FInput)) {
        edit->setText(value.toString());
    }
}

void TSettingEditor::Retranslate()
{
    // Only the slider's label carries a value inside translated text, so it is the only text
    // rebuilt.
    if (auto* slider = qobject_cast<QSlider*>(FInput))
        ShowSliderValue(slider->value());
}

void TSettingEditor::ShowSliderValue(int value)
{
    // Each "%d" in the translated format becomes the value; for example, a format "Size: %d" with
    // value 12 shows "Size: 12".
    FSliderLabel->setText(Translated(FSliderFormat).replace(QLatin1String("%d"), QString::number(value)));
}
