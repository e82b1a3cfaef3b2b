/*
 * Checks that TTabBar places its tabs exactly where a plain QTabBar set up the same way would. The
 * rectangles are compared once at the start and again after each change in a table: renaming, a
 * bigger font, an icon, moving, inserting, closing and switching tabs. Each change is a function
 * applied to both bars in turn.
 */
#include "tests/common/TestMain.h"
#include "ui/TabBar.h"

#include <QPixmap>
#include <QTest>

#include <functional>

namespace {
using TChange = std::function<void(QTabBar&)>;

// As the document tabs have it: each tab as wide as its text.
void SetUp(QTabBar& bar)
{
    bar.setDocumentMode(true);
    bar.setExpanding(false);
    bar.setMovable(true);
    bar.setUsesScrollButtons(true);
    bar.setElideMode(Qt::ElideNone);
    // A fixed size makes both bars lay out their tabs in the same width.
    bar.resize(1000, 40);
    for (const char* text : {"one.txt", "two.txt", "three.txt"})
        bar.addTab(QString::fromLatin1(text));
}

QList<QRect> TabRects(const QTabBar& bar)
{
    QList<QRect> rects;
    for (int i = 0; i < bar.count(); ++i)
        rects.append(bar.tabRect(i));
    return rects;
}
} // namespace

// This lets a std::function be stored in a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(TChange)

class TTabBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the strip remembers of its tabs' sizes, it lays them out as
    // a plain tab bar would.
    void tabsAreSizedAsTheyAreNow_data()
    {
        QTest::addColumn<TChange>("change");
        QTest::newRow("renamed") << TChange([](QTabBar& bar) { bar.setTabText(1, "a much longer name.txt"); });
        QTest::newRow("bigger font") << TChange([](QTabBar& bar) {
            QFont font = bar.font();
            // Tripling the point size makes every tab wider.
            font.setPointSize(font.pointSize() * 3);
            bar.setFont(font);
        });
        QTest::newRow("icon") << TChange([](QTabBar& bar) {
            QPixmap pixmap(24, 24);
            pixmap.fill(Qt::red);
            bar.setIconSize(QSize(24, 24));
            bar.setTabIcon(0, QIcon(pixmap));
        });
        QTest::newRow("moved") << TChange([](QTabBar& bar) { bar.moveTab(2, 0); });
        QTest::newRow("inserted first") << TChange([](QTabBar& bar) { bar.insertTab(0, "zero.txt"); });
        QTest::newRow("closed first") << TChange([](QTabBar& bar) { bar.removeTab(0); });
        QTest::newRow("other current") << TChange([](QTabBar& bar) { bar.setCurrentIndex(2); });
    }

    void tabsAreSizedAsTheyAreNow()
    {
        QFETCH(TChange, change);
        TTabBar bar;
        QTabBar plain;
        SetUp(bar);
        SetUp(plain);
        // The rectangles match before any change, so a later mismatch comes from the change alone.
        QCOMPARE(TabRects(bar), TabRects(plain));

        change(bar);
        change(plain);
        // TTabBar must follow each change the same way the plain bar does, whatever sizes it had
        // worked out before.
        QCOMPARE(TabRects(bar), TabRects(plain));
    }
};

TOVEL_TEST(TTabBarTest)
#include "TabBarTest.moc"
