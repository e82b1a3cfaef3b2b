#pragma once

#include "ui/ProgressForm.h"

// The tool window that shows how far replacing in files has come; "Cancel"
// and closing it stop the run after the current file.
class TReplaceProgressForm : public TProgressForm
{
    Q_OBJECT

public:
    explicit TReplaceProgressForm(QWidget* parent = nullptr);

    // `done` files of `total` processed.
    void SetProgress(int done, int total);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};
