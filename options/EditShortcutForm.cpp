/*
 * A modal dialog that asks for one key press for a command and shows the command's caption in bold
 * above a key-sequence field. The field keeps only the last key of a chord. A queued handler trims
 * it while keys are typed, and Shortcut trims it again when reading it back. An event filter on
 * the field turns an unmodified Return, Enter or Escape into accepting or rejecting the dialog, so
 * those keys are never recorded.
 */
#include "options/EditShortcutForm.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TEditShortcutForm::TEditShortcutForm(const QString& caption, const QKeySequence& shortcut, QWidget* parent)
    : QDialog(parent)
    , CaptionLabel(new QLabel(caption, this))
    , ShortcutHotKey(new QKeySequenceEdit(shortcut, this))
{
    setObjectName(QStringLiteral("EditShortcutForm"));
    setWindowTitle(tr("Tovel Editor - Edit shortcut"));
    QFont bold = CaptionLabel->font();
    bold.setBold(true);
    CaptionLabel->setFont(bold);
    ShortcutHotKey->setObjectName(QStringLiteral("ShortcutHotKey"));
    ShortcutHotKey->setClearButtonEnabled(true);
    // The filter sees each key press meant for the field before the field itself does.
    ShortcutHotKey->installEventFilter(this);
    // One key press per command: a second press starts the field afresh
    // instead of making a chord.
    // Queued: the field finishes its own key handling first.
    connect(
        ShortcutHotKey, &QKeySequenceEdit::keySequenceChanged, this,
        [this](const QKeySequence& sequence) {
            // Pressing Ctrl+A then B gives "Ctrl+A, B", with count 2. The field is reset to B
            // alone, and the change caused by that reset has count 1, so the handler stops there.
            if (sequence.count() > 1)
                ShortcutHotKey->setKeySequence(QKeySequence(sequence[sequence.count() - 1]));
        },
        Qt::QueuedConnection);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CaptionLabel);
    layout->addWidget(ShortcutHotKey);
    layout->addWidget(buttons);
}

QKeySequence TEditShortcutForm::Shortcut() const
{
    const QKeySequence sequence = ShortcutHotKey->keySequence();
    // Trims again on read, so a chord set through SetShortcut also yields only its last key. A
    // field emptied by its clear button returns an empty sequence.
    return sequence.count() > 1 ? QKeySequence(sequence[sequence.count() - 1]) : sequence;
}

void TEditShortcutForm::SetShortcut(const QKeySequence& shortcut)
{
    ShortcutHotKey->setKeySequence(shortcut);
}

bool TEditShortcutForm::eventFilter(QObject* watched, QEvent* event)
{
    // The field would record Return and Escape as shortcuts; alone, they
    // answer the dialog as in any other.
    if (watched == ShortcutHotKey && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked out so the keypad's Enter counts as alone. Ctrl+Return and
        // similar keys fall through and are recorded as shortcuts.
        const bool alone = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (alone && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
        if (alone && key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
