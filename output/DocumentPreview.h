#pragma once

#include "output/BrowserView.h"

#include <QObject>
#include <QPointer>

class QAction;
class TManagerModule;

// The pane under the document tabs that shows the current document as a
// web page: a saved HTML file as its file, a saved Markdown file's text
// rendered by the Markdown page. The browser is made at the first showing
// and freed when the preview is switched off.
class TDocumentPreview : public QObject
{
    Q_OBJECT

public:
    explicit TDocumentPreview(TManagerModule* manager);

    // Not while files open; a current document saved to a file that exists,
    // in the HTML language or with the extension ".md" (that exact case).
    bool CanPreviewCurrentDocument() const;
    // Shows, refreshes or hides the pane as the setting and the current
    // document ask.
    void UpdateEditorPreview();
    TBrowserView* PreviewBrowser() const { return FPreviewBrowser; }

    QAction* EditorPreviewAction;

protected:
    // Releasing Escape in the editor area switches a shown preview off.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditorPreviewActionExecute();
    void SwitchOff();
    void StorePreviewHeight();

    TManagerModule* FManager;
    QPointer<TBrowserView> FPreviewBrowser;
};
