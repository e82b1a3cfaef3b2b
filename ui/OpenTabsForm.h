#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QStatusBar;
class QTreeWidget;
class TEditorModule;

// Lists the open documents, filtered by a typed text, and activates the one
// chosen: a quick way to one tab among many.
class TOpenTabsForm : public QDialog
{
    Q_OBJECT

public:
    // One row: a file's name and folder, a remote file's caption and path,
    // or a never saved document's caption without a location.
    struct TRow
    {
        QString Name;
        QString Location;
        friend bool operator==(const TRow&, const TRow&) = default;
    };

    // `activate` makes a document the current one.
    TOpenTabsForm(const QList<TEditorModule*>& documents, std::function<void(TEditorModule*)> activate,
                  QWidget* parent = nullptr);

    // The rows `filter` keeps: saved documents match it anywhere in their
    // path, the others in their caption, ignoring case.
    static QList<TRow> FilterRows(const QList<TEditorModule*>& documents, const QString& filter);
    // The first document that `row` stands for, or null.
    static TEditorModule* FindDocument(const QList<TEditorModule*>& documents, const TRow& row);

    void FillOpenTabsList(const QString& filter);
    // Activates the selected row's document and closes with OK.
    void ActivateSelectedTab();

    QLineEdit* FilterEdit;
    QTreeWidget* TabsListView;
    QLabel* OpenTabsLabel;
    QStatusBar* StatusBar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<TEditorModule*> FDocuments;
    std::function<void(TEditorModule*)> FActivate;
};
