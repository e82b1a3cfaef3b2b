/*
 * Runs searches in files from a dialog that stays open while they work. Prepare loads the
 * histories and saved options into the controls before the dialog is shown. Go validates the
 * fields, turns them into file criteria and a text query, starts the background search, and then
 * polls its progress every 100 ms into the status line. The search's Finished signal leads to
 * SearchFinished, which closes the dialog if a close is pending, refocuses after an abort or an
 * empty result, or hands the results to SearchDone. SearchDone opens a results tab and records the
 * histories. Cancel and closing abort a running search, and the dialog closes only once the search
 * reports finished.
 */
#include "search/SearchInFilesForm.h"

#include "app/DialogsModule.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "config/HistoryConfig.h"
#include "config/TextSearchConfig.h"
#include "search/FilesSearch.h"
#include "search/FolderItem.h"
#include "search/SearchCommands.h"
#include "search/SearchResultManagerModule.h"
#include "ui/HistoryComboBox.h"
#include "ui/I18nModule.h"
#include "ui/ProgramHelp.h"
#include "ui/TaskBarProgressBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Multipliers indexed like the unit list: Bytes, KB, MB, GB. The spin box maximum of 1000000000
// times the largest factor still fits in qint64.
constexpr qint64 UnitFactors[] = {1, 1024, 1048576, 1073741824};
// Indexed like the priority radio buttons, from Idle through Critical.
const QThread::Priority Priorities[] = {QThread::IdlePriority,   QThread::LowestPriority,  QThread::LowPriority,
                                        QThread::NormalPriority, QThread::HighPriority,    QThread::HighestPriority,
                                        QThread::TimeCriticalPriority};

// Editable history box that grows sideways only and shows `rows` entries when dropped down.
THistoryComboBox* EditableList(int rows, const QString& name)
{
    auto* box = new THistoryComboBox;
    box->setObjectName(name);
    box->setMaxVisibleItems(rows);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

void Fill(QComboBox* box, const QStringList& items, const QString& text)
{
    // The edit text is set last because adding items to an empty box selects the first one, which
    // would otherwise replace the given text.
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

// The folder list as typed, with a trailing separator on each, for comparing.
bool ListHoldsFolder(const QString& list, const QString& folder)
{
    // Normalises a path for comparison: it is trimmed, given forward slashes and one trailing
    // slash. So "C:\Work" and "c:/work/" compare equal once case is ignored.
    const auto key = [](QString path) {
        path = QDir::fromNativeSeparators(path.trimmed());
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        return path;
    };
    // Each semicolon-separated entry is parsed, and only its path part is compared.
    for (const QString& item : TFileCriteria::SplitList(list))
        if (key(TFolderItem::Parse(item).Path).compare(key(folder), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

TSearchInFilesForm::TSearchInFilesForm(TManagerModule* manager, TSearchResultManagerModule* results, QWidget* parent)
    : QDialog(parent)
    , Pages(new QTabWidget)
    , SearchQueryComboBox(EditableList(20, QStringLiteral("SearchQueryComboBox")))
    , InitialDirComboBox(EditableList(20, QStringLiteral("InitialDirComboBox")))
    , SelectInitialDirButton(new QPushButton(QStringLiteral("...")))
    , FileMaskComboBox(EditableList(20, QStringLiteral("FileMaskComboBox")))
    , CaseSensitiveCheckBox(new QCheckBox(tr("Case sensitive")))
    , WholeWordsCheckBox(new QCheckBox(tr("Whole words")))
    , RegExpCheckBox(new QCheckBox(tr("Regular expression")))
    , SubdirectoriesCheckBox(new QCheckBox(tr("Subdirectories")))
    , MinSizeEdit(new QSpinBox)
    , MinSizeUnit(new QComboBox)
    , MaxSizeEdit(new QSpinBox)
    , MaxSizeUnit(new QComboBox)
    , DatePages(new QTabWidget)
    , GoButton(new QPushButton(tr("Go!")))
    , CancelButton(new QPushButton(tr("Cancel")))
    , ClearHistoryButton(new QPushButton)
    , MarqueeBar(new QProgressBar)
    , StatusLine(new QLabel)
    , FManager(manager)
    , FResults(results)
    , FSearch(std::make_unique<TFilesSearch>())
    , FStatusTimer(new QTimer(this))
    , FBasicLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("SearchInFilesForm"));
    setWindowTitle(tr("Tovel Editor - Search in files"));
    SelectInitialDirButton->setObjectName(QStringLiteral("SelectInitialDirButton"));
    CaseSensitiveCheckBox->setObjectName(QStringLiteral("CaseSensitiveCheckBox"));
    WholeWordsCheckBox->setObjectName(QStringLiteral("WholeWordsCheckBox"));
    RegExpCheckBox->setObjectName(QStringLiteral("RegExpCheckBox"));
    SubdirectoriesCheckBox->setObjectName(QStringLiteral("SubdirectoriesCheckBox"));
    GoButton->setObjectName(QStringLiteral("GoButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    ClearHistoryButton->setObjectName(QStringLiteral("ClearHistoryButton"));
    StatusLine->setObjectName(QStringLiteral("StatusLine"));

    // Basic page.
    auto* basic = new QWidget;
    basic->setLayout(FBasicLayout);
    FBasicLayout->addWidget(new QLabel(tr("Search query")));
    FBasicLayout->addWidget(SearchQueryComboBox);
    auto* dirLabel = new QHBoxLayout;
    dirLabel->addWidget(new QLabel(tr("Initial directories")));
    dirLabel->addWidget(new QLabel(tr("(Separate multiple dirs with semicolon)")), 1, Qt::AlignRight);
    FBasicLayout->addLayout(dirLabel);
    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(InitialDirComboBox, 1);
    dirRow->addWidget(SelectInitialDirButton);
    FBasicLayout->addLayout(dirRow);
    auto* maskLabel = new QHBoxLayout;
    maskLabel->addWidget(new QLabel(tr("Search file mask")));
    maskLabel->addWidget(new QLabel(tr("(Separate multiple masks with semicolon)")), 1, Qt::AlignRight);
    FBasicLayout->addLayout(maskLabel);
    FBasicLayout->addWidget(FileMaskComboBox);
    auto* groups = new QHBoxLayout;
    auto* options = new QGroupBox(tr("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    for (QCheckBox* box : {CaseSensitiveCheckBox, WholeWordsCheckBox, RegExpCheckBox, SubdirectoriesCheckBox})
        optionsLayout->addWidget(box);
    auto* priority = new QGroupBox(tr("Priority"));
    auto* priorityLayout = new QGridLayout(priority);
    const QStringList priorityNames{tr("Idle"),   tr("Lowest"),  tr("Lower"),   tr("Normal"),
                                    tr("Higher"), tr("Highest"), tr("Critical")};
    for (int i = 0; i < priorityNames.size(); ++i) {
        auto* radio = new QRadioButton(priorityNames[i]);
        PriorityRadios.append(radio);
        // Seven radios fill four rows in two columns. For example, index 5 (Highest) goes to row
        // 1, column 1.
        priorityLayout->addWidget(radio, i % 4, i / 4);
    }
    // Normal is the default, matching the fallback in Priority().
    PriorityRadios[3]->setChecked(true);
    groups->addWidget(options);
    groups->addWidget(priority);
    FBasicLayout->addLayout(groups);
    Pages->addTab(basic, tr("Basic"));

    // Advanced page.
    auto* advanced = new QWidget;
    auto* advancedLayout = new QVBoxLayout(advanced);
    auto* size = new QGroupBox(tr("Size"));
    auto* sizeLayout = new QGridLayout(size);
    const QStringList units{tr("Bytes"), tr("KB"), tr("MB"), tr("GB")};
    int sizeRow = 0;
    for (auto [label, edit, unit] : {std::tuple{tr("At least"), MinSizeEdit, MinSizeUnit},
                                     std::tuple{tr("At most"), MaxSizeEdit, MaxSizeUnit}}) {
        // Sizes start at 0 in KB. Criteria uses the unit index to pick the factor from
        // UnitFactors.
        edit->setRange(0, 1000000000);
        unit->addItems(units);
        unit->setCurrentIndex(1);
        sizeLayout->addWidget(new QLabel(label), sizeRow, 0);
        sizeLayout->addWidget(edit, sizeRow, 1);
        sizeLayout->addWidget(unit, sizeRow, 2);
        ++sizeRow;
    }
    MinSizeEdit->setObjectName(QStringLiteral("MinSizeEdit"));
    MaxSizeEdit->setObjectName(QStringLiteral("MaxSizeEdit"));
    MinSizeUnit->setObjectName(QStringLiteral("MinSizeUnit"));
    MaxSizeUnit->setObjectName(QStringLiteral("MaxSizeUnit"));
    advancedLayout->addWidget(size);
    auto* date = new QGroupBox(tr("Date"));
    auto* dateLayout = new QVBoxLayout(date);
    dateLayout->addWidget(DatePages);
    const QStringList dateNames{tr("Created"), tr("Modified"), tr("Accessed")};
    const QStringList checkNames{tr("Before date"), tr("Before time"), tr("After date"), tr("After time")};
    for (int page = 0; page < 3; ++page) {
        auto* widget = new QWidget;
        auto* layout = new QGridLayout(widget);
        for (int bound = 0; bound < 2; ++bound) {
            // Bound 0 holds the "before" pickers and bound 1 the "after" pickers. Dates start at
            // today and times at midnight.
            DateEdits[page][bound] = new QDateEdit(QDate::currentDate());
            DateEdits[page][bound]->setCalendarPopup(true);
            TimeEdits[page][bound] = new QTimeEdit(QTime(0, 0));
        }
        for (int check = 0; check < 4; ++check) {
            QCheckBox* box = DateChecks[page][check] = new QCheckBox(checkNames[check]);
            // Even checks drive date pickers and odd checks drive time pickers. For example, check
            // 2 (after date) enables DateEdits[page][1], and check 3 (after time) enables
            // TimeEdits[page][1].
            QWidget* picker = check % 2 == 0 ? static_cast<QWidget*>(DateEdits[page][check / 2])
                                             : TimeEdits[page][check / 2];
            // Pickers start disabled and follow their check box, so only checked bounds can be
            // edited.
            picker->setEnabled(false);
            connect(box, &QCheckBox::toggled, picker, &QWidget::setEnabled);
            layout->addWidget(box, check, 0);
            layout->addWidget(picker, check, 1);
        }
        DatePages->addTab(widget, dateNames[page]);
    }
    advancedLayout->addWidget(date);
    advancedLayout->addStretch();
    Pages->addTab(advanced, tr("Advanced"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ClearHistoryButton);
    buttons->addWidget(MarqueeBar, 1);
    buttons->addWidget(GoButton);
    buttons->addWidget(CancelButton);
    GoButton->setDefault(true);
    // A range of 0 to 0 shows a busy indicator instead of a percentage.
    MarqueeBar->setRange(0, 0);
    MarqueeBar->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addLayout(buttons);
    layout->addWidget(StatusLine);

    connect(GoButton, &QPushButton::clicked, this, &TSearchInFilesForm::Go);
    connect(CancelButton, &QPushButton::clicked, this, &TSearchInFilesForm::CancelClicked);
    connect(SelectInitialDirButton, &QPushButton::clicked, this, &TSearchInFilesForm::SelectInitialDir);
    connect(ClearHistoryButton, &QPushButton::clicked, this, &TSearchInFilesForm::ClearHistory);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &TProgramHelp::OpenOrReport);
    // The search reports completion through this signal. SearchFinished is where the running state
    // is undone.
    connect(FSearch.get(), &TFilesSearch::Finished, this, &TSearchInFilesForm::SearchFinished);
    FStatusTimer->setInterval(100);
    connect(FStatusTimer, &QTimer::timeout, this, &TSearchInFilesForm::UpdateStatus);
}

TSearchInFilesForm::~TSearchInFilesForm() = default;

void TSearchInFilesForm::Prepare(const QString& query, const QString& folder)
{
    Fill(SearchQueryComboBox, THistoryConfig::SearchQueries, query);
    // Falls back to the desktop when no folder is given or the folder is not an existing
    // directory.
    const QString initial = !folder.isEmpty() && QFileInfo(folder).isDir()
        ? folder
        : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    Fill(InitialDirComboBox, THistoryConfig::InitialDirs, QDir::toNativeSeparators(initial));
    // Masks always start as *.*, whatever the history holds.
    Fill(FileMaskComboBox, THistoryConfig::FileMasks, QStringLiteral("*.*"));
    const TTextSearchConfig::TValues& values = TTextSearchConfig::Values;
    // Only the four option boxes are loaded here. The size, date and priority controls keep
    // whatever the last use left.
    WholeWordsCheckBox->setChecked(values.WholeWords);
    RegExpCheckBox->setChecked(values.UseRegExp);
    CaseSensitiveCheckBox->setChecked(values.CaseSensitive);
    SubdirectoriesCheckBox->setChecked(values.Subdirectories);
}

void TSearchInFilesForm::StoreOptions() const
{
    TTextSearchConfig::TValues& values = TTextSearchConfig::Values;
    values.WholeWords = WholeWordsCheckBox->isChecked();
    values.UseRegExp = RegExpCheckBox->isChecked();
    values.CaseSensitive = CaseSensitiveCheckBox->isChecked();
    values.Subdirectories = SubdirectoriesCheckBox->isChecked();
    // Saved values this dialog does not show, such as FollowLinksOut, are written back as they
    // were.
    TTextSearchConfig::SaveConfig();
}

void TSearchInFilesForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    MarqueeBar->hide();
    StatusLine->clear();
    // Every showing starts on the Basic tab and the Created date tab, with no leftover progress
    // shown.
    Pages->setCurrentIndex(0);
    DatePages->setCurrentIndex(0);
    UpdateClearHistoryButton();
    FocusQuery();
}

void TSearchInFilesForm::FocusQuery()
{
    Pages->setCurrentIndex(0);
    SearchQueryComboBox->FocusAllSelected();
}

void TSearchInFilesForm::UpdateClearHistoryButton()
{
    using TList = THistoryConfig::TList;
    bool enabled = false;
    qsizetype entries = 0;
    // The button is visible when any of the three lists is enabled and the three hold at least one
    // entry between them. Entries are counted whether or not their list is enabled.
    for (const TList list : {TList::SearchQueries, TList::FileMasks, TList::InitialDirs}) {
        enabled = enabled || THistoryConfig::Enabled(list);
        entries += THistoryConfig::Entries(list).size();
    }
    ClearHistoryButton->setText(tr("Clear related history"));
    ClearHistoryButton->setVisible(enabled && entries > 0);
}

TFileCriteria TSearchInFilesForm::Criteria() const
{
    TFileCriteria criteria;
    // Folders and masks are split the same way as they were typed, and folders are given forward
    // slashes.
    for (const QString& folder : TFileCriteria::SplitList(InitialDirComboBox->currentText()))
        criteria.Folders.append(QDir::fromNativeSeparators(folder));
    criteria.Masks = TFileCriteria::SplitList(FileMaskComboBox->currentText());
    criteria.Subfolders = SubdirectoriesCheckBox->isChecked();
    criteria.FollowLinksOut = TTextSearchConfig::Values.FollowLinksOut;
    // For example, 5 with MB chosen gives 5 * 1048576 = 5242880 bytes.
    criteria.MinSize = MinSizeEdit->value() * UnitFactors[MinSizeUnit->currentIndex()];
    criteria.MaxSize = MaxSizeEdit->value() * UnitFactors[MaxSizeUnit->currentIndex()];
    // Builds one bound for a date page: which 0 reads before checks 0 and 1, and which 1 reads
    // after checks 2 and 3. With neither check set the bound is a null QDateTime, and a date
    // without a time means midnight.
    const auto bound = [this](int page, int which) {
        const bool hasDate = DateChecks[page][which * 2]->isChecked();
        const bool hasTime = DateChecks[page][which * 2 + 1]->isChecked();
        if (!hasDate && !hasTime)
            return QDateTime();
        // A time alone is that time on day zero of the date scale.
        const QDate day = hasDate ? DateEdits[page][which]->date() : QDate(1899, 12, 30);
        return QDateTime(day, hasTime ? TimeEdits[page][which]->time() : QTime(0, 0));
    };
    criteria.CreatedBefore = bound(0, 0);
    criteria.CreatedAfter = bound(0, 1);
    criteria.ModifiedBefore = bound(1, 0);
    criteria.ModifiedAfter = bound(1, 1);
    criteria.AccessedBefore = bound(2, 0);
    criteria.AccessedAfter = bound(2, 1);
    return criteria;
}

TFilesQuery TSearchInFilesForm::Query() const
{
    // The regular-expression flag is kept apart from the case and whole-word options, which Go
    // also hands to the plain searcher.
    return {SearchQueryComboBox->currentText(),
            RegExpCheckBox->isChecked(),
            {.CaseSensitive = CaseSensitiveCheckBox->isChecked(), .WholeWords = WholeWordsCheckBox->isChecked()}};
}

QThread::Priority TSearchInFilesForm::Priority() const
{
    // The first checked radio decides. If none is checked, the priority is Normal.
    for (int i = 0; i < PriorityRadios.size(); ++i)
        if (PriorityRadios[i]->isChecked())
            return Priorities[i];
    return QThread::NormalPriority;
}

bool TSearchInFilesForm::Go()
{
    // A second Go while a search is running does nothing.
    if (FSearch->Busy())
        return false;
    // The query is checked untrimmed, so a query of only spaces is accepted. Folders and masks, by
    // contrast, must hold more than spaces.
    if (SearchQueryComboBox->currentText().isEmpty() || InitialDirComboBox->currentText().trimmed().isEmpty()
        || FileMaskComboBox->currentText().trimmed().isEmpty()) {
        TI18nModule::Instance()->ShowWarning(tr("Please, redefine your search..."));
        FocusQuery();
        return false;
    }
    // Virtual hook for a derived dialog. Returning false leaves the dialog as it is.
    if (!CheckBeforeSearch())
        return false;
    QString error;
    const TFilesQuery query = Query();
    // When the search fails to start, Start fills `error`, and the message shows it.
    if (!FSearch->Start(Criteria(), query, &error, Priority())) {
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(error));
        FocusQuery();
        return false;
    }
    // The match count in the status bar goes on with the case and whole
    // words of the last plain search in files.
    if (!query.RegExp)
        FManager->SearchCommands()->SearchModule().PlainSearcher().SetOptions(query.Options);
    // Replaces any earlier taskbar indicator. It lives until SearchFinished resets it.
    FTaskbar = std::make_unique<TTaskBarProgressBar>(FManager->MainForm());
    FTaskbar->SetStyle(TTaskBarProgressStyle::Indeterminate);
    FTaskbar->SetMarquee(true);
    FTaskbar->SetVisible(true);
    SetRunning(true);
    MarqueeBar->show();
    // Polls progress into the status line until the search finishes or Cancel stops the timer.
    FStatusTimer->start();
    return true;
}

void TSearchInFilesForm::SetRunning(bool running)
{
    GoButton->setEnabled(!running);
    Pages->setEnabled(!running);
    // Cancel is enabled in both states, which undoes CancelClicked's disabling once the search
    // finishes.
    CancelButton->setEnabled(true);
}

void TSearchInFilesForm::UpdateStatus()
{
    // Reads one progress snapshot per timer tick, in the order files, folders, matches, files with
    // matches.
    const TFilesSearchProgress progress = FSearch->Progress();
    StatusLine->setText(tr("  Processed %1 files from %2 directories; %3 matches found in %4 files...")
                            .arg(progress.FilesExamined)
                            .arg(progress.Folders)
                            .arg(progress.Matches)
                            .arg(progress.FilesWithMatches));
}

void TSearchInFilesForm::SearchFinished(bool aborted)
{
    FStatusTimer->stop();
    // Clears the running state before any branch, so the dialog is usable whatever happens next.
    FTaskbar.reset();
    SetRunning(false);
    MarqueeBar->hide();
    StatusLine->clear();
    // A close requested during the search happens now. The base reject is called directly because
    // the request has already been dealt with.
    if (FCloseWhenStopped) {
        FCloseWhenStopped = false;
        QDialog::reject();
        return;
    }
    if (aborted) {
        // Focus moves only when the dialog is still shown.
        if (isVisible())
            FocusQuery();
        return;
    }
    // Not aborted, but nothing matched, so the dialog stays open for another try.
    if (FSearch->Results().isEmpty()) {
        TI18nModule::Instance()->ShowWarning(tr("No results found"));
        FocusQuery();
        return;
    }
    SearchDone(FSearch->Results());
}

void TSearchInFilesForm::SearchDone(const QList<TFileMatches>& results)
{
    // Accepting closes the dialog first. The boxes still hold their text, so the histories and the
    // new tab's query use what was searched.
    accept();
    AddToHistories();
    FResults->CreateNewResultTab(Query(), results);
}

void TSearchInFilesForm::AddToHistories() const
{
    using TList = THistoryConfig::TList;
    const std::pair<TList, QString> entries[] = {{TList::SearchQueries, SearchQueryComboBox->currentText()},
                                                 {TList::FileMasks, FileMaskComboBox->currentText()},
                                                 {TList::InitialDirs, InitialDirComboBox->currentText()}};
    // Each list is added to and saved at once, but only when it is enabled.
    for (const auto& [list, entry] : entries)
        if (THistoryConfig::Enabled(list)) {
            THistoryConfig::Add(list, entry);
            THistoryConfig::Save(list);
        }
}

void TSearchInFilesForm::CancelClicked()
{
    // With no search running, Cancel simply closes the dialog.
    if (!FSearch->Busy()) {
        reject();
        return;
    }
    FSearch->Abort();
    // Disabled so Abort is not sent twice. The timer stops so no progress text overwrites
    // "Cancelling...".
    CancelButton->setEnabled(false);
    FStatusTimer->stop();
    StatusLine->setText(tr("  Cancelling..."));
}

void TSearchInFilesForm::reject()
{
    // Closing while the search runs stops it; the dialog closes once it has.
    if (FSearch->Busy()) {
        // Esc and the window's close button also come here. The flag makes SearchFinished close
        // the dialog.
        FCloseWhenStopped = true;
        FSearch->Abort();
        return;
    }
    // Rewriting files: its own window's "Cancel" stops that.
    if (!GoButton->isEnabled())
        return;
    QDialog::reject();
}

void TSearchInFilesForm::SelectInitialDir()
{
    // The chooser starts from the box's current text, with forward slashes.
    const QString folder = FManager->DialogsModule()->ChooseDirectory(
        tr("Choose the search initial directory path"), QDir::fromNativeSeparators(InitialDirComboBox->currentText()));
    // An empty result means the chooser was cancelled.
    if (folder.isEmpty())
        return;
    const QString current = InitialDirComboBox->currentText();
    // An empty box takes the folder alone. Otherwise the folder is appended after a semicolon
    // unless ListHoldsFolder finds it already there, so choosing the same folder twice leaves the
    // text unchanged.
    if (current.trimmed().isEmpty())
        InitialDirComboBox->setEditText(QDir::toNativeSeparators(folder));
    else if (!ListHoldsFolder(current, folder))
        InitialDirComboBox->setEditText(current + QLatin1Char(';') + QDir::toNativeSeparators(folder));
}

void TSearchInFilesForm::ClearHistory()
{
    if (!TI18nModule::Instance()->Confirm(tr("You want to delete the search in files related history?")))
        return;
    // The replace-query history is emptied too, even though no box here shows it.
    THistoryConfig::Reset(THistoryConfig::TList::FileMasks);
    THistoryConfig::Reset(THistoryConfig::TList::InitialDirs);
    THistoryConfig::Reset(THistoryConfig::TList::SearchQueries);
    THistoryConfig::Reset(THistoryConfig::TList::ReplaceQueries);
    // The items go but the typed text stays, so the current search can still be run.
    for (QComboBox* box : {SearchQueryComboBox, InitialDirComboBox, FileMaskComboBox}) {
        const QString text = box->currentText();
        box->clear();
        box->setEditText(text);
    }
    ClearHistoryButton->hide();
}
