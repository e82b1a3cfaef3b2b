/*
 * Shows each editable action with its caption and shortcut in a tree, and changes shortcuts on the
 * live QAction objects. FRows, taken once from TShortcuts::EditableActions, maps each tree row to
 * its action, and Refresh rebuilds the rows from it after each change, listing lost-shortcut
 * clashes above the tree. EditSelected opens TEditShortcutForm through FEditor until
 * ChangeShortcut accepts a key or the dialog is cancelled. Apply either saves the actions'
 * shortcuts or, after a reset, leaves the stored ones alone.
 */
#include "options/ShortcutsPage.h"

#include "app/ActionList.h"
#include "options/EditShortcutForm.h"
#include "app/Shortcuts.h"
#include "config/ShortcutsConfig.h"
#include "ui/I18nModule.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TShortcutsPage::TShortcutsPage(TActionList* actions, QWidget* parent)
    : TOptionsPage(parent)
    , ShortcutsList(new QTreeWidget(this))
    , ClashLabel(new QLabel(this))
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
    ClashLabel->setObjectName(QStringLiteral("ClashLabel"));
    ClashLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ClashLabel);
    layout->addWidget(ShortcutsList);
    layout->addLayout(buttons);

    // Rows are listed in this order, so tree row n is FRows[n] for ActionOfRow.
    FRows = TShortcuts::EditableActions(*FActions);
    Refresh();
}

void TShortcutsPage::Refresh()
{
    // The row is remembered so the selection survives clear(); it is -1 with no current item.
    const int current = ShortcutsList->currentIndex().row();
    ShortcutsList->clear();
    QStringList clashes;
    for (QAction* action : std::as_const(FRows)) {
        QString caption = action->text();
        // Mnemonic markers are dropped from the caption, e.g. "&Open" shows as "Open".
        caption.remove(u'&');
        new QTreeWidgetItem(ShortcutsList, {action->objectName(), caption,
                                            TShortcutsConfig::ShortcutText(action->shortcut())});
        const QKeySequence lost = TShortcuts::LostShortcut(action);
        // A clash is listed only when this action now has no shortcut and another action holds the
        // one it lost, so the message names that holder.
        if (const QAction* owner = TShortcuts::Owner(*FActions, lost, action); owner && action->shortcut().isEmpty())
            clashes.append(tr("The shortcut \"%1\" is stored for \"%2\" and for \"%3\"; only \"%3\" has it.")
                               .arg(TShortcutsConfig::ShortcutText(lost), caption, QString(owner->text()).remove(u'&')));
    }
    ClashLabel->setText(clashes.join(u'\n'));
    ClashLabel->setVisible(!clashes.isEmpty());
    // The old row is selected again only if it still exists.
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
        // Each pass opens the form with the last refused key, so the user corrects it instead of
        // starting over.
        TEditShortcutForm form(caption, shortcut, this);
        if (FEditor(form) != QDialog::Accepted)
            return;
        // An empty field takes the key away.
        shortcut = form.Shortcut();
        if (ChangeShortcut(row, shortcut))
            return;
    }
}

bool TShortcutsPage::ChangeShortcut(int row, const QKeySequence& shortcut)
{
    QAction* action = ActionOfRow(row);
    if (!action)
        return false;
    const QString text = TShortcutsConfig::ShortcutText(shortcut);
    const QString owner = TShortcuts::KeyOwner(*FActions, shortcut, action);
    // A non-empty owner means another command already has the key; it is refused with a warning,
    // and the loop in EditSelected reopens the form.
    if (!owner.isEmpty()) {
        TI18nModule::Instance()->ShowWarning(
            tr("The shortcut \"%1\" is already used by \"%2\" and cannot be use twice.").arg(text, owner));
        return false;
    }
    // The editor's own key of what the command does (Del for Delete) is the
    // one such key a command may have.
    if (TShortcuts::TypesText(shortcut) && !TShortcuts::IsOwnEditorKey(action, shortcut)) {
        TI18nModule::Instance()->ShowWarning(
            tr("The shortcut \"%1\" types or edits text in the editor. Choose a key with Ctrl or Alt, or a "
               "function key.")
                .arg(text));
        return false;
    }
    // With the same key and no lost shortcut recorded nothing changes; otherwise the key is set,
    // the lost one forgotten, and FResetMark cleared so Apply saves again.
    if (shortcut != action->shortcut() || !TShortcuts::LostShortcut(action).isEmpty()) {
        action->setShortcut(shortcut);
        TShortcuts::ForgetLostShortcut(action);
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
    // The reset changes the stored shortcuts at once; the mark makes Apply skip saving, so the
    // live, unchanged actions do not write over the reset.
    FResetMark = true;
}

bool TShortcutsPage::Apply()
{
    // True after a reset with no later change; otherwise the result of Save.
    return FResetMark || TShortcuts::Save(*FActions);
}

