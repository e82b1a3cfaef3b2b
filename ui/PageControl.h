#pragma once

#include "ui/TabBar.h"

#include <QTabWidget>

// A tab widget whose strip is a TTabBar.
class TPageControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);

    TTabBar* TabBar() const { return FTabBar; }

private:
    TTabBar* FTabBar;
};
