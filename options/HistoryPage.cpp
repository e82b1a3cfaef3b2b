/*
 * A settings page bound to TBehaviourConfig's History fields. It places one clear button per
 * history list in that list's group and adds a button that clears every list. Clearing resets the
 * list through THistoryConfig, reports a failed write, runs the FCleared callback, and refreshes
 * each button's caption from the entries left.
 */
#include "options/HistoryPage.h"

#include "config/BehaviourConfig.h"
#include "ui/I18nModule.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {
using TList = THistoryConfig::TList;

// The page's group of each list, as the settings table names them.
const char* GroupOf(TList list)
{
    switch (list) {
    case TList::RecentFiles: return "Files";
    case TList::OpenUrls: return "URLs";
    case TList::SearchQueries: return "Searchs";
    case TList::ReplaceQueries: return "Replaces";
    case TList::InitialDirs: return "Directories";
    case TList::FileMasks: return "Masks";
    }
    // Reached only for a value outside the enum.
    return "";
}
} // namespace

THistoryPage::THistoryPage(std::function<void(TList)> cleared, QWidget* parent)
    : TSettingsPage({}, parent)
    , FCleared(std::move(cleared))
{
    Bind<TBehaviourConfig>(TOptionsPageId::History);
    for (TList list : THistoryConfig::AllLists) {
        auto* button = new QPushButton(this);
        button->setObjectName(THistoryConfig::SectionName(list) + QStringLiteral("ClearButton"));
        connect(button, &QPushButton::clicked, this, [this, list] { Clear(list); });
        GroupLayout(GroupOf(list))->addRow(button);
        // Keyed by the list's int value, which ClearButton looks up. A missing key gives null.
        FClearButtons.insert(int(list), button);
    }
    auto* clearBox = new QGroupBox(tr("Clear"), this);
    auto* clearLayout = new QHBoxLayout(clearBox);
    ClearAllButton = new QPushButton(tr("Clear all history"), clearBox);
    ClearAllButton->setObjectName(QStringLiteral("ClearAllHistoryButton"));
    connect(ClearAllButton, &QPushButton::clicked, this, &THistoryPage::ClearAll);
    clearLayout->addWidget(ClearAllButton);
    clearLayout->addStretch();
    PageLayout()->addWidget(clearBox);
    PageLayout()->addStretch();
    UpdateCaptions();
}

void THistoryPage::Clear(TList list)
{
    if (!THistoryConfig::Reset(list))
        TI18nModule::Instance()->ShowFileError(THistoryConfig::GetConfigPath(), tr("The history could not be written."));
    // The callback and the caption refresh run even when the write failed.
    if (FCleared)
        FCleared(list);
    UpdateCaptions();
}

void THistoryPage::ClearAll()
{
    // Lists are cleared one by one, so each failure is reported and the callback runs once per
    // list.
    for (TList list : THistoryConfig::AllLists)
        Clear(list);
}

void THistoryPage::UpdateCaptions()
{
    for (TList list : THistoryConfig::AllLists) {
        const int count = int(THistoryConfig::Entries(list).size());
        QPushButton* button = ClearButton(list);
        button->setText(tr("Clear %n entries", nullptr, count));
        // A button whose list is empty is disabled. Its caption uses Qt's %n plural form with the
        // count.
        button->setEnabled(count > 0);
    }
}
