#pragma once

#include "config/IniSetting.h"

#include <QVariant>

class QLabel;
class QWidget;

// The control that edits one setting, made from the setting's view and the
// type of its field. Its value is the field's value (bool, int or QString).
class TSettingEditor
{
public:
    // Names for the kinds of text the program offers a list of.
    struct TChoices
    {
        QStringList SyntaxNames;
        // Picks a folder for a Directory setting; empty when cancelled.
        std::function<QString(const QString& title, const QString& directory)> ChooseDirectory;
    };

    TSettingEditor(const TSettingView& view, QMetaType::Type type, const TChoices& choices, QWidget* parent);

    QWidget* Widget() const { return FWidget; }
    // The caption shown beside the control; empty when the control shows it.
    QString Label() const { return FLabel; }

    QVariant Value() const;
    void SetValue(const QVariant& value);
    // Shows the texts that carry values again, after a language switch.
    void Retranslate();

private:
    void MakeSlider(const TSettingView& view, QWidget* parent);
    void MakeDirectoryBox(const TSettingView& view, const TChoices& choices, QWidget* parent);
    void ShowSliderValue(int value);

    TSettingControl FKind;
    QMetaType::Type FType;
    QWidget* FWidget = nullptr;
    QWidget* FInput = nullptr;
    QString FLabel;
    const char* FSliderFormat = nullptr;
    QLabel* FSliderLabel = nullptr;
};
