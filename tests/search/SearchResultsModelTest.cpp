/*
 * Checks how TSearchResultsModel formats file sizes and how it orders a fixed set of three results
 * when sorted by each column. The Column helper reads one column's texts from top to bottom so the
 * row order can be compared after sorting.
 */
#include "search/SearchResultsModel.h"
#include "tests/common/TestMain.h"

#include <QTest>

// The results list's columns, size texts and sorting.
class TSearchResultsModelTest : public QObject
{
    Q_OBJECT

    static QStringList Column(const TSearchResultsModel& model, int column)
    {
        QStringList values;
        for (int row = 0; row < model.rowCount(); ++row)
            values.append(model.data(model.index(row, column)).toString());
        return values;
    }

private slots:
    void sizeText_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "0 bytes";
        // Exactly 1024 bytes stays in bytes; KB starts only above 1024.
        QTest::newRow("1 KB is still bytes") << qint64(1024) << "1024 bytes";
        QTest::newRow("just over") << qint64(1025) << "1 KB";
        QTest::newRow("one and a half") << qint64(1536) << "1.5 KB";
        // 1365 / 1024 = 1.333…, shown with two decimals as "1.33".
        QTest::newRow("two decimals") << qint64(1024 + 1024 / 3) << "1.33 KB";
        QTest::newRow("1 MB is KB") << qint64(1048576) << "1024 KB";
        QTest::newRow("MB") << qint64(3 * 1048576) << "3 MB";
        // The multiplication is done in qint64 to avoid int overflow: 2684354560 bytes is 2.5 GB.
        QTest::newRow("GB") << qint64(5) * 1073741824 / 2 << "2.5 GB";
    }
    void sizeText()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        // Skipped because the expected texts use a point as the decimal separator.
        if (QLocale::system().decimalPoint() != ".")
            QSKIP("the system's decimal separator is not a point");
        QCOMPARE(TSearchResultsModel::SizeText(size), text);
    }

    void sorting_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        using M = TSearchResultsModel;
        // The match counts are a=10, b=2 and C=3, so ascending order gives b, C, a.
        QTest::newRow("matches by number") << int(M::MatchesColumn) << int(Qt::AscendingOrder)
                                           << QStringList{"b.h", "C.h", "a.h"};
        QTest::newRow("matches descending") << int(M::MatchesColumn) << int(Qt::DescendingOrder)
                                            << QStringList{"a.h", "C.h", "b.h"};
        QTest::newRow("names without case") << int(M::NameColumn) << int(Qt::AscendingOrder)
                                            << QStringList{"a.h", "b.h", "C.h"};
        // Sorted as text, "10 bytes" < "10.5 KB" < "9.5 KB" gives C, a, b, whereas sorting by byte
        // count would give C, b, a.
        QTest::newRow("sizes by their text") << int(M::SizeColumn) << int(Qt::AscendingOrder)
                                             << QStringList{"C.h", "a.h", "b.h"};
        // Column -1 leaves the rows in the order they were set.
        QTest::newRow("a column that is none keeps the order")
            << -1 << int(Qt::AscendingOrder) << QStringList{"a.h", "b.h", "C.h"};
    }
    void sorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        TSearchResultsModel model;
        // Each entry is a path, a size in bytes and a match count.
        model.SetResults({{"/x/a.h", 10 * 1024 + 512, 10}, {"/y/b.h", 9 * 1024 + 512, 2}, {"/x/C.h", 10, 3}});
        // 10 + 2 + 3 = 15.
        QCOMPARE(model.TotalMatches(), 15);
        QCOMPARE(Column(model, TSearchResultsModel::LocationColumn), QStringList({"/x", "/y", "/x"}));
        model.sort(column, Qt::SortOrder(order));
        QCOMPARE(Column(model, TSearchResultsModel::NameColumn), names);
        // The rows keep their own paths.
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(model.Result(row).Path.endsWith(names[row]));
    }
};

TOVEL_TEST(TSearchResultsModelTest)
#include "SearchResultsModelTest.moc"
