/*
 * The Interface options page. A list of interface languages switches the running program's
 * language as soon as a row is chosen, and below it sit settings generated from TInterfaceConfig.
 * The brother-files directory is shown and stored only as an existing directory, falling back to
 * the desktop. Store writes the generated editors, then records the language now shown.
 */
#include "options/InterfacePage.h"

#include "config/InterfaceConfig.h"
#include "ui/I18nModule.h"

#include <QBoxLayout>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QStandardPaths>

namespace {
QString DesktopDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// The stored directory when it exists, else the desktop.
QString ExistingDirectoryOrDesktop(const QString& directory)
{
    const QString trimmed = directory.trimmed();
    // A blank value, or a path that no longer exists, gives the desktop.
    return !trimmed.isEmpty() && QDir(trimmed).exists() ? trimmed : DesktopDirectory();
}

// Key of the generated brother-files editor, shared by the constructor and Store.
const QString BrotherFilesDirectory = QStringLiteral("BrotherFiles/Directory");
} // namespace

TInterfacePage::TInterfacePage(const TSettingEditor::TChoices& choices, QWidget* parent)
    : TSettingsPage(choices, parent)
    , LanguagesList(new QListWidget(this))
{
    auto* languageBox = new QGroupBox(tr("Language"), this);
    auto* languageLayout = new QVBoxLayout(languageBox);
    LanguagesList->setObjectName(QStringLiteral("LanguagesList"));
    LanguagesList->setMaximumHeight(90);
    languageLayout->addWidget(LanguagesList);
    PageLayout()->addWidget(languageBox);

    QList<QPair<QString, QString>> languages;
    for (const QString& culture : TI18nModule::Cultures())
        languages.append({TI18nModule::NativeName(culture), culture});
    std::sort(languages.begin(), languages.end(),
              [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    for (const auto& [name, culture] : languages) {
        auto* item = new QListWidgetItem(name, LanguagesList);
        item->setData(Qt::UserRole, culture);
        // The current row is set before the change signal is connected, so filling the list
        // switches no language.
        if (culture == TI18nModule::Instance()->Language())
            LanguagesList->setCurrentItem(item);
    }
    connect(LanguagesList, &QListWidget::currentItemChanged, this, &TInterfacePage::LanguagesListChanged);

    Bind<TInterfaceConfig>(TOptionsPageId::Interface);
    // Replaces the value the binding loaded with an existing directory.
    Editor(BrotherFilesDirectory)->SetValue(ExistingDirectoryOrDesktop(TInterfaceConfig::Values.BrotherFilesDirectory));
    PageLayout()->addStretch();
}

void TInterfacePage::LanguagesListChanged()
{
    if (QListWidgetItem* item = LanguagesList->currentItem())
        TI18nModule::Instance()->ShowLanguage(item->data(Qt::UserRole).toString());
    // The Hints/Duration editor is retranslated after each switch.
    Editor(QStringLiteral("Hints/Duration"))->Retranslate();
}

void TInterfacePage::Store()
{
    // The base stores the generated editors first. The two fields set after it then overwrite
    // whatever the editors wrote.
    TSettingsPage::Store();
    TInterfaceConfig::Values.Language = TI18nModule::Instance()->Language();
    TInterfaceConfig::Values.BrotherFilesDirectory =
        ExistingDirectoryOrDesktop(Editor(BrotherFilesDirectory)->Value().toString());
}
