#pragma once

#include "config/HistoryConfig.h"
#include "options/SettingsPage.h"

#include <functional>

class QPushButton;

// The "History" page: each list's switch and limit, and buttons that clear a
// list, or all of them, at once.
class THistoryPage : public TSettingsPage
{
    Q_OBJECT

public:
    // `cleared` runs after a list was emptied, so menus showing it follow.
    THistoryPage(std::function<void(THistoryConfig::TList)> cleared, QWidget* parent = nullptr);

    void Clear(THistoryConfig::TList list);
    void ClearAll();

    QPushButton* ClearButton(THistoryConfig::TList list) const { return FClearButtons.value(int(list)); }
    QPushButton* ClearAllButton;

private:
    void UpdateCaptions();

    std::function<void(THistoryConfig::TList)> FCleared;
    QHash<int, QPushButton*> FClearButtons;
};
