/*
 * Lists one folder in a QListView through a flat model whose row 0 is the parent item and whose
 * later rows are the sorted entries, drawn by a delegate that bolds folders.
 * UpdateBrotherFilesListBox reads the folder, resets the model and remembers the folder with a
 * trailing separator in FCurrentDir. OpenItem climbs to the parent, enters a folder or emits
 * OpenFileRequested for a file; clicks reach it through the two view signals connected in the
 * constructor.
 */
#include "ui/BrotherFilesListBox.h"

#include "config/ExtensionsConfig.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

const QString TBrotherFilesListBox::ParentItem = QStringLiteral("\u2191");

// The listed entries behind row 1 on; row 0 is the parent folder.
class TBrotherFilesModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Entry i is shown at row i + 1.
    QList<TBrotherFilesListBox::TEntry> Entries;

    void SetEntries(QList<TBrotherFilesListBox::TEntry> entries)
    {
        beginResetModel();
        Entries = std::move(entries);
        // Until the first listing the model reports no rows, not even the parent item.
        FListed = true;
        endResetModel();
    }

    bool Listed() const { return FListed; }
    // Row 0 and rows past the end are never folders; with 3 entries, rows 1 to 3 map to Entries[0]
    // to Entries[2].
    bool IsDirectory(int row) const { return row > 0 && row <= Entries.size() && Entries[row - 1].Directory; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The list is flat, so any valid parent has no children.
        return parent.isValid() || !FListed ? 0 : int(Entries.size()) + 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Only the display text is served; other roles get an empty QVariant, and the delegate
        // chooses fonts and colours itself.
        return index.row() == 0 ? TBrotherFilesListBox::ParentItem : Entries[index.row() - 1].Name;
    }

private:
    bool FListed = false;
};

namespace {
// Folders bold, the parent item in the menu bar's colours.
class TItemDelegate : public QStyledItemDelegate
{
public:
    TItemDelegate(TBrotherFilesModel* model, QObject* parent)
        : QStyledItemDelegate(parent)
        , FModel(model)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const bool selected = option.state & QStyle::State_Selected;
        QFont font = option.font;
        QColor text;
        QColor fill;
        // The parent row keeps the button colours whether or not it is selected.
        if (row == 0) {
            font.setBold(true);
            text = option.palette.color(QPalette::ButtonText);
            fill = option.palette.color(QPalette::Button);
        } else {
            font.setBold(FModel->IsDirectory(row));
            // Unselected names are gray on the base colour; a selected one is white on the
            // highlight.
            text = selected ? QColor(Qt::white) : QColor(Qt::gray);
            fill = selected ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base);
        }
        painter->save();
        painter->fillRect(option.rect, fill);
        painter->setFont(font);
        painter->setPen(text);
        // The text starts 2 pixels down, after a leading space.
        painter->drawText(option.rect.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          u' ' + index.data().toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.rect = option.rect;
            focus.state = option.state;
            focus.backgroundColor = fill;
            // The focus frame is drawn here because this paint replaces the base delegate's
            // painting entirely.
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Every row gets the same fixed height, which matches the uniform item sizes the view is
        // told to assume.
        return {QStyledItemDelegate::sizeHint(option, index).width(), TBrotherFilesListBox::ItemHeight};
    }

private:
    TBrotherFilesModel* FModel;
};

QString WithSeparator(const QString& directory)
{
    // cleanPath drops repeated and trailing separators, so "a/b/" and "a/b" both become "a/b/",
    // and "/" stays "/".
    QString path = QDir::cleanPath(directory);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}
} // namespace

TBrotherFilesListBox::TBrotherFilesListBox(QWidget* parent)
    : QListView(parent)
    , FModel(new TBrotherFilesModel(this))
{
    setObjectName(QStringLiteral("BrotherFilesListBox"));
    setModel(FModel);
    setItemDelegate(new TItemDelegate(FModel, this));
    // Ten thousand names lay out at once only when every row is alike.
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setMinimumWidth(100);
    // "↑" climbs on a click (a double click's first click is one); the other
    // items open on a double click.
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == 0)
            OpenItem(0);
    });
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.row() > 0)
            OpenItem(index.row());
    });
}

QList<TBrotherFilesListBox::TEntry> TBrotherFilesListBox::ReadDirectory(const QString& directory,
                                                                         const QString& framedExcluded)
{
    QList<TEntry> entries;
    // One pass over folders and files; the sort mixes them anyway.
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        // Folders are tested like files: one named "x.png" goes with png.
        const QString name = it.fileName();
        // The exclusion list is passed through unchanged to the test.
        if (!TExtensionsConfig::IsExcludedFile(name, framedExcluded))
            entries.append({name, it.fileInfo().isDir()});
    }
    // Names that differ only in case keep one order whatever the folder's.
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        const int order = a.Name.compare(b.Name, Qt::CaseInsensitive);
        // Names equal when case is ignored fall back to the case-sensitive compare, so "Readme"
        // comes before "readme" whatever order the iterator gave.
        return order != 0 ? order < 0 : a.Name < b.Name;
    });
    return entries;
}

void TBrotherFilesListBox::UpdateBrotherFilesListBox(const QString& directory, bool force)
{
    const QString listed = WithSeparator(directory);
    // Force skips every check, even the one for a missing folder. The already-listed test compares
    // the normalised path, so "dir" and "dir/" count as the same folder.
    if (!force && (!QFileInfo(directory).isDir() || !isVisibleTo(window()) || (FModel->Listed() && FCurrentDir == listed)))
        return;
    FCurrentDir = listed;
    // The tooltip shows the full listed path, including its separator.
    setToolTip(FCurrentDir);
    // The exclusions are fetched anew for each listing, so a changed setting applies the next time
    // a folder is listed.
    FModel->SetEntries(ReadDirectory(directory, TExtensionsConfig::GetExcludedExtensions(true)));
}

int TBrotherFilesListBox::Count() const
{
    // Includes row 0; the count is 0 before the first listing.
    return FModel->rowCount();
}

QString TBrotherFilesListBox::ItemText(int row) const
{
    return FModel->index(row).data().toString();
}

void TBrotherFilesListBox::OpenItem(int row)
{
    // Rows outside the model are ignored, and before the first listing that means every row.
    if (row < 0 || row >= Count())
        return;
    if (row == 0) {
        QDir parent(FCurrentDir);
        // At the root there is no parent to list.
        if (parent.cdUp())
            UpdateBrotherFilesListBox(parent.path(), false);
        return;
    }
    // FCurrentDir already ends with a separator, so plain concatenation forms the path.
    const QString path = FCurrentDir + FModel->Entries[row - 1].Name;
    // The path is checked on disk again instead of using the listed flag, so an entry changed
    // since the listing opens as what it is now.
    if (QFileInfo(path).isDir())
        UpdateBrotherFilesListBox(path, false);
    else
        emit OpenFileRequested(path);
}

QSize TBrotherFilesListBox::sizeHint() const
{
    // The preferred width is 250 pixels, with the list view's usual height.
    return {250, QListView::sizeHint().height()};
}
