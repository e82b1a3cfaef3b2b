#include "ui/PageControl.h"

TPageControl::TPageControl(QWidget* parent)
    : QTabWidget(parent)
    , FTabBar(new TTabBar(this))
{
    setTabBar(FTabBar);
    setDocumentMode(true);
}
