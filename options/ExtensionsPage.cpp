/*
 * An options page that lists each available highlighter's friendly name with its stored
 * extensions, and lets the user edit one language's extensions or the excluded-extensions text.
 * Each Update or Reset writes through TExtensionsConfig at once. The page then re-reads the stored
 * values rather than keeping what was typed. The tree's current row drives the line edit:
 * ShowChosenLanguage copies that row's extensions column into it, and ReadLanguages refreshes
 * every row before doing so. After an update, Shadowed resolves each stored extension through the
 * highlighter lookup to find those still claimed by another language.
 */
#include "options/ExtensionsPage.h"

#include "config/ExtensionsConfig.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "ui/I18nModule.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column indices of LanguagesList: friendly names are in 0 and the stored extensions text is in 1.
enum TColumn { LanguageColumn, ExtensionsColumn };

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The stretch comes first, so both buttons sit at the right edge.
QHBoxLayout* ButtonRow(QPushButton* update, QPushButton* reset)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(update);
    row->addWidget(reset);
    return row;
}
} // namespace

TExtensionsPage::TExtensionsPage(const TSyntaxModule& syntaxModule, QWidget* parent)
    : TOptionsPage(parent)
    , LanguagesList(new QTreeWidget(this))
    , LanguageExtensionsEdit(new QLineEdit(this))
    , UpdateLanguageExtensionsButton(MakeButton(QStringLiteral("UpdateLanguageExtensionsButton"), tr("Update"), this))
    , ResetLanguageExtensionsButton(MakeButton(QStringLiteral("ResetLanguageExtensionsButton"), tr("Reset"), this))
    , ExcludedExtensionsEdit(new QPlainTextEdit(this))
    , UpdateExcludedExtensionsButton(MakeButton(QStringLiteral("UpdateExcludedExtensionsButton"), tr("Update"), this))
    , ResetExcludedExtensionsButton(MakeButton(QStringLiteral("ResetExcludedExtensionsButton"), tr("Reset"), this))
    , FSyntaxModule(syntaxModule)
{
    setObjectName(QStringLiteral("ExtensionsPage"));
    LanguagesList->setObjectName(QStringLiteral("LanguagesList"));
    LanguagesList->setRootIsDecorated(false);
    LanguagesList->setHeaderLabels({tr("Language"), tr("Extensions")});
    LanguagesList->header()->setSectionResizeMode(LanguageColumn, QHeaderView::ResizeToContents);
    LanguageExtensionsEdit->setObjectName(QStringLiteral("LanguageExtensionsEdit"));
    LanguageExtensionsEdit->setPlaceholderText(tr("one two three"));
    ExcludedExtensionsEdit->setObjectName(QStringLiteral("ExcludedExtensionsEdit"));

    QStringList names;
    // Rows are made before ReadLanguages runs, because it only fills rows that already exist.
    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(syntaxModule, names);
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : std::as_const(names))
        new QTreeWidgetItem(LanguagesList, {name});
    // No row is current yet, so the edit box stays empty until the first row is chosen below.
    ReadLanguages();
    ExcludedExtensionsEdit->setPlainText(TExtensionsConfig::GetExcludedExtensions(false));

    // Connected before the first row is chosen, so that choice fills the edit box.
    connect(LanguagesList, &QTreeWidget::currentItemChanged, this, &TExtensionsPage::ShowChosenLanguage);
    connect(UpdateLanguageExtensionsButton, &QPushButton::clicked, this, &TExtensionsPage::UpdateLanguageExtensions);
    connect(ResetLanguageExtensionsButton, &QPushButton::clicked, this, &TExtensionsPage::ResetLanguageExtensions);
    connect(UpdateExcludedExtensionsButton, &QPushButton::clicked, this, &TExtensionsPage::UpdateExcludedExtensions);
    connect(ResetExcludedExtensionsButton, &QPushButton::clicked, this, &TExtensionsPage::ResetExcludedExtensions);
    // With no highlighters there is no row 0. Nothing is current, the box stays empty, and
    // UpdateLanguageExtensions does nothing.
    LanguagesList->setCurrentItem(LanguagesList->topLevelItem(0));

    auto* languages = new QGroupBox(tr("Extensions by language"), this);
    auto* languagesLayout = new QVBoxLayout(languages);
    languagesLayout->addWidget(LanguagesList);
    languagesLayout->addWidget(LanguageExtensionsEdit);
    languagesLayout->addLayout(ButtonRow(UpdateLanguageExtensionsButton, ResetLanguageExtensionsButton));

    auto* excluded = new QGroupBox(tr("Excluded extensions, never opened"), this);
    auto* excludedLayout = new QVBoxLayout(excluded);
    excludedLayout->addWidget(ExcludedExtensionsEdit);
    excludedLayout->addLayout(ButtonRow(UpdateExcludedExtensionsButton, ResetExcludedExtensionsButton));

    auto* layout = new QVBoxLayout(this);
    // Stretch factors 3 and 1 give the language group three quarters of the spare height.
    layout->addWidget(languages, 3);
    layout->addWidget(excluded, 1);
}

bool TExtensionsPage::SelectLanguage(const QString& friendlyName)
{
    const QList<QTreeWidgetItem*> found = LanguagesList->findItems(friendlyName, Qt::MatchExactly, LanguageColumn);
    if (found.isEmpty())
        return false;
    // Changing the current row emits currentItemChanged, so the edit box follows the new row.
    LanguagesList->setCurrentItem(found.first());
    return true;
}

QString TExtensionsPage::ChosenLanguage() const
{
    const QTreeWidgetItem* item = LanguagesList->currentItem();
    return item ? item->text(LanguageColumn) : QString();
}

void TExtensionsPage::ReadLanguages()
{
    for (int row = 0; row < LanguagesList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = LanguagesList->topLevelItem(row);
        // Every row is re-read, since a reset can change several languages at once.
        item->setText(ExtensionsColumn, TExtensionsConfig::GetLanguageExtensions(item->text(LanguageColumn)));
    }
    // The box then shows the stored text rather than what was typed.
    ShowChosenLanguage();
}

void TExtensionsPage::ShowChosenLanguage()
{
    const QTreeWidgetItem* item = LanguagesList->currentItem();
    LanguageExtensionsEdit->setText(item ? item->text(ExtensionsColumn) : QString());
}

void TExtensionsPage::UpdateLanguageExtensions()
{
    const QString language = ChosenLanguage();
    if (language.isEmpty())
        return;
    // A failed write has been reported, and the box keeps what was typed.
    if (!TExtensionsConfig::SetLanguageExtensions(language, LanguageExtensionsEdit->text()))
        return;
    // Only a successful write refreshes the page.
    ReadLanguages();
    const QStringList shadowed = Shadowed(language);
    if (!shadowed.isEmpty())
        TI18nModule::Instance()->ShowWarning(
            tr("Files with these extensions keep opening with another language:\n%1").arg(shadowed.join(u'\n')));
}

void TExtensionsPage::ResetLanguageExtensions()
{
    TExtensionsConfig::SetDefaultLanguageExtensions();
    ReadLanguages();
}

void TExtensionsPage::UpdateExcludedExtensions()
{
    // On success the box is replaced by the stored text. On failure it keeps what was typed.
    if (TExtensionsConfig::SetExcludedExtensions(ExcludedExtensionsEdit->toPlainText()))
        ExcludedExtensionsEdit->setPlainText(TExtensionsConfig::GetExcludedExtensions(false));
}

void TExtensionsPage::ResetExcludedExtensions()
{
    // The text returned by the reset becomes the box's new contents.
    ExcludedExtensionsEdit->setPlainText(TExtensionsConfig::SetDefaultExcludedExtensions());
}

QStringList TExtensionsPage::Shadowed(const QString& friendlyName) const
{
    QStringList shadowed;
    // The stored text is checked, not the edit box, so the warning describes what was actually
    // written.
    const QString stored = TExtensionsConfig::GetLanguageExtensions(friendlyName);
    // Split on spaces with empty parts dropped, so "x  y" gives x and y.
    for (const QString& extension : stored.split(u' ', Qt::SkipEmptyParts)) {
        // The catalogue's filters come first, then the first language in the
        // file whose list holds the extension.
        const THighlighter* opener = TSyntaxUtils::GetHighlighterForLocalFile(
            FSyntaxModule, QStringLiteral("file.") + extension, &TExtensionsConfig::GetLanguageFriendlyNameFromExtension);
        // A null opener means no language claims the extension, and nothing is reported. If this
        // language stores "x y" and y resolves to a language named Other, the warning line reads
        // "y (Other)".
        if (opener && opener->FriendlyName() != friendlyName)
            shadowed.append(QStringLiteral("%1 (%2)").arg(extension, opener->FriendlyName()));
    }
    return shadowed;
}
