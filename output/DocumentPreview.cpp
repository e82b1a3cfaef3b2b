/*
 * Shows the current document as a web page in a pane under the editor, switched on and off by one
 * checkable action (F9) whose state mirrors a global setting. UpdateEditorPreview does the work:
 * it reads the setting and the current document, then hides the pane, frees the browser, or shows
 * the pane and loads the page. The browser is created inside PreviewPanel the first time it is
 * needed. Saving the current document refreshes the page, moving the splitter records the pane's
 * height, and an application-wide event filter turns releasing Escape in the editor area into
 * switching the preview off.
 */
#include "output/DocumentPreview.h"

#include "app/ActionList.h"
#include "app/CommandIds.h"
#include "app/EditorModule.h"
#include "app/FileCommands.h"
#include "app/MainForm.h"
#include "app/ManagerModule.h"
#include "app/MenuContainer.h"
#include "config/BehaviourConfig.h"
#include "config/InterfaceConfig.h"
#include "output/BrowserHost.h"
#include "output/BrowserView.h"
#include "output/MarkdownUtils.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"
#include "ui/ManagerForm.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QSplitter>

namespace {
bool IsMarkdown(const QString& path)
{
    // The comparison is exact and uses only the text after the last dot: "a.tar.md" is Markdown,
    // "README.MD" is not.
    return QFileInfo(path).suffix() == QStringLiteral("md");
}
} // namespace

TDocumentPreview::TDocumentPreview(TManagerModule* manager)
    : QObject(manager)
    , FManager(manager)
{
    TActionList* actions = manager->MainActions();
    // The update callback enables the action only while CanPreviewCurrentDocument holds, so F9
    // does nothing on a document that cannot be previewed.
    EditorPreviewAction = actions->Add(
        QString::fromLatin1(TCommandIds::EditorPreviewAction), QStringLiteral("View"), tr("Editor preview"),
        QKeySequence(Qt::Key_F9), [this] { EditorPreviewActionExecute(); },
        [this] { EditorPreviewAction->setEnabled(CanPreviewCurrentDocument()); });
    EditorPreviewAction->setCheckable(true);
    // A Qt action's shortcut only works once the action has been added to a widget; the main form
    // carries it.
    manager->MainForm()->addAction(EditorPreviewAction);
    actions->MenuContainer(TMenuIds::View)->AddAction(TMenuIds::ViewPanels, EditorPreviewAction);
    actions->MenuContainer(TMenuIds::ProgramPopup)->AddAction(TMenuIds::ProgramPanels, EditorPreviewAction);

    // Only a save of the current document refreshes the page; saves of documents in other tabs are
    // ignored.
    connect(manager->FileCommands(), &TFileCommands::Saved, this, [this](TEditorModule* module) {
        if (module == FManager->CurrentModule())
            UpdateEditorPreview();
    });
    connect(manager->ManagerForm()->PreviewSplitter, &QSplitter::splitterMoved, this,
            &TDocumentPreview::StorePreviewHeight);
    // Installed on the application, so the filter sees the events of every object, not just those
    // of the preview.
    qApp->installEventFilter(this);
}

bool TDocumentPreview::CanPreviewCurrentDocument() const
{
    const TEditorModule* current = FManager->CurrentModule();
    // A document that has never been saved, or whose file has since been deleted, fails isFile and
    // is not previewed.
    if (FManager->OpeningFiles() || !current || !QFileInfo(current->FilePath()).isFile())
        return false;
    const THighlighter* highlighter = TSyntaxModule::HighlighterOf(current->Editor());
    // HTML is recognised by its highlighter's name and Markdown only by its extension, so a ".md"
    // file previews whatever highlighter it has.
    return (highlighter && highlighter->FriendlyName() == QStringLiteral("HTML")) || IsMarkdown(current->FilePath());
}

bool TDocumentPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The key goes to the focused widget first and then up to its parents:
    // acted on once, at the first.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const TManagerForm* area = FManager->ManagerForm();
        // Auto-repeats are skipped so holding Escape does not toggle the preview again and again,
        // and isAncestorOf keeps Escape in dialogs and other windows from closing it.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && area->isAncestorOf(static_cast<QWidget*>(watched))
            && area->PreviewPanel->isVisible())
            // Once the key is handled: the focus may be in the browser it frees.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Checked again when the queued call runs, because the pane may have been
                    // hidden after the key was released.
                    if (FManager->ManagerForm()->PreviewPanel->isVisible())
                        EditorPreviewAction->trigger();
                },
                Qt::QueuedConnection);
    }
    // The event is always passed on, so Escape still reaches the focused widget.
    return QObject::eventFilter(watched, event);
}

void TDocumentPreview::EditorPreviewActionExecute()
{
    // Only the setting is flipped; UpdateEditorPreview then sets the pane, the browser and the
    // checked state from it.
    TBehaviourConfig::Values.EditorPreviewEnable = !TBehaviourConfig::Values.EditorPreviewEnable;
    UpdateEditorPreview();
}

void TDocumentPreview::SwitchOff()
{
    // FPreviewBrowser is a QPointer: deleting null does nothing, and afterwards the pointer reads
    // null, so the next showing creates a new browser.
    delete FPreviewBrowser;
    EditorPreviewAction->setChecked(false);
    FManager->ManagerForm()->PreviewPanel->hide();
}

void TDocumentPreview::StorePreviewHeight()
{
    const QWidget* panel = FManager->ManagerForm()->PreviewPanel;
    // Splitter moves made while the pane is hidden or has no browser leave the stored height
    // alone.
    if (panel->isVisible() && FPreviewBrowser)
        TInterfaceConfig::Values.PreviewHeight = panel->height();
}

void TDocumentPreview::UpdateEditorPreview()
{
    TEditorModule* current = FManager->CurrentModule();
    if (!TBehaviourConfig::Values.EditorPreviewEnable || FManager->OpeningFiles() || !current
        || FManager->ClosingProgram()) {
        SwitchOff();
        return;
    }
    TManagerForm* form = FManager->ManagerForm();
    QWidget* panel = form->PreviewPanel;
    // The setting stays on here, so switching to a previewable document shows the pane again
    // without another F9.
    if (!CanPreviewCurrentDocument()) {
        // The browser stays, hidden with the pane, for the next document.
        panel->hide();
        EditorPreviewAction->setChecked(false);
        return;
    }
    if (!FPreviewBrowser) {
        // CreateView can return null; the preview is then switched off and the reason goes to the
        // status bar.
        FPreviewBrowser = TBrowserHost::CreateView(panel);
        if (!FPreviewBrowser) {
            SwitchOff();
            FManager->SetStatusMessage(tr("The web browser could not be started: %1").arg(TBrowserHost::LastError()));
            return;
        }
        panel->layout()->addWidget(FPreviewBrowser);
    }
    EditorPreviewAction->setChecked(true);
    // True when the pane is hidden before this call, i.e. it is appearing now; only then are the
    // splitter sizes reset, so refreshes keep any height the user dragged.
    const bool shown = panel->isHidden();
    panel->show();
    if (shown) {
        const int height = TInterfaceConfig::Values.PreviewHeight;
        const int total = form->PreviewSplitter->height() - form->PreviewSplitter->handleWidth();
        // Example: a splitter 600 pixels high with a 6-pixel handle and a stored height of 200
        // gives sizes {394, 200}; a stored height above 594 leaves the editor at 0.
        form->PreviewSplitter->setSizes({std::max(total - height, 0), height});
    }

    const QString path = current->FilePath();
    FPreviewBrowser->ConfineTo(QFileInfo(path).absolutePath());
    // Markdown is rendered from the editor's current text, unsaved edits included. The base URL's
    // trailing slash makes relative links resolve inside the document's folder and not in its
    // parent; an HTML file is loaded from disk as last saved.
    if (IsMarkdown(path))
        FPreviewBrowser->LoadHtml(TMarkdownUtils::GetMarkdownTemplate(current->Editor()->text()),
                                  QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/'));
    else
        FPreviewBrowser->Navigate(QUrl::fromLocalFile(path));
    // Puts the focus back in the editor after the pane is shown or its page is loaded; this is
    // skipped when the editor is hidden.
    if (current->Editor()->isVisible())
        current->Editor()->setFocus();
}
