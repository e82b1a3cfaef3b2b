/*
 * Tests that TPageControl lets only its current page paint. A page and the control inside it have
 * updates enabled only while that page is current. The test checks this through switching tabs,
 * closing the shown page, switching while the window is hidden, and taking a page out. NewPage
 * builds pages shaped like the editor's, and PaintingPages lists which of them would paint.
 */
#include "tests/common/TestMain.h"
#include "ui/PageControl.h"

#include <QTest>
#include <QVBoxLayout>

namespace {
// A page as the editor's: a container with a control inside.
QWidget* NewPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QWidget);
    return page;
}

QWidget* Inner(const QWidget* page)
{
    // The layout is a QObject child, not a QWidget one, so the only direct QWidget child is the
    // control NewPage added.
    return page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The pages, by index, that would paint if shown.
QList<int> PaintingPages(const TPageControl& tabs)
{
    QList<int> painting;
    // A page counts as painting only when both the page and its inner control have updates
    // enabled.
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.widget(i)->updatesEnabled() && Inner(tabs.widget(i))->updatesEnabled())
            painting.append(i);
    return painting;
}
} // namespace

class TPageControlTest : public QObject
{
    Q_OBJECT

private slots:
    void theShownPageAlwaysPaints()
    {
        QWidget window;
        auto* tabs = new TPageControl(&window);
        window.show();
        for (int i = 0; i < 3; ++i)
            tabs->addTab(NewPage(), QString::number(i));
        // After three additions the first tab stays current, so only page 0 paints.
        QCOMPARE(PaintingPages(*tabs), QList<int>{0});

        tabs->setCurrentIndex(2);
        QCOMPARE(PaintingPages(*tabs), QList<int>{2});

        // Closing the shown page brings up a neighbour.
        delete tabs->widget(2);
        // Deleting the widget at index 2 removes its tab, and with two tabs left the current index
        // falls to 1.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(PaintingPages(*tabs), QList<int>{1});

        // Pages switched while the control is hidden paint once it is back.
        window.hide();
        tabs->addTab(NewPage(), QStringLiteral("new"));
        tabs->setCurrentIndex(2);
        tabs->setCurrentIndex(0);
        window.show();
        // The pages were switched to 2 and then 0 while hidden, so after showing, page 0 alone
        // must paint and must also be visible.
        QCOMPARE(PaintingPages(*tabs), QList<int>{0});
        QVERIFY(tabs->widget(0)->isVisible());
    }

    void aPageTakenOutPaintsWhereItGoes()
    {
        QWidget window;
        auto* tabs = new TPageControl(&window);
        window.show();
        tabs->addTab(NewPage(), QStringLiteral("shown"));
        QWidget* page = NewPage();
        tabs->addTab(page, QStringLiteral("behind"));
        // A tab added behind the current one has its updates turned off at once.
        QVERIFY(!page->updatesEnabled());

        tabs->removeTab(1);
        QWidget elsewhere;
        // After removeTab, a reparented page and its inner control must both paint again.
        page->setParent(&elsewhere);
        QVERIFY(page->updatesEnabled());
        QVERIFY(Inner(page)->updatesEnabled());
    }
};

TOVEL_TEST(TPageControlTest)
#include "PageControlTest.moc"
