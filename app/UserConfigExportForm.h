#pragma once

#include "app/UserConfigForm.h"

class QCheckBox;

// Writes the whole configuration folder into one ZIP archive in a folder the
// user picks.
class TUserConfigExportForm : public TUserConfigForm
{
    Q_OBJECT

public:
    explicit TUserConfigExportForm(TManagerModule* manager, QWidget* owner = nullptr);

    static QString ArchiveFileName();

    QCheckBox* OpenFolderCheck;

protected:
    void Go() override;
};
