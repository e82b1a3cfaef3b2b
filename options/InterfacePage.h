#pragma once

#include "options/SettingsPage.h"

class QListWidget;

// The "Interface" page: the interface language, which switches the running
// program at once, and the interface settings.
class TInterfacePage : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TInterfacePage(const TSettingEditor::TChoices& choices, QWidget* parent = nullptr);

    void Store() override;

    QListWidget* LanguagesList;

private:
    void LanguagesListChanged();
};
