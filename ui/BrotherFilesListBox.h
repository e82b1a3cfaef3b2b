#pragma once

#include <QListView>

class TBrotherFilesModel;

// The list beside the document tabs that browses one folder: "↑" for the
// parent, then the folder's subfolders and files mixed in name order, hidden
// ones too, without the files of the excluded extensions. Folders open in
// place; files open as documents through the handler given.
class TBrotherFilesListBox : public QListView
{
    Q_OBJECT

public:
    struct TEntry
    {
        QString Name;
        bool Directory = false;
        friend bool operator==(const TEntry&, const TEntry&) = default;
    };

    static constexpr int ItemHeight = 20;
    static const QString ParentItem;

    explicit TBrotherFilesListBox(QWidget* parent = nullptr);

    // The entries of `directory` as listed, names only, sorted ignoring case.
    static QList<TEntry> ReadDirectory(const QString& directory, const QString& framedExcluded);

    // Lists `directory`. Unless forced, a missing folder, a hidden list (or
    // a list in a hidden panel) or the folder already listed leave the list
    // as it is.
    void UpdateBrotherFilesListBox(const QString& directory, bool force);
    // The listed folder with a trailing separator; empty before the first.
    QString CurrentDir() const { return FCurrentDir; }
    int Count() const;
    // Item `row` as shown: "↑" for row 0.
    QString ItemText(int row) const;
    // What a double click on `row` does.
    void OpenItem(int row);

    QSize sizeHint() const override;

signals:
    // A file of the list is to be opened as a document.
    void OpenFileRequested(const QString& path);

private:
    TBrotherFilesModel* FModel;
    QString FCurrentDir;
};
