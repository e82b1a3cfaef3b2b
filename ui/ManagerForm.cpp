/*
 * Builds nested splitters. UserTabsSplitter stacks the wrapper panel above UserTabs. The wrapper
 * holds BrotherFilesSplitter, with PreviewSplitter on the left and the brother files panel on the
 * right, and PreviewSplitter stacks EditorTabs above PreviewPanel. The widgets created without a
 * parent in the initialiser list are adopted when they are added to splitters and layouts.
 */
#include "ui/ManagerForm.h"

#include "ui/BrotherFilesListBox.h"
#include "ui/PageControl.h"
#include "ui/Retranslator.h"

#include <QSplitter>
#include <QVBoxLayout>

TManagerForm::TManagerForm(QWidget* parent)
    : QWidget(parent)
    , EditorTabsWrapperPanel(new QWidget)
    , PreviewSplitter(new QSplitter(Qt::Vertical))
    , EditorTabs(new TPageControl)
    , PreviewPanel(new QWidget)
    , BrotherFilesSplitter(new QSplitter(Qt::Horizontal, EditorTabsWrapperPanel))
    , BrotherFilesPanel(new QWidget)
    , BrotherFilesListBox(new TBrotherFilesListBox(BrotherFilesPanel))
    , UserTabsSplitter(new QSplitter(Qt::Vertical))
    , UserTabs(new TPageControl)
{
    setObjectName(QStringLiteral("ManagerForm"));
    EditorTabsWrapperPanel->setObjectName(QStringLiteral("EditorTabsWrapperPanel"));
    EditorTabs->setObjectName(QStringLiteral("EditorTabs"));
    // The documents' captions are their file names, whatever the language.
    EditorTabs->TabBar()->setProperty(TRetranslator::KeepTextsProperty, true);
    UserTabsSplitter->setObjectName(QStringLiteral("UserTabsSplitter"));
    UserTabs->setObjectName(QStringLiteral("UserTabs"));
    PreviewSplitter->setObjectName(QStringLiteral("PreviewSplitter"));
    PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));

    PreviewSplitter->setHandleWidth(4);
    PreviewSplitter->setChildrenCollapsible(false);
    PreviewSplitter->addWidget(EditorTabs);
    PreviewSplitter->addWidget(PreviewPanel);
    // Extra height goes to the editors, while the preview keeps its own height.
    PreviewSplitter->setStretchFactor(0, 1);
    PreviewSplitter->setStretchFactor(1, 0);
    // Non-collapsible children with a 100-pixel minimum keep a splitter from squeezing the
    // preview, the editor area or the bottom tabs below 100 pixels.
    PreviewPanel->setMinimumHeight(100);
    // The preview, the brother files panel and the bottom tabs all start hidden, so the document
    // tabs fill the form until one of them is shown.
    PreviewPanel->hide();
    auto* previewLayout = new QVBoxLayout(PreviewPanel);
    previewLayout->setContentsMargins(0, 0, 0, 0);

    auto* wrapperLayout = new QVBoxLayout(EditorTabsWrapperPanel);
    wrapperLayout->setContentsMargins(0, 0, 0, 0);
    BrotherFilesSplitter->setObjectName(QStringLiteral("BrotherFilesSplitter"));
    BrotherFilesSplitter->setHandleWidth(4);
    BrotherFilesSplitter->setChildrenCollapsible(false);
    BrotherFilesSplitter->addWidget(PreviewSplitter);
    BrotherFilesPanel->setObjectName(QStringLiteral("BrotherFilesPanel"));
    auto* panelLayout = new QVBoxLayout(BrotherFilesPanel);
    // The top margin starts at 0; TNavigationCommands::AlignPanel later sets it to the tab bar's
    // height and keeps the bottom margin at 1.
    panelLayout->setContentsMargins(0, 0, 0, 1);
    panelLayout->addWidget(BrotherFilesListBox);
    BrotherFilesSplitter->addWidget(BrotherFilesPanel);
    BrotherFilesSplitter->setStretchFactor(0, 1);
    BrotherFilesPanel->hide();
    wrapperLayout->addWidget(BrotherFilesSplitter);

    UserTabsSplitter->setHandleWidth(4);
    UserTabsSplitter->setChildrenCollapsible(false);
    UserTabsSplitter->addWidget(EditorTabsWrapperPanel);
    UserTabsSplitter->addWidget(UserTabs);
    EditorTabsWrapperPanel->setMinimumHeight(100);
    UserTabs->setMinimumHeight(100);
    UserTabs->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(UserTabsSplitter);
}
