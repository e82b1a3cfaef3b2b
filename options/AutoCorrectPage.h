#pragma once

#include "options/OptionsPage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TCorrectionSound;
class TDialogsModule;
class TTextFilesEditor;

// Auto-correct: on or off, the word lists ("wrong:right" lines) with a
// check for each list in use, and the sound after a correction. The lists'
// "New", "Delete" and "Save" and their checks write at once; Store takes the
// switches and the sound.
class TAutoCorrectPage : public TOptionsPage
{
    Q_OBJECT

public:
    explicit TAutoCorrectPage(TDialogsModule* dialogs, QWidget* parent = nullptr);

    // Also offers a changed word list not yet saved for saving.
    void Store() override;
    // Lets the user pick a WAVE file for the sound path.
    void ChooseSound();
    // Plays the sound path's file; says so when it cannot.
    bool PlaySound();

    QCheckBox* EnabledCheckBox;
    TTextFilesEditor* WordLists;
    QCheckBox* PlaySoundCheckBox;
    QLineEdit* SoundPathEdit;
    QPushButton* SoundPathButton;
    QPushButton* PlaySoundButton;

private:
    TDialogsModule* FDialogs;
    TCorrectionSound* FSound;
};
