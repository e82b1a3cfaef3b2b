#pragma once

#include <QWidget>

class QSplitter;
class TBrotherFilesListBox;
class TPageControl;

// The tabbed editor area that fills the main window: the document tabs on top,
// the bottom strip for help and search-result tabs below them, the brother
// files list at the right of the document tabs.
class TManagerForm : public QWidget
{
    Q_OBJECT

public:
    explicit TManagerForm(QWidget* parent = nullptr);

    QWidget* EditorTabsWrapperPanel;
    // The document tabs above, the preview pane below.
    QSplitter* PreviewSplitter;
    TPageControl* EditorTabs;
    QWidget* PreviewPanel;
    // The preview splitter at the left, the brother files list at the right.
    QSplitter* BrotherFilesSplitter;
    // Holds the list below the height of the tab strip, level with the editors.
    QWidget* BrotherFilesPanel;
    TBrotherFilesListBox* BrotherFilesListBox;
    QSplitter* UserTabsSplitter;
    TPageControl* UserTabs;
};
