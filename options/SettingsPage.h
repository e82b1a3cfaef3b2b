#pragma once

#include "options/OptionsPage.h"
#include "options/SettingEditor.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QFormLayout;
class QGridLayout;
class QGroupBox;

// A page made from the rows of settings tables that name it: a control per
// row, bound to its field, in the table's order; rows of one group share a
// box. Store copies the controls into each class's values held for the run.
class TSettingsPage : public TOptionsPage
{
public:
    explicit TSettingsPage(const TSettingEditor::TChoices& choices = {}, QWidget* parent = nullptr);
    ~TSettingsPage() override;

    // Adds the rows of TConfig's table that belong on `page`, showing the
    // values held for the run.
    template <class TConfig>
    void Bind(TOptionsPageId page);

    // Shows `values` in the controls of TConfig's rows (a reset).
    template <class TConfig>
    void Show(const typename TConfig::TValues& values);

    void Store() override;

    // TConfig's values held for the run with this page's controls over them.
    template <class TConfig>
    typename TConfig::TValues Edited() const;

    // The control of a setting, named "Section/Key"; tests and derived pages
    // reach the controls through it.
    TSettingEditor* Editor(const QString& sectionAndKey) const { return FEditors.value(sectionAndKey); }

protected:
    // Where a derived page adds its own controls, below the generated ones.
    QBoxLayout* PageLayout() const { return FLayout; }
    // The box of a group of rows (made when first asked for).
    QFormLayout* GroupLayout(const char* group);

private:
    TSettingEditor* AddEditor(const char* section, const char* key, const TSettingView& view, QMetaType::Type type);

    // The rows of one settings class; `Values` is the class's record held for
    // the run, which also tells the classes apart.
    struct TBinding
    {
        std::function<void(void*)> StoreInto;
        std::function<void(const void*)> Show;
        void* Values;
    };

    TSettingEditor::TChoices FChoices;
    QBoxLayout* FLayout;
    QFormLayout* FLooseRows = nullptr;
    QGridLayout* FGroupGrid = nullptr;
    QList<QGroupBox*> FGroupBoxes;
    QHash<QString, QFormLayout*> FGroups;
    QHash<QString, TSettingEditor*> FEditors;
    std::vector<std::unique_ptr<TSettingEditor>> FOwnedEditors;
    std::vector<TBinding> FBindings;
};

namespace SettingsPageDetail {
template <class TValues>
QMetaType::Type FieldType(const TIniField<TValues>& field)
{
    return std::visit(
        [](auto member) {
            using TField = std::remove_cvref_t<decltype(std::declval<TValues>().*member)>;
            if constexpr (std::is_same_v<TField, bool>)
                return QMetaType::Bool;
            else if constexpr (std::is_same_v<TField, int>)
                return QMetaType::Int;
            else
                return QMetaType::QString;
        },
        field);
}
} // namespace SettingsPageDetail

template <class TConfig>
void TSettingsPage::Bind(TOptionsPageId page)
{
    using TValues = typename TConfig::TValues;
    struct TRow
    {
        TIniField<TValues> Field;
        TSettingEditor* Editor;
    };
    auto rows = std::make_shared<std::vector<TRow>>();
    for (const TIniSetting<TValues>& setting : TConfig::Settings) {
        if (setting.View.Page != page)
            continue;
        TSettingEditor* editor =
            AddEditor(setting.Section, setting.Key, setting.View, SettingsPageDetail::FieldType(setting.Field));
        rows->push_back({setting.Field, editor});
    }
    auto show = [rows](const void* values) {
        for (const TRow& row : *rows)
            std::visit([&](auto member) { row.Editor->SetValue(static_cast<const TValues*>(values)->*member); },
                       row.Field);
    };
    auto storeInto = [rows](void* values) {
        auto* target = static_cast<TValues*>(values);
        for (const TRow& row : *rows)
            std::visit(
                [&](auto member) {
                    using TField = std::remove_cvref_t<decltype(target->*member)>;
                    target->*member = row.Editor->Value().template value<TField>();
                },
                row.Field);
    };
    show(&TConfig::Values);
    FBindings.push_back({storeInto, show, &TConfig::Values});
}

template <class TConfig>
void TSettingsPage::Show(const typename TConfig::TValues& values)
{
    for (const TBinding& binding : FBindings)
        if (binding.Values == &TConfig::Values)
            binding.Show(&values);
}

template <class TConfig>
typename TConfig::TValues TSettingsPage::Edited() const
{
    typename TConfig::TValues values = TConfig::Values;
    for (const TBinding& binding : FBindings)
        if (binding.Values == &TConfig::Values)
            binding.StoreInto(&values);
    return values;
}
