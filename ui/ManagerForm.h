#pragma once

#include <QWidget>

class QSplitter;
class TPageControl;

// The tabbed editor area that fills the main window: the document tabs on top,
// the bottom strip for help and search-result tabs below them.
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
    QSplitter* UserTabsSplitter;
    TPageControl* UserTabs;
};
