#include "options/EditShortcutForm.h"

#include <QDialogButtonBox>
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
    // One key press per command: a second press starts the field afresh
    // instead of making a chord.
    // Queued: the field finishes its own key handling first.
    connect(
        ShortcutHotKey, &QKeySequenceEdit::keySequenceChanged, this,
        [this](const QKeySequence& sequence) {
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
    return sequence.count() > 1 ? QKeySequence(sequence[sequence.count() - 1]) : sequence;
}

void TEditShortcutForm::SetShortcut(const QKeySequence& shortcut)
{
    ShortcutHotKey->setKeySequence(shortcut);
}
