#include "options/ShortcutsPage.h"

#include "app/ActionList.h"
#include "options/EditShortcutForm.h"
#include "app/Shortcuts.h"
#include "config/ShortcutsConfig.h"
#include "ui/I18nModule.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TShortcutsPage::TShortcutsPage(TActionList* actions, QWidget* parent)
    : TOptionsPage(parent)
    , ShortcutsList(new QTreeWidget(this))
    , EditButton(new QPushButton(tr("Edit selected"), this))
    , ResetButton(new QPushButton(tr("Reset shortcuts"), this))
    , FActions(actions)
    , FEditor([](TEditShortcutForm& form) { return form.exec(); })
{
    setObjectName(QStringLiteral("ShortcutsPage"));
    ShortcutsList->setObjectName(QStringLiteral("ShortcutsList"));
    ShortcutsList->setRootIsDecorated(false);
    ShortcutsList->setHeaderLabels({tr("Name"), tr("Caption"), tr("Shortcut")});
    ShortcutsList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(ShortcutsList, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    connect(EditButton, &QPushButton::clicked, this, &TShortcutsPage::EditSelected);
    connect(ResetButton, &QPushButton::clicked, this, &TShortcutsPage::ResetShortcuts);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(EditButton);
    buttons->addWidget(ResetButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ShortcutsList);
    layout->addLayout(buttons);

    FRows = TShortcuts::EditableActions(*FActions);
    Refresh();
}

void TShortcutsPage::Refresh()
{
    const int current = ShortcutsList->currentIndex().row();
    ShortcutsList->clear();
    for (QAction* action : std::as_const(FRows)) {
        QString caption = action->text();
        caption.remove(u'&');
        new QTreeWidgetItem(ShortcutsList, {action->objectName(), caption,
                                            TShortcutsConfig::ShortcutText(action->shortcut())});
    }
    if (current >= 0 && current < ShortcutsList->topLevelItemCount())
        ShortcutsList->setCurrentItem(ShortcutsList->topLevelItem(current));
}

QAction* TShortcutsPage::ActionOfRow(int row) const
{
    return row >= 0 && row < FRows.size() ? FRows.at(row) : nullptr;
}

void TShortcutsPage::EditSelected()
{
    const int row = ShortcutsList->currentIndex().row();
    QAction* action = ActionOfRow(row);
    if (!action)
        return;
    QString caption = action->text();
    caption.remove(u'&');
    QKeySequence shortcut = action->shortcut();
    for (;;) {
        TEditShortcutForm form(caption, shortcut, this);
        if (FEditor(form) != QDialog::Accepted || form.Shortcut().isEmpty())
            return;
        shortcut = form.Shortcut();
        if (ChangeShortcut(row, shortcut))
            return;
    }
}

bool TShortcutsPage::ChangeShortcut(int row, const QKeySequence& shortcut)
{
    QAction* action = ActionOfRow(row);
    if (!action || shortcut.isEmpty())
        return false;
    for (QAction* other : std::as_const(FRows)) {
        if (other != action && other->shortcut() == shortcut) {
            QString caption = other->text();
            caption.remove(u'&');
            TI18nModule::Instance()->ShowWarning(
                tr("The shortcut \"%1\" is already used by \"%2\" and cannot be use twice.")
                    .arg(TShortcutsConfig::ShortcutText(shortcut), caption));
            return false;
        }
    }
    if (shortcut != action->shortcut()) {
        action->setShortcut(shortcut);
        FResetMark = false;
        Refresh();
    }
    return true;
}

void TShortcutsPage::ResetShortcuts()
{
    if (!TI18nModule::Instance()->Confirm(tr("Confirm you want to reset the Tovel Editor shorcuts? This take effect "
                                             "once you start the program again.")))
        return;
    TShortcutsConfig::ResetShortcuts();
    FResetMark = true;
}

bool TShortcutsPage::Apply()
{
    return FResetMark || TShortcuts::Save(*FActions);
}

