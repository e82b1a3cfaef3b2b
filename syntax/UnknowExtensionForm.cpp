/*
 * A dialog that lists every highlighter's friendly name, sorted without regard to case, with
 * "Plain Text" preselected when it is there, so the user can pick a language for a file's
 * extension. The label names the extension of FFilePath and is filled each time the form is shown.
 * Execute either shows the form modally or, when a TDialogResponder is current, passes the same
 * title, label, items and default choice to it and returns its answer without showing anything.
 */
#include "syntax/UnknowExtensionForm.h"

#include "syntax/SyntaxUtils.h"
#include "ui/DialogResponder.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TUnknowExtensionForm::TUnknowExtensionForm(const TSyntaxModule& module, QWidget* parent)
    : QDialog(parent)
    , FLabel(new QLabel(this))
    , FLanguagesListBox(new QListWidget(this))
    , FButtons(new QDialogButtonBox(this))
{
    setWindowTitle(tr("Tovel Editor - Unknow extension"));

    QFont bold = FLabel->font();
    bold.setBold(true);
    FLabel->setFont(bold);

    QStringList names;
    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(module, names);
    // Compares without case, so names that start in lower case are not pushed below all the
    // capitalised ones.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    FLanguagesListBox->addItems(names);
    FLanguagesListBox->setStyleSheet(QStringLiteral("QListView::item { height: 20px; }"));
    FLanguagesListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only an exact "Plain Text" entry is preselected; without one nothing is selected, and
    // accepting then gives nullopt.
    const QList<QListWidgetItem*> plainText =
        FLanguagesListBox->findItems(QStringLiteral("Plain Text"), Qt::MatchExactly);
    if (!plainText.isEmpty()) {
        FLanguagesListBox->setCurrentItem(plainText.first());
        plainText.first()->setSelected(true);
    }
    // A double click has already selected the item, so accepting returns that language.
    connect(FLanguagesListBox, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    QPushButton* go = FButtons->addButton(tr("Go!"), QDialogButtonBox::AcceptRole);
    go->setDefault(true);
    FButtons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLabel);
    layout->addWidget(FLanguagesListBox);
    layout->addWidget(FButtons);

    // Wide enough for the longest language without a horizontal scroll bar,
    // and for the caption beside the title bar's buttons.
    FLanguagesListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widest entry, plus both frame edges, the width of a scroll bar and 8 pixels of margin.
    const int listWidth = FLanguagesListBox->sizeHintForColumn(0) + 2 * FLanguagesListBox->frameWidth()
                          + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    FLanguagesListBox->setMinimumWidth(listWidth);
    constexpr int TitleBarButtonsWidth = 120;
    // The title's text width plus 120 pixels set aside for the title bar's buttons, if that is
    // wider than the list.
    setMinimumWidth(std::max(listWidth, fontMetrics().horizontalAdvance(windowTitle()) + TitleBarButtonsWidth));
}

std::optional<QString> TUnknowExtensionForm::Execute()
{
    // The label is formatted here because showEvent never runs on this path; the current selection
    // becomes the default choice.
    if (TDialogResponder* responder = TDialogResponder::Current()) {
        FormatLabel();
        QStringList items;
        for (int row = 0; row < FLanguagesListBox->count(); ++row)
            items.append(FLanguagesListBox->item(row)->text());
        return responder->AnswerChoice({windowTitle(), FLabel->text(), items, SelectedLanguage()});
    }
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QString selected = SelectedLanguage();
    return selected.isEmpty() ? std::nullopt : std::optional<QString>(selected);
}

void TUnknowExtensionForm::showEvent(QShowEvent* event)
{
    // Formatted at every show, so a FFilePath set after construction is picked up.
    FormatLabel();
    QDialog::showEvent(event);
}

void TUnknowExtensionForm::FormatLabel()
{
    // The extension keeps its dot, so "a.txt" reads ".txt"; a name without a dot shows empty
    // quotes.
    FLabel->setText(tr("Associate the extension \"%1\" with...").arg(TSyntaxUtils::ExtractFileExt(FFilePath)));
}

QString TUnknowExtensionForm::SelectedLanguage() const
{
    const QList<QListWidgetItem*> selected = FLanguagesListBox->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
