/*
 * Lays out setting editors on a page. Each AddEditor call finds the form layout for the row's
 * group, builds a TSettingEditor there and registers it under "Section/Key". Ungrouped rows share
 * one form placed where the first of them appears, and grouped rows go into group boxes in a
 * two-column grid. Store runs each binding's store function on its class's values held for the
 * run.
 */
#include "options/SettingsPage.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

TSettingsPage::TSettingsPage(const TSettingEditor::TChoices& choices, QWidget* parent)
    : TOptionsPage(parent)
    , FChoices(choices)
    , FLayout(new QVBoxLayout(this))
{
}

TSettingsPage::~TSettingsPage() = default;

void TSettingsPage::Store()
{
    for (const TBinding& binding : FBindings)
        binding.StoreInto(binding.Values);
}

TSettingEditor* TSettingsPage::AddEditor(const char* section, const char* key, const TSettingView& view,
                                         QMetaType::Type type)
{
    QFormLayout* layout = GroupLayout(view.Group);
    auto editor = std::make_unique<TSettingEditor>(view, type, FChoices, layout->parentWidget());
    // The name serves as both object name and lookup key; a second editor with the same section
    // and key replaces the first in FEditors, while FOwnedEditors still keeps both.
    const QString name = QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(key);
    editor->Widget()->setObjectName(name);
    if (editor->Label().isEmpty())
        layout->addRow(editor->Widget());
    else
        layout->addRow(editor->Label(), editor->Widget());
    FEditors.insert(name, editor.get());
    // The page owns the editor objects; their widgets belong to the layout's parent widget.
    FOwnedEditors.push_back(std::move(editor));
    return FOwnedEditors.back().get();
}

QFormLayout* TSettingsPage::GroupLayout(const char* group)
{
    if (!group) {
        if (!FLooseRows) {
            auto* box = new QWidget(this);
            FLooseRows = new QFormLayout(box);
            FLooseRows->setContentsMargins(0, 0, 0, 0);
            FLooseRows->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
            FLayout->addWidget(box);
        }
        return FLooseRows;
    }
    const QString name = QString::fromLatin1(group);
    // value() gives nullptr for a group not made yet, and then a new box is built.
    if (QFormLayout* layout = FGroups.value(name))
        return layout;
    if (!FGroupGrid) {
        auto* grid = new QWidget(this);
        FGroupGrid = new QGridLayout(grid);
        FGroupGrid->setContentsMargins(0, 0, 0, 0);
        FGroupGrid->setColumnStretch(0, 1);
        FGroupGrid->setColumnStretch(1, 1);
        FLayout->addWidget(grid);
    }
    auto* box = new QGroupBox(QCoreApplication::translate("TOptionsForm", group), this);
    auto* layout = new QFormLayout(box);
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    FGroups.insert(name, layout);
    FGroupBoxes.append(box);
    // Two boxes a row; an odd last one takes the whole width.
    for (QGroupBox* placed : std::as_const(FGroupBoxes))
        FGroupGrid->removeWidget(placed);
    for (int index = 0; index < FGroupBoxes.size(); ++index) {
        const bool alone = index == FGroupBoxes.size() - 1 && index % 2 == 0;
        FGroupGrid->addWidget(FGroupBoxes[index], index / 2, index % 2, 1, alone ? 2 : 1, Qt::AlignTop);
    }
    return layout;
}
