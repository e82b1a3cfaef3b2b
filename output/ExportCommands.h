#pragma once

#include "output/ExporterUtils.h"

#include <QObject>

class QAction;
class TManagerModule;

// The Export commands: the current document to HTML, RTF, TeX or PDF, from
// the File menu's and the document tabs' Export menus.
class TExportCommands : public QObject
{
    Q_OBJECT

public:
    explicit TExportCommands(TManagerModule* manager);

    QAction* ExportToHTMLAction;
    QAction* ExportToRTFAction;
    QAction* ExportToTEXAction;
    QAction* ExportToPDFAction;

private:
    void ExportToHTMLActionExecute(TExporterFormat format);
    void ExportToHTMLActionUpdate();

    TManagerModule* FManager;
};
