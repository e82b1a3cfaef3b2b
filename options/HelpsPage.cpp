/*
 * An options page that lists each available language with its stored help addresses. The user can
 * edit one row in a separate dialog or reset all rows to their defaults from a context menu. Each
 * change is written through TLangHelpConfig at once. FillLangsHelpList then rebuilds the rows from
 * storage and keeps the selected row. FEditor runs the editing dialog; by default it calls exec,
 * and SetEditor replaces it. The edit action is enabled only while a row is selected.
 */
#include "options/HelpsPage.h"

#include "config/LangHelpConfig.h"
#include "options/EditLangHelpUrlsForm.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "ui/I18nModule.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

THelpsPage::THelpsPage(const TSyntaxModule& syntaxModule, QWidget* parent)
    : TOptionsPage(parent)
    , LangsHelpListView(new QTreeWidget(this))
    , LangHelpUrlsPopup(new QMenu(this))
    , EditLangHelpUrlAction(new QAction(tr("Edit selected"), this))
    , ResetLangsUrlsItem(new QAction(tr("Reset"), this))
    , FEditor([](TEditLangHelpUrlsForm& form) { return form.exec(); })
{
    setObjectName(QStringLiteral("HelpsPage"));
    LangsHelpListView->setObjectName(QStringLiteral("LangsHelpListView"));
    LangsHelpListView->setRootIsDecorated(false);
    LangsHelpListView->setUniformRowHeights(true);
    LangsHelpListView->setAlternatingRowColors(true);
    LangsHelpListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No in-place editing: a double click opens the editing dialog instead.
    LangsHelpListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LangsHelpListView->setHeaderLabels({tr("Languages"), tr("URL's")});
    LangsHelpListView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    LangsHelpListView->setContextMenuPolicy(Qt::CustomContextMenu);
    LangHelpUrlsPopup->setObjectName(QStringLiteral("LangHelpUrlsPopup"));
    EditLangHelpUrlAction->setObjectName(QStringLiteral("EditLangHelpUrlAction"));
    ResetLangsUrlsItem->setObjectName(QStringLiteral("ResetLangsUrlsItem"));
    LangHelpUrlsPopup->addAction(EditLangHelpUrlAction);
    LangHelpUrlsPopup->addSeparator();
    LangHelpUrlsPopup->addAction(ResetLangsUrlsItem);

    connect(LangsHelpListView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // pos arrives in viewport coordinates, so it is mapped from the viewport to the screen.
        LangHelpUrlsPopup->popup(LangsHelpListView->viewport()->mapToGlobal(pos));
    });
    connect(LangsHelpListView, &QTreeWidget::itemSelectionChanged, this,
            [this] { EditLangHelpUrlAction->setEnabled(!LangsHelpListView->selectedItems().isEmpty()); });
    connect(LangsHelpListView, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelectedLangHelpUrls(); });
    connect(EditLangHelpUrlAction, &QAction::triggered, this, &THelpsPage::EditSelectedLangHelpUrls);
    connect(ResetLangsUrlsItem, &QAction::triggered, this, &THelpsPage::ResetLangsUrls);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LangsHelpListView);

    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(syntaxModule, FLanguages);
    // Sorted by name as a reader sorts, not by character codes.
    FLanguages.sort(Qt::CaseInsensitive);
    FillLangsHelpList();
}

void THelpsPage::FillLangsHelpList()
{
    const QTreeWidgetItem* current = LangsHelpListView->currentItem();
    // The name is taken as text before clear deletes every item. A current row that is not
    // selected is not restored.
    const QString selected = current && current->isSelected() ? current->text(0) : QString();
    LangsHelpListView->clear();
    for (const QString& language : std::as_const(FLanguages))
        new QTreeWidgetItem(LangsHelpListView, {language, TLangHelpConfig::GetLangUrls(language)});
    // SelectLanguage makes the row current again, which selects it in the list's single-selection
    // mode.
    if (!selected.isEmpty())
        SelectLanguage(selected);
    // Set directly so the action matches the rebuilt list.
    EditLangHelpUrlAction->setEnabled(!LangsHelpListView->selectedItems().isEmpty());
}

bool THelpsPage::SelectLanguage(const QString& friendlyName)
{
    const QList<QTreeWidgetItem*> found = LangsHelpListView->findItems(friendlyName, Qt::MatchExactly, 0);
    if (found.isEmpty())
        return false;
    LangsHelpListView->setCurrentItem(found.first());
    return true;
}

void THelpsPage::EditSelectedLangHelpUrls()
{
    const QList<QTreeWidgetItem*> selected = LangsHelpListView->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected row is edited.
    const QString language = selected.first()->text(0);
    TEditLangHelpUrlsForm form(language, TLangHelpConfig::GetLangUrls(language), this);
    // Any result other than Accepted leaves the stored addresses untouched.
    if (FEditor(form) != QDialog::Accepted)
        return;
    // A failed write is reported where it happens; the list shows what the file holds.
    TLangHelpConfig::UpdateLangUrls(language, form.Urls());
    FillLangsHelpList();
}

void THelpsPage::ResetLangsUrls()
{
    // Declining leaves every address as it is.
    if (!TI18nModule::Instance()->Confirm(tr("Confirm you want to reset the language helps?")))
        return;
    TLangHelpConfig::SetDefaultUrls();
    FillLangsHelpList();
}
