/*
 * Shows a list of names beside a plain-text editor with New, Delete and Save buttons, reaching the
 * files only through the TFiles callbacks handed to SetFiles. FShownName records whose text the
 * memo holds. KeepChanges runs before the selection moves, a new text is made or the file set is
 * replaced, and offers to write a modified memo under that name. Refill rebuilds the list with its
 * signals blocked and then calls SelectionChanged, which loads the selected text and clears the
 * modified flag. Failures are reported through TI18nModule, naming the file's Path.
 */
#include "options/TextFilesEditor.h"

#include "ui/I18nModule.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A hidden file would never be listed, and "/" would reach another folder.
bool CanNameFile(const QString& name)
{
    // Example: "notes" passes, while "", ".notes", "a/b" and a name holding a NUL character are
    // refused; New trims before this check, so "  " counts as empty.
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(QChar(0));
}
} // namespace

TTextFilesEditor::TTextFilesEditor(const QString& newCaption, const QString& newPrompt, QWidget* parent)
    : QWidget(parent)
    , NamesListBox(new QListWidget(this))
    , TextMemo(new QPlainTextEdit(this))
    , NewButton(new QPushButton(tr("New"), this))
    , DeleteButton(new QPushButton(tr("Delete"), this))
    , SaveButton(new QPushButton(tr("Save"), this))
    , FNewCaption(newCaption)
    , FNewPrompt(newPrompt)
{
    NamesListBox->setObjectName(QStringLiteral("NamesListBox"));
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    NewButton->setObjectName(QStringLiteral("NewButton"));
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    // currentItemChanged arrives after the selection has moved, so KeepChanges relies on
    // FShownName; it has to run before SelectionChanged replaces the memo and FShownName, or the
    // edits would be lost.
    connect(NamesListBox, &QListWidget::currentItemChanged, this, [this] {
        KeepChanges();
        SelectionChanged();
    });
    connect(NewButton, &QPushButton::clicked, this, [this] { New(); });
    connect(DeleteButton, &QPushButton::clicked, this, &TTextFilesEditor::DeleteSelected);
    connect(SaveButton, &QPushButton::clicked, this, &TTextFilesEditor::SaveSelected);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(NewButton);
    buttons->addWidget(DeleteButton);
    buttons->addWidget(SaveButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NamesListBox, 1);
    layout->addWidget(TextMemo, 3);
    layout->addLayout(buttons);
    // Starts with an empty TFiles, so the list is empty and New is disabled until SetFiles.
    Refill(QString());
}

void TTextFilesEditor::SetFiles(TFiles files)
{
    // The old text is offered for saving before the callbacks are replaced, so it is written
    // through the old Write.
    KeepChanges();
    FFiles = std::move(files);
    Refill(QString());
}

void TTextFilesEditor::Refill(const QString& select)
{
    // Blocking keeps clear and setCurrentItem from running KeepChanges and SelectionChanged on a
    // half-built list; SelectionChanged runs once at the end.
    const QSignalBlocker blocker(NamesListBox);
    NamesListBox->clear();
    const QStringList names = FFiles.Names ? FFiles.Names() : QStringList();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name);
        // Emitted before addItem, so a receiver can set the item's flags and check state first.
        emit ItemMade(item);
        NamesListBox->addItem(item);
        if (name == select)
            NamesListBox->setCurrentItem(item);
    }
    // Without a Write callback no new text can be made.
    NewButton->setEnabled(bool(FFiles.Write));
    SelectionChanged();
}

QString TTextFilesEditor::SelectedName() const
{
    const QListWidgetItem* item = NamesListBox->currentItem();
    return item ? item->text() : QString();
}

bool TTextFilesEditor::Select(const QString& name)
{
    const QList<QListWidgetItem*> found = NamesListBox->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    NamesListBox->setCurrentItem(found.first());
    return true;
}

void TTextFilesEditor::SelectionChanged()
{
    const QString name = SelectedName();
    const bool selected = !name.isEmpty();
    // FFiles.Read must be set whenever Names lists anything.
    TextMemo->setPlainText(selected ? FFiles.Read(name) : QString());
    // The text just read does not count as a change, so KeepChanges will not offer to save it.
    TextMemo->document()->setModified(false);
    FShownName = name;
    TextMemo->setEnabled(selected);
    DeleteButton->setEnabled(selected);
    SaveButton->setEnabled(selected);
}

bool TTextFilesEditor::New()
{
    // A cancelled question gives nullopt, which returns false without touching any file.
    const std::optional<QString> name = TI18nModule::Instance()->InputQuery(FNewCaption, FNewPrompt);
    return name && New(*name);
}

bool TTextFilesEditor::New(const QString& typed)
{
    if (!FFiles.Write)
        return false;
    const QString name = typed.trimmed();
    if (!CanNameFile(name)) {
        // The warning quotes the name as typed, before trimming.
        TI18nModule::Instance()->ShowWarning(tr("\"%1\" cannot be used as a name.").arg(typed));
        return false;
    }
    const QStringList names = FFiles.Names ? FFiles.Names() : QStringList();
    // Follows NameCase: with Qt::CaseInsensitive, "Ab" is refused when "ab" exists.
    if (names.contains(name, FFiles.NameCase)) {
        TI18nModule::Instance()->ShowWarning(tr("\"%1\" already exists.").arg(name));
        return false;
    }
    KeepChanges();
    if (!Write(name, QString()))
        return false;
    // Refill selects the new name and, with signals blocked, its own SelectionChanged loads the
    // new empty text.
    Refill(name);
    TextMemo->setFocus();
    return true;
}

bool TTextFilesEditor::DeleteSelected()
{
    const QString name = SelectedName();
    if (name.isEmpty() || !TI18nModule::Instance()->Confirm(tr("Confirm you want to delete \"%1\"?").arg(name)))
        return false;
    // The row is taken before Refill clears the list. Example: deleting row 2 of three leaves two,
    // and min(2, 1) selects the new last row; deleting row 0 selects the name that moved up into
    // row 0.
    const int row = NamesListBox->currentRow();
    QString reason;
    if (!FFiles.Remove(name, &reason)) {
        ReportFailure(name, reason);
        return false;
    }
    // Unsaved edits to the deleted text are dropped here, because the refill leaves nothing
    // selected and clears the memo.
    Refill(QString());
    if (NamesListBox->count() > 0)
        NamesListBox->setCurrentRow(std::min(row, NamesListBox->count() - 1));
    return true;
}

bool TTextFilesEditor::SaveSelected()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return false;
    if (!Write(name, TextMemo->toPlainText()))
        return false;
    // A saved text no longer counts as modified, so moving away does not ask again.
    TextMemo->document()->setModified(false);
    return true;
}

bool TTextFilesEditor::KeepChanges()
{
    if (FShownName.isEmpty() || !TextMemo->document()->isModified())
        return true;
    const QString name = FShownName;
    // Asked once: an answer of No drops the changes.
    TextMemo->document()->setModified(false);
    if (!TI18nModule::Instance()->Confirm(tr("Save the changes of \"%1\"?").arg(name)))
        return true;
    // Gives false only when writing fails; the memo's modified flag is already cleared.
    return Write(name, TextMemo->toPlainText());
}

bool TTextFilesEditor::Write(const QString& name, const QString& text)
{
    const TSaveResult written = FFiles.Write(name, text);
    if (!written)
        ReportFailure(name, written.ErrorText);
    return bool(written);
}

void TTextFilesEditor::ReportFailure(const QString& name, const QString& reason)
{
    // The Path callback is used only to name the file in the message.
    TI18nModule::Instance()->ShowFileError(FFiles.Path(name), reason);
}
