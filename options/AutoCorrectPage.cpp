/*
 * Builds the auto-correct page: the on/off switch, the shared text-files editor over the word
 * lists, and the correction sound's path with browse and play buttons. The switches and the path
 * are read from TAutoCorrectConfig::Values here and written back only in Store, while a word
 * list's check is written to the config file as soon as it changes. The editor is wired straight
 * to the config's word-list functions, and each item it makes gets a check box holding the stored
 * state.
 */
#include "options/AutoCorrectPage.h"

#include "app/DialogsModule.h"
#include "config/AutoCorrectConfig.h"
#include "options/TextFilesEditor.h"
#include "syntax/CorrectionSound.h"
#include "ui/I18nModule.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAutoCorrectPage::TAutoCorrectPage(TDialogsModule* dialogs, QWidget* parent)
    : TOptionsPage(parent)
    , EnabledCheckBox(new QCheckBox(tr("Correct the known wrong words while you type"), this))
    , WordLists(new TTextFilesEditor(tr("New word list"), tr("The name of the new word list:"), this))
    , PlaySoundCheckBox(new QCheckBox(tr("Play a sound after each correction"), this))
    , SoundPathEdit(new QLineEdit(this))
    , SoundPathButton(new QPushButton(tr("..."), this))
    , PlaySoundButton(new QPushButton(tr("Play"), this))
    , FDialogs(dialogs)
    , FSound(new TCorrectionSound(this))
{
    setObjectName(QStringLiteral("AutoCorrectPage"));
    EnabledCheckBox->setObjectName(QStringLiteral("EnabledCheckBox"));
    WordLists->setObjectName(QStringLiteral("WordLists"));
    PlaySoundCheckBox->setObjectName(QStringLiteral("PlaySoundCheckBox"));
    SoundPathEdit->setObjectName(QStringLiteral("SoundPathEdit"));
    SoundPathButton->setObjectName(QStringLiteral("SoundPathButton"));
    PlaySoundButton->setObjectName(QStringLiteral("PlaySoundButton"));

    auto* note = new QLabel(
        tr("Checked word lists are used. Write one correction per line: the wrong word, a colon and the right one."),
        this);
    note->setWordWrap(true);
    auto* sound = new QHBoxLayout;
    sound->addWidget(SoundPathEdit, 1);
    sound->addWidget(SoundPathButton);
    sound->addWidget(PlaySoundButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(EnabledCheckBox);
    layout->addWidget(note);
    layout->addWidget(WordLists, 1);
    layout->addWidget(PlaySoundCheckBox);
    layout->addLayout(sound);

    EnabledCheckBox->setChecked(TAutoCorrectConfig::Values.Enabled);
    PlaySoundCheckBox->setChecked(TAutoCorrectConfig::Values.PlaySound);
    SoundPathEdit->setText(TAutoCorrectConfig::Values.SoundPath);
    connect(SoundPathButton, &QPushButton::clicked, this, &TAutoCorrectPage::ChooseSound);
    connect(PlaySoundButton, &QPushButton::clicked, this, &TAutoCorrectPage::PlaySound);

    // Whether a list is used is kept beside the list, at once, as its
    // "New", "Delete" and "Save" are.
    connect(WordLists, &TTextFilesEditor::ItemMade, this, [](QListWidgetItem* item) {
        // Connected before SetFiles below, so any items made while it fills the list get their
        // check box too.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(TAutoCorrectConfig::IsLanguageEnabled(item->text()) ? Qt::Checked : Qt::Unchecked);
    });
    connect(WordLists->NamesListBox, &QListWidget::itemChanged, this, [](QListWidgetItem* item) {
        // checked is the state the user has just given the item.
        const bool checked = item->checkState() == Qt::Checked;
        // Not written (and reported): the check shows what the file says.
        if (!TAutoCorrectConfig::EnableLanguage(item->text(), checked)) {
            // The check is put back with the list's signals blocked, so restoring it does not run
            // this handler again and try to write the opposite state.
            const QSignalBlocker blocker(item->listWidget());
            item->setCheckState(checked ? Qt::Unchecked : Qt::Checked);
        }
    });
    TTextFilesEditor::TFiles files;
    // The config's functions serve the editor directly: each name the editor handles is one word
    // list.
    files.Names = &TAutoCorrectConfig::GetAvailableLanguages;
    files.Path = &TAutoCorrectConfig::GetLanguageWordsFilePath;
    files.Read = &TAutoCorrectConfig::ReadLanguageWords;
    files.Write = &TAutoCorrectConfig::SaveLanguageWords;
    files.Remove = &TAutoCorrectConfig::DeleteLanguage;
    // The lists' names are keys of "AutoCorrect.ini", where case does not count.
    files.NameCase = Qt::CaseInsensitive;
    WordLists->SetFiles(std::move(files));
}

void TAutoCorrectPage::Store()
{
    // KeepChanges comes first, so a word list edited but not saved is offered for saving before
    // the switches are taken.
    WordLists->KeepChanges();
    TAutoCorrectConfig::Values.Enabled = EnabledCheckBox->isChecked();
    TAutoCorrectConfig::Values.PlaySound = PlaySoundCheckBox->isChecked();
    // Stored trimmed, the same form ChooseSound and PlaySound read it in.
    TAutoCorrectConfig::Values.SoundPath = SoundPathEdit->text().trimmed();
}

void TAutoCorrectPage::ChooseSound()
{
    const QString current = SoundPathEdit->text().trimmed();
    // The chooser opens in the folder of the current file when the path names an existing file,
    // otherwise in the config's sound folder; a path to a deleted file falls back to that folder.
    const QString folder = QFileInfo(current).isFile() ? QFileInfo(current).absolutePath()
                                                         : TAutoCorrectConfig::GetAutoCorrectSoundDirPath();
    // Only the first chosen file is used; cancelling leaves the path as it was.
    const QStringList chosen = FDialogs->ChooseFilesToOpen(
        tr("Choose the auto correct sound"), folder,
        TDialogsModule::ToDialogFilter(tr("Wave files|*.wav|All files|*|")));
    if (!chosen.isEmpty())
        SoundPathEdit->setText(chosen.first());
}

bool TAutoCorrectPage::PlaySound()
{
    const QString path = SoundPathEdit->text().trimmed();
    // Played in a document, a missing file stays silent; here the user asked to hear it.
    if (QFileInfo(path).isFile() && FSound->Play(path))
        return true;
    // A missing file and a failed play both end here with the same message.
    TI18nModule::Instance()->ShowError(
        tr("Sorry, an error occur when try to play the auto correct sound: \"%1\"").arg(path));
    return false;
}
