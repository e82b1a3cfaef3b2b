#pragma once

#include "ui/ProgressForm.h"

// The small window that shows how far opening many files has come and lets
// the user stop after the current file.
class TOpenFilesProgressForm : public TProgressForm
{
    Q_OBJECT

public:
    explicit TOpenFilesProgressForm(QWidget* parent = nullptr);

    void SetProgress(int count, int total);
};
