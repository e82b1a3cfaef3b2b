/*
 * Builds the file-association page: a list of languages, each with its extensions and a check box,
 * a line for further extensions, and an Update button. The constructor loads the stored
 * associations and checks the languages named there. The popup menu, SetChecked, CheckAll and
 * InvertChecks only change check marks. Nothing reaches the desktop until Update, which gathers
 * every row and the typed extensions, hands them to TAssociationsConfig::Apply, shows the stored
 * extensions again, and reports errors and refused extensions, the refusals phrased by
 * RefusalText.
 */
#include "options/AssociationsPage.h"

#include "app/ProgramIdentity.h"
#include "config/AssociationsConfig.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"
#include "ui/I18nModule.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TAssociationsPage::TAssociationsPage(const TSyntaxModule& syntaxModule, QWidget* parent)
    : TOptionsPage(parent)
    , LanguagesList(new QTreeWidget(this))
    , CustomExtensionsEdit(new QLineEdit(this))
    , UpdateButton(new QPushButton(tr("Update"), this))
{
    setObjectName(QStringLiteral("AssociationsPage"));
    LanguagesList->setObjectName(QStringLiteral("DefaultsList"));
    LanguagesList->setRootIsDecorated(false);
    LanguagesList->setHeaderLabels({tr("Files"), tr("Extensions")});
    LanguagesList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // With a custom policy the list emits customContextMenuRequested instead of showing a default
    // menu; the handler below turns that into the check menu.
    LanguagesList->setContextMenuPolicy(Qt::CustomContextMenu);
    CustomExtensionsEdit->setObjectName(QStringLiteral("CustomExtensionsEdit"));
    CustomExtensionsEdit->setPlaceholderText(tr("one two three"));
    UpdateButton->setObjectName(QStringLiteral("UpdateButton"));

    auto* popup = new QMenu(this);
    popup->addAction(tr("Check all"), this, [this] { CheckAll(Qt::Checked); });
    popup->addAction(tr("Uncheck all"), this, [this] { CheckAll(Qt::Unchecked); });
    popup->addAction(tr("Invert checks"), this, &TAssociationsPage::InvertChecks);
    // pos is given in the viewport's coordinates, so it is mapped to the screen from the viewport,
    // not from the tree widget itself.
    connect(LanguagesList, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& pos) { popup->popup(LanguagesList->viewport()->mapToGlobal(pos)); });
    connect(UpdateButton, &QPushButton::clicked, this, &TAssociationsPage::Update);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LanguagesList);
    layout->addWidget(CustomExtensionsEdit);
    layout->addWidget(UpdateButton, 0, Qt::AlignRight);

    // Loaded before Values is read, so the box and the check marks show what the file holds now.
    TAssociationsConfig::LoadConfig();
    CustomExtensionsEdit->setText(TAssociationsConfig::Values.CustomExtensions);
    QStringList languages;
    TSyntaxUtils::GetAvailableHighlightersNamesForAssociations(syntaxModule, languages);
    // Sorted without regard to case so the rows read alphabetically; rows are later found by their
    // first column's text, never by position.
    languages.sort(Qt::CaseInsensitive);
    for (const QString& language : std::as_const(languages)) {
        auto* item = new QTreeWidgetItem(
            LanguagesList, {language, TSyntaxUtils::GetExtensionsFromAssociationLanguage(syntaxModule, language)});
        // A language starts checked only when its exact name is in the stored list.
        item->setCheckState(0, TAssociationsConfig::Values.Languages.contains(language) ? Qt::Checked : Qt::Unchecked);
    }
}

void TAssociationsPage::SetChecked(const QString& language, bool checked)
{
    // Every row whose language text matches exactly is set; an unknown name changes nothing.
    for (int row = 0; row < LanguagesList->topLevelItemCount(); ++row)
        if (QTreeWidgetItem* item = LanguagesList->topLevelItem(row); item->text(0) == language)
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TAssociationsPage::CheckAll(Qt::CheckState state)
{
    for (int row = 0; row < LanguagesList->topLevelItemCount(); ++row)
        LanguagesList->topLevelItem(row)->setCheckState(0, state);
}

void TAssociationsPage::InvertChecks()
{
    for (int row = 0; row < LanguagesList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = LanguagesList->topLevelItem(row);
        // Any state other than Checked, partially checked included, becomes Checked.
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

QString TAssociationsPage::RefusalText(const QList<TFileAssociations::TRefusal>& refused)
{
    // One line a type, its extensions together.
    QStringList types;
    // types keeps the order in which each type is first seen, which a QMap keyed by type would
    // lose. For example refusals (txt, A), (log, B), (md, A) give the lines ".txt, .md (A)" and
    // then ".log (B)".
    QMap<QString, QStringList> extensions;
    for (const auto& [extension, type] : refused) {
        if (!extensions.contains(type))
            types.append(type);
        extensions[type].append(u'.' + extension);
    }
    QStringList lines;
    for (const QString& type : std::as_const(types))
        lines.append(tr("%1 (%2)").arg(extensions.value(type).join(QStringLiteral(", ")), type));
    return tr("These extensions were not associated: their file type is not text, or it also takes in files "
              "of extensions you did not choose:\n%1").arg(lines.join(u'\n'));
}

void TAssociationsPage::Update()
{
    QList<TAssociationsConfig::TLanguage> languages;
    QStringList checked;
    for (int row = 0; row < LanguagesList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = LanguagesList->topLevelItem(row);
        // Every row goes in, checked or not, with the extensions column as shown; checked holds
        // only the names of the checked rows.
        languages.append({item->text(0), item->text(1)});
        if (item->checkState(0) == Qt::Checked)
            checked.append(item->text(0));
    }
    // Apply also receives the desktop id and the running executable's path.
    const TAssociationsConfig::TApplied applied =
        TAssociationsConfig::Apply(languages, checked, CustomExtensionsEdit->text(), TProgramIdentity::DesktopId(),
                                   QCoreApplication::applicationFilePath());
    // Refilled from the stored value, so the box shows the extensions as Apply kept them rather
    // than as typed.
    CustomExtensionsEdit->setText(TAssociationsConfig::Values.CustomExtensions);
    // Where the desktop was not told, files keep opening as before: the user needs to know.
    if (!applied.Errors.isEmpty())
        TI18nModule::Instance()->ShowError(tr("Sorry, an error ocurr: \"%1\"").arg(applied.Errors.join(u'\n')));
    // Refusals come as a warning, after any error message.
    if (!applied.Refused.isEmpty())
        TI18nModule::Instance()->ShowWarning(RefusalText(applied.Refused));
}
