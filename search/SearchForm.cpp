/*
 * Builds the plain search dialog and handles clearing the search-query history. The constructor
 * creates every control and lays out the query field above three option groups and the button row.
 * It wires Go to accept and Cancel to reject, and the caller reads the public controls once the
 * dialog has closed. Each showing recounts the clearable history to decide whether the clear
 * button appears and what it says. Clearing runs through the virtual ClearHistory and
 * ClearableCount. The public flag FConfirmFromReplaceForm lets the replace dialog skip the
 * confirmation and have its own history emptied as well.
 */
#include "search/SearchForm.h"

#include "config/BehaviourConfig.h"
#include "config/HistoryConfig.h"
#include "ui/HistoryComboBox.h"
#include "ui/I18nModule.h"
#include "ui/ProgramHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Wraps the controls in a titled box, one per row. The trailing stretch keeps them at the top when
// the grid makes the box taller, as it does for Options, which spans two rows.
QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> controls)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return group;
}

QRadioButton* Radio(const char* name, const QString& caption)
{
    auto* radio = new QRadioButton(caption);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

QCheckBox* Check(const char* name, const QString& caption)
{
    auto* check = new QCheckBox(caption);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}
} // namespace

TSearchForm::TSearchForm(QWidget* parent)
    : QDialog(parent)
    , SearchQueryComboBox(new THistoryComboBox)
    , CaseSensitiveCheckBox(Check("CaseSensitiveCheckBox", tr("Case sensitive")))
    , WholeWordsCheckBox(Check("WholeWordsCheckBox", tr("Whole words")))
    , RegExpCheckBox(Check("RegExpCheckBox", tr("Regular expression")))
    , ForwardRadio(Radio("ForwardRadio", tr("Forward")))
    , BackwardRadio(Radio("BackwardRadio", tr("Backward")))
    , AllTextRadio(Radio("AllTextRadio", tr("All text")))
    , SelectionRadio(Radio("SelectionRadio", tr("Selection")))
    , FromCursorRadio(Radio("FromCursorRadio", tr("From cursor")))
    , GloballyRadio(Radio("GloballyRadio", tr("Globally")))
    , GoButton(new QPushButton(tr("Go!")))
    , CancelButton(new QPushButton(tr("Cancel")))
    , ClearHistoryButton(new QPushButton)
    , FieldsLayout(new QGridLayout)
{
    setObjectName(QStringLiteral("SearchForm"));
    setWindowTitle(tr("Tovel Editor - Search"));
    SearchQueryComboBox->setObjectName(QStringLiteral("SearchQueryComboBox"));
    SearchQueryComboBox->setMaxVisibleItems(20);
    SearchQueryComboBox->setMinimumContentsLength(30);
    // Radio buttons are exclusive only among siblings of one parent. Group reparents each
    // direction, scope and start pair into its own box, so these three defaults stay checked
    // together.
    ForwardRadio->setChecked(true);
    AllTextRadio->setChecked(true);
    FromCursorRadio->setChecked(true);
    ClearHistoryButton->setObjectName(QStringLiteral("ClearHistoryButton"));
    // Stays hidden until showEvent knows there is history to clear.
    ClearHistoryButton->hide();
    GoButton->setDefault(true);

    FieldsLayout->addWidget(new QLabel(tr("Search query")), 0, 0);
    FieldsLayout->addWidget(SearchQueryComboBox, 1, 0);

    auto* groups = new QGridLayout;
    groups->addWidget(Group(tr("Options"), {CaseSensitiveCheckBox, WholeWordsCheckBox, RegExpCheckBox}), 0, 0, 2, 1);
    groups->addWidget(Group(tr("Direction"), {ForwardRadio, BackwardRadio}), 0, 1);
    groups->addWidget(Group(tr("Where"), {AllTextRadio, SelectionRadio}), 0, 2);
    groups->addWidget(Group(tr("Begin"), {FromCursorRadio, GloballyRadio}), 1, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ClearHistoryButton);
    buttons->addStretch();
    buttons->addWidget(GoButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FieldsLayout);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(GoButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ClearHistoryButton, &QPushButton::clicked, this, [this] { ClearHistory(); });
    // F1 anywhere in the dialog opens the program help.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TProgramHelp::OpenOrReport);
}

QString TSearchForm::ClearHistoryCaption(int count)
{
    // A count of one gets its own wording. Any other count, zero included, uses the plural form
    // with %n replaced by the count.
    return count == 1 ? tr("Clear one query now") : tr("Clear %n queries now", nullptr, count);
}

int TSearchForm::ClearableCount() const
{
    using L = THistoryConfig::TList;
    // Returns zero when the history is turned off, so the button hides even if old entries remain.
    // It is virtual so a dialog with other lists can count differently.
    return THistoryConfig::Enabled(L::SearchQueries) ? int(THistoryConfig::SearchQueries.size()) : 0;
}

void TSearchForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reset on every showing so that a flag left by the replace dialog never skips the question in
    // a later plain clear.
    FConfirmFromReplaceForm = false;
    const int count = ClearableCount();
    ClearHistoryButton->setVisible(count > 0);
    // The caption is set even when the count is zero and the button is hidden.
    ClearHistoryButton->setText(ClearHistoryCaption(count));
    SearchQueryComboBox->FocusAllSelected();
}

void TSearchForm::ClearHistory()
{
    ClearSearchHistory();
}

void TSearchForm::ClearSearchHistory()
{
    // Counted before the reset so the question can say how many entries will go. When the flag is
    // set, no question is asked at all.
    const int count = int(THistoryConfig::SearchQueries.size());
    if (!FConfirmFromReplaceForm
        && !TI18nModule::Instance()->Confirm(
            count == 1 ? tr("Confirm you want delete one search query from the history?")
                       : tr("Confirm you want delete %n search queries from the history?", nullptr, count)))
        return;
    // The box, the stored list and the button are all emptied or hidden, so the next showing
    // recounts from an empty list.
    SearchQueryComboBox->clear();
    THistoryConfig::Reset(THistoryConfig::TList::SearchQueries);
    ClearHistoryButton->hide();
    // Only a request from the replace dialog also empties the replace-query history.
    if (FConfirmFromReplaceForm)
        THistoryConfig::Reset(THistoryConfig::TList::ReplaceQueries);
}
