/*
 * Shows the completion templates of one language at a time. The combo box lists the highlighters'
 * friendly names; each change of choice maps the friendly name to a language name and gives the
 * shared text-files editor a fresh set of callbacks that list, locate, read, write and delete that
 * language's template files. Store only lets the editor keep a pending change.
 */
#include "options/AutoCompletePage.h"

#include "config/AutoCompleteConfig.h"
#include "options/TextFilesEditor.h"
#include "syntax/SyntaxModule.h"
#include "syntax/SyntaxUtils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

TAutoCompletePage::TAutoCompletePage(const TSyntaxModule& syntaxModule, QWidget* parent)
    : TOptionsPage(parent)
    , LanguagesComboBox(new QComboBox(this))
    , Templates(new TTextFilesEditor(tr("New template"), tr("The key that expands to the new template:"), this))
    , FSyntaxModule(syntaxModule)
{
    setObjectName(QStringLiteral("AutoCompletePage"));
    LanguagesComboBox->setObjectName(QStringLiteral("LanguagesComboBox"));
    Templates->setObjectName(QStringLiteral("Templates"));

    auto* language = new QFormLayout;
    language->addRow(tr("Language"), LanguagesComboBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(language);
    layout->addWidget(Templates, 1);

    QStringList names;
    TSyntaxUtils::GetAvailableHighlightersFriendlyNames(syntaxModule, names);
    names.sort(Qt::CaseInsensitive);
    LanguagesComboBox->addItems(names);
    // The explicit call below is still needed: addItems already set the first index before this
    // connection existed, so no signal brought in the first language's templates.
    connect(LanguagesComboBox, &QComboBox::currentIndexChanged, this, &TAutoCompletePage::LanguageChosen);
    LanguageChosen();
}

void TAutoCompletePage::Store()
{
    Templates->KeepChanges();
}

bool TAutoCompletePage::SelectLanguage(const QString& friendlyName)
{
    const int index = LanguagesComboBox->findText(friendlyName);
    // The name must match an entry exactly; otherwise the current language, and the templates
    // shown, stay as they are.
    if (index < 0)
        return false;
    LanguagesComboBox->setCurrentIndex(index);
    return true;
}

QString TAutoCompletePage::LanguageName() const
{
    return TSyntaxUtils::GetHighlighterNameFromFriendlyName(FSyntaxModule, LanguagesComboBox->currentText());
}

void TAutoCompletePage::LanguageChosen()
{
    const QString language = LanguageName();
    // An empty name, as when the box has no entries, leaves the editor with no files.
    if (language.isEmpty()) {
        Templates->SetFiles({});
        return;
    }
    TTextFilesEditor::TFiles files;
    // Every callback captures the language by value, so a set keeps working on the language it was
    // made for; the next choice replaces the whole set.
    files.Names = [language] { return TAutoCompleteConfig::GetAutoCompleteListKeys(language); };
    files.Path = [language](const QString& key) { return TAutoCompleteConfig::GetAutoCompleteFilePath(language, key); };
    files.Read = [language](const QString& key) {
        return TAutoCompleteConfig::GetAutoCompleteFileContents(language, key);
    };
    files.Write = [language](const QString& key, const QString& text) {
        return TAutoCompleteConfig::UpdateAutoCompleteFileContents(language, key, text);
    };
    files.Remove = [language](const QString& key, QString* reason) {
        return TAutoCompleteConfig::DeleteAutoCompleteKey(language, key, reason);
    };
    Templates->SetFiles(std::move(files));
}
