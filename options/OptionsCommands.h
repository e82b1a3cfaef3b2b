#pragma once

#include "options/OptionsForm.h"

#include <QObject>

class QAction;
class TManagerModule;

// "Options" (F12) and the other ways into the options dialog.
class TOptionsCommands : public QObject
{
    Q_OBJECT

public:
    explicit TOptionsCommands(TManagerModule* manager);

    // Shows the dialog modally on the pages it stored last time, or on
    // `page`, and applies every setting to the running program once it has
    // closed, whichever button closed it, when `reapply` says so.
    void ShowOptions();
    void ShowOptions(TOptionsForm::TPage page, TOptionsForm::TEditorPage editorPage = TOptionsForm::GeneralPage,
                     bool reapply = true);

    QAction* OptionsAction;

private:
    void Run(const std::function<void(TOptionsForm&)>& choosePage, bool reapply);

    TManagerModule* FManager;
};
