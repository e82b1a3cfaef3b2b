#pragma once

#include <QObject>

class QAction;
class TBrotherFilesListBox;
class TEditorModule;
class TManagerModule;

// The two ways to another document: the brother files list beside the tabs,
// which follows the current document's folder, and the open tabs dialog.
class TNavigationCommands : public QObject
{
    Q_OBJECT

public:
    explicit TNavigationCommands(TManagerModule* manager);

    // The folder the list shows for the current document: its own when it
    // has one on disk, else the stored one, else the desktop.
    static QString BrotherFilesDirectory(const TEditorModule* module);

    // Lists the current document's folder when the list shows.
    void RefreshBrotherFiles(bool force);
    // A new document fills a list that is still empty.
    void DocumentCreated();

    bool BrotherFilesVisible() const;

    QAction* BrotherFilesAction;
    QAction* OpenTabsAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleBrotherFiles();
    void AlignPanel();
    void ShowOpenTabs();

    TManagerModule* FManager;
    QWidget* FPanel;
    TBrotherFilesListBox* FList;
};
