#pragma once

#include "ui/TabBar.h"

#include <QPointer>
#include <QTabWidget>

// A tab widget whose strip is a TTabBar.
//
// Only the current page has its updates on. Switching pages turns the stack's
// updates off and on again, and Qt walks every widget of every page that has
// them on: with thousands of documents open, each new or closed tab would cost
// a walk over all of them. Pages that are not shown paint nothing anyway. While
// the control is hidden (opening many files hides it), the stack keeps its
// updates off, so switching pages does not even look at the others.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);

    TTabBar* TabBar() const { return FTabBar; }

protected:
    void tabInserted(int index) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CurrentPageChanged();

    TTabBar* FTabBar;
    QWidget* FStack;
    QPointer<QWidget> FShownPage;
    int FShownIndex = -1;
};
