/*
 * Presents search-in-files results as a four-column table. SetResults turns each TFileMatches into
 * a row with precomputed name, native-separator folder and size text, and sums the match counts.
 * data serves those strings by column, with the full path as tooltip and right alignment for the
 * numeric columns. sort reorders the rows in place and remaps persistent indexes, so a view's
 * selection follows its row.
 */
#include "search/SearchResultsModel.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

TSearchResultsModel::TSearchResultsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString TSearchResultsModel::SizeText(qint64 size)
{
    // The system locale without group separators, as SetResults uses, so a value prints as
    // "1234.5", not "1,234.5".
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return SizeText(size, locale);
}

QString TSearchResultsModel::SizeText(qint64 size, const QLocale& locale)
{
    // Two decimals first, then trailing zeros and a bare decimal point are cut, but only when the
    // number has a point, so "100" keeps its zeros; "1.50" becomes "1.5" and "2.00" becomes "2".
    const auto format = [&locale](double value, const QString& unit) {
        QString number = locale.toString(value, 'f', 2);
        const QChar point = locale.decimalPoint().front();
        if (number.contains(point)) {
            while (number.endsWith(QLatin1Char('0')))
                number.chop(1);
            if (number.endsWith(point))
                number.chop(1);
        }
        return number + QLatin1Char(' ') + unit;
    };
    // The tests are strict: exactly 1048576 bytes shows as "1024 KB", 1024 bytes as "1024 bytes",
    // and 1025 bytes as "1 KB" (1.0009765625 rounds to "1.00", then to "1").
    if (size > 1073741824)
        return format(double(size) / 1073741824, tr("GB"));
    if (size > 1048576)
        return format(double(size) / 1048576, tr("MB"));
    if (size <= 1024)
        return format(double(size), tr("bytes"));
    return format(double(size) / 1024, tr("KB"));
}

void TSearchResultsModel::SetResults(const QList<TFileMatches>& results)
{
    // The reset brackets replacing all rows, so attached views drop their old rows and indexes.
    beginResetModel();
    FRows.clear();
    FRows.reserve(results.size());
    FTotalMatches = 0;
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const TFileMatches& file : results) {
        // The paths are the walk's own, with "/" between folders.
        const qsizetype slash = file.Path.lastIndexOf(QLatin1Char('/'));
        // For "a/b/c.txt" the slash is at 3, giving folder "a/b" and name "c.txt"; for "/c.txt"
        // (slash at 0) the folder is "/"; with no slash (-1) the folder is empty and the name is
        // the whole path.
        const QString folder = slash > 0 ? file.Path.left(slash) : file.Path.left(slash + 1);
        FRows.append({file, file.Path.mid(slash + 1), QDir::toNativeSeparators(folder), SizeText(file.Size, locale)});
        FTotalMatches += file.Matches;
    }
    endResetModel();
}

int TSearchResultsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : int(FRows.size());
}

int TSearchResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TSearchResultsModel::data(const QModelIndex& index, int role) const
{
    // Invalid or out-of-range indexes get no data.
    if (!index.isValid() || index.row() >= FRows.size())
        return {};
    const TRow& row = FRows.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case MatchesColumn:
            return QString::number(row.File.Matches);
        case NameColumn:
            return row.Name;
        case LocationColumn:
            return row.Location;
        case SizeColumn:
            return row.Size;
        }
    }
    if (role == Qt::ToolTipRole)
        return QDir::toNativeSeparators(row.File.Path);
    if (role == Qt::TextAlignmentRole && (index.column() == MatchesColumn || index.column() == SizeColumn))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TSearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case MatchesColumn:
        return tr("Matches");
    case NameColumn:
        return tr("Name");
    case LocationColumn:
        return tr("Location");
    case SizeColumn:
        return tr("Size");
    }
    return {};
}

void TSearchResultsModel::sort(int column, Qt::SortOrder order)
{
    // A view turning sorting on asks for column -1: the order found.
    if (column < 0 || column >= ColumnCount)
        return;
    // Keys made once: folding case in every comparison would cost more
    // than the sort itself.
    QList<QString> keys;
    // Matches compares the numbers directly, so keys are built only for the text columns.
    if (column != MatchesColumn) {
        keys.reserve(FRows.size());
        for (const TRow& row : std::as_const(FRows))
            keys.append((column == NameColumn ? row.Name : column == LocationColumn ? row.Location : row.Size)
                            .toCaseFolded());
    }
    const auto less = [&](qsizetype a, qsizetype b) {
        if (column == MatchesColumn)
            return FRows[a].File.Matches < FRows[b].File.Matches;
        return keys[a] < keys[b];
    };
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are captured before the reorder, so they can be moved to their rows' new
    // places.
    const QModelIndexList before = persistentIndexList();
    // Stable, so equal keys keep the order the search found them in.
    QList<qsizetype> ranks(FRows.size());
    for (qsizetype i = 0; i < FRows.size(); ++i)
        ranks[i] = i;
    std::stable_sort(ranks.begin(), ranks.end(), [&](qsizetype a, qsizetype b) {
        return order == Qt::AscendingOrder ? less(a, b) : less(b, a);
    });
    QList<TRow> sorted;
    sorted.reserve(FRows.size());
    QList<qsizetype> newRowOf(FRows.size());
    for (qsizetype i = 0; i < ranks.size(); ++i) {
        sorted.append(std::move(FRows[ranks[i]]));
        // newRowOf inverts the permutation: for ranks {2, 0, 1}, old row 2 goes to row 0, row 0 to
        // row 1, row 1 to row 2.
        newRowOf[ranks[i]] = i;
    }
    FRows = std::move(sorted);
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after.append(this->index(int(newRowOf[index.row()]), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
