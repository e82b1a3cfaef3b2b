#pragma once

#include "search/FilesSearch.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>

// The files a search in files found, as a table for a view: "Matches",
// "Name", "Location" and "Size". The view asks only for the rows it shows,
// so a hundred thousand rows cost no widgets.
class TSearchResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn { MatchesColumn, NameColumn, LocationColumn, SizeColumn, ColumnCount };

    explicit TSearchResultsModel(QObject* parent = nullptr);

    void SetResults(const QList<TFileMatches>& results);
    const TFileMatches& Result(int row) const { return FRows.at(row).File; }
    qint64 TotalMatches() const { return FTotalMatches; }

    // "1.5 KB": at most two decimals, without trailing zeros, in the
    // system's decimal separator.
    static QString SizeText(qint64 size);
    static QString SizeText(qint64 size, const QLocale& locale);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // "Matches" by number, the others by their text without regard to case
    // (so sizes sort by their text, as shown).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct TRow
    {
        TFileMatches File;
        QString Name;
        QString Location;
        QString Size;
    };

    QList<TRow> FRows;
    qint64 FTotalMatches = 0;
};
