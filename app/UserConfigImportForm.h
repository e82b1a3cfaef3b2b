#pragma once

#include "app/UserConfigForm.h"

// Restores the configuration folder from an archive the export wrote. The
// running program holds its settings in memory: only a restart takes up the
// imported ones, which the dialog offers at the end.
class TUserConfigImportForm : public TUserConfigForm
{
    Q_OBJECT

public:
    explicit TUserConfigImportForm(TManagerModule* manager, QWidget* owner = nullptr);

    // The user asked for the restart after a completed import.
    bool RestartRequested() const { return FRestartRequested; }

protected:
    void Go() override;

private:
    bool FRestartRequested = false;
};
