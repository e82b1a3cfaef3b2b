/*
 * Runs a list of named records beside a group of edit boxes. The list's current row drives the
 * subclass's ShowRecord, and New, Delete and Save (from buttons or context-menu actions) call the
 * subclass's hooks to read and write records. FKeepBoxes is raised around each list change made in
 * code, so the row-change handler leaves the boxes alone and only refreshes the buttons.
 * UpdateButtons runs after each such change, so Delete follows the selection and Save also needs
 * CanSave.
 */
#include "options/RecordListPage.h"

#include "ui/I18nModule.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TRecordListPage::TRecordListPage(const QString& listCaption, const QString& groupCaption, QWidget* parent)
    : TOptionsPage(parent)
    , RecordsList(new QListWidget(this))
    , RecordGroup(new QGroupBox(groupCaption, this))
    , BoxesArea(new QWidget(RecordGroup))
    , NewButton(new QPushButton(tr("New"), RecordGroup))
    , DeleteButton(new QPushButton(tr("Delete"), RecordGroup))
    , SaveButton(new QPushButton(tr("Save"), RecordGroup))
    , NewAction(new QAction(tr("New"), this))
    , DeleteAction(new QAction(tr("Delete"), this))
    , SaveAction(new QAction(tr("Save"), this))
    , FButtons(new QHBoxLayout)
{
    NewButton->setObjectName(QStringLiteral("NewButton"));
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    NewAction->setObjectName(QStringLiteral("NewAction"));
    DeleteAction->setObjectName(QStringLiteral("DeleteAction"));
    SaveAction->setObjectName(QStringLiteral("SaveAction"));
    // Buttons and actions are wired to the same three slots, so each command works from the button
    // row and from the context menu that Qt::ActionsContextMenu builds out of the page's actions.
    connect(NewButton, &QPushButton::clicked, this, &TRecordListPage::New);
    connect(DeleteButton, &QPushButton::clicked, this, &TRecordListPage::Delete);
    connect(SaveButton, &QPushButton::clicked, this, &TRecordListPage::Save);
    connect(NewAction, &QAction::triggered, this, &TRecordListPage::New);
    connect(DeleteAction, &QAction::triggered, this, &TRecordListPage::Delete);
    connect(SaveAction, &QAction::triggered, this, &TRecordListPage::Save);
    addActions({NewAction, DeleteAction, SaveAction});
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Fires for clicks and for changes made in code alike; row is -1 when the list empties, and
    // then no record is shown but the buttons still update.
    connect(RecordsList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!FKeepBoxes && row >= 0)
            ShowRecord(RecordsList->item(row)->text());
        UpdateButtons();
    });

    FButtons->addStretch(1);
    FButtons->addWidget(NewButton);
    FButtons->addWidget(DeleteButton);
    FButtons->addWidget(SaveButton);
    auto* group = new QVBoxLayout(RecordGroup);
    group->addWidget(BoxesArea);
    group->addStretch(1);
    group->addLayout(FButtons);

    auto* listLabel = new QLabel(listCaption, this);
    listLabel->setBuddy(RecordsList);
    auto* list = new QVBoxLayout;
    list->addWidget(listLabel);
    list->addWidget(RecordsList, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addWidget(RecordGroup, 2);
}

void TRecordListPage::AddButton(QPushButton* button)
{
    // Inserting at NewButton's current index pushes New right each time, so added buttons keep
    // their order of adding, after the stretch and before New.
    FButtons->insertWidget(FButtons->indexOf(NewButton), button);
}

void TRecordListPage::Fill(const QStringList& ids)
{
    // Boxes are cleared and the flag raised so that clear() and addItems(), which move the current
    // row, show no record on the way; SelectRow(0, true) then shows the first, or nothing when ids
    // is empty.
    ClearBoxes();
    FKeepBoxes = true;
    RecordsList->clear();
    RecordsList->addItems(ids);
    FKeepBoxes = false;
    SelectRow(0, true);
    UpdateButtons();
}

void TRecordListPage::SelectRow(int row, bool show)
{
    // An out-of-range row, such as 0 on an empty list, leaves the selection and boxes untouched.
    if (row < 0 || row >= RecordsList->count())
        return;
    // The flag stops the handler's ShowRecord, so `show` alone decides whether the boxes are
    // refilled.
    FKeepBoxes = true;
    RecordsList->setCurrentRow(row);
    FKeepBoxes = false;
    if (show)
        ShowRecord(RecordsList->item(row)->text());
}

QString TRecordListPage::SelectedID() const
{
    const QListWidgetItem* item = RecordsList->currentItem();
    return item ? item->text() : QString();
}

bool TRecordListPage::SelectID(const QString& id)
{
    // MatchExactly compares with case, unlike the check in New.
    const QList<QListWidgetItem*> items = RecordsList->findItems(id, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    SelectRow(RecordsList->row(items.first()), true);
    UpdateButtons();
    return true;
}

QStringList TRecordListPage::IDs() const
{
    QStringList ids;
    for (int row = 0; row < RecordsList->count(); ++row)
        ids.append(RecordsList->item(row)->text());
    return ids;
}

void TRecordListPage::UpdateButtons()
{
    const bool selected = RecordsList->currentItem() != nullptr;
    const bool savable = selected && CanSave();
    DeleteButton->setEnabled(selected);
    DeleteAction->setEnabled(selected);
    SaveButton->setEnabled(savable);
    SaveAction->setEnabled(savable);
}

void TRecordListPage::New()
{
    const TTexts texts = Texts();
    TI18nModule* i18n = TI18nModule::Instance();
    std::optional<QString> answer = i18n->InputQuery(texts.InputCaption, texts.InputPrompt);
    for (;;) {
        // An empty optional or a blank name ends the loop with nothing added.
        if (!answer)
            return;
        const QString name = answer->trimmed();
        if (name.isEmpty())
            return;
        // MatchFixedString compares whole texts without regard to case, so "Work" is refused while
        // "work" is listed; the question then comes back with the typed name filled in.
        if (RecordsList->findItems(name, Qt::MatchFixedString).isEmpty()) {
            RecordsList->addItem(name);
            // false keeps what the boxes hold; nothing is written for the new name until Save.
            SelectRow(RecordsList->count() - 1, false);
            UpdateButtons();
            FirstBox()->setFocus();
            return;
        }
        i18n->ShowWarning(texts.AlreadyExists.arg(name));
        // Offered again for correcting.
        answer = i18n->InputQuery(texts.InputCaption, texts.InputPrompt, name);
    }
}

void TRecordListPage::Delete()
{
    const QString id = SelectedID();
    if (id.isEmpty() || !TI18nModule::Instance()->Confirm(Texts().ConfirmDelete.arg(id)))
        return;
    // A failed DeleteRecord returns before any list change, so the list and boxes stay as they
    // were.
    if (!DeleteRecord(id))
        return;
    ClearBoxes();
    FKeepBoxes = true;
    // takeItem only unlinks the item, so it is deleted here; setCurrentRow(-1) under the flag
    // keeps the neighbour row from being shown before SelectRow(0, true) shows the first remaining
    // record.
    delete RecordsList->takeItem(RecordsList->currentRow());
    RecordsList->setCurrentRow(-1);
    FKeepBoxes = false;
    SelectRow(0, true);
    UpdateButtons();
}

void TRecordListPage::Save()
{
    const QString id = SelectedID();
    // Save is public and can be called with the buttons disabled, so the same conditions are
    // checked here; SaveRecord's result is not looked at.
    if (id.isEmpty() || !CanSave())
        return;
    SaveRecord(id);
}
