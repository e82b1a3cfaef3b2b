#pragma once

#include <QObject>

class QAction;
class TManagerModule;

// The Print commands of the File menu's and the document tabs' Print menus:
// the current document or its selection to the printer, the preview, the
// printer setup.
class TPrintCommands : public QObject
{
    Q_OBJECT

public:
    explicit TPrintCommands(TManagerModule* manager);

    QAction* PrintAction;
    QAction* PrintPreviewAction;
    QAction* PrintSelectionAction;
    QAction* PrintConfigAction;
    QAction* PrintOptionsAction;

private:
    void PrintActionsUpdate();
    void PrintCurrent(int mode, bool selectionOnly);

    TManagerModule* FManager;
};
