#include "ui/ManagerForm.h"

#include "ui/PageControl.h"

#include <QSplitter>
#include <QVBoxLayout>

TManagerForm::TManagerForm(QWidget* parent)
    : QWidget(parent)
    , EditorTabsWrapperPanel(new QWidget)
    , EditorTabs(new TPageControl(EditorTabsWrapperPanel))
    , UserTabsSplitter(new QSplitter(Qt::Vertical))
    , UserTabs(new TPageControl)
{
    setObjectName(QStringLiteral("ManagerForm"));
    EditorTabsWrapperPanel->setObjectName(QStringLiteral("EditorTabsWrapperPanel"));
    EditorTabs->setObjectName(QStringLiteral("EditorTabs"));
    UserTabsSplitter->setObjectName(QStringLiteral("UserTabsSplitter"));
    UserTabs->setObjectName(QStringLiteral("UserTabs"));

    auto* wrapperLayout = new QVBoxLayout(EditorTabsWrapperPanel);
    wrapperLayout->setContentsMargins(0, 0, 0, 0);
    wrapperLayout->addWidget(EditorTabs);

    UserTabsSplitter->setHandleWidth(4);
    UserTabsSplitter->setChildrenCollapsible(false);
    UserTabsSplitter->addWidget(EditorTabsWrapperPanel);
    UserTabsSplitter->addWidget(UserTabs);
    EditorTabsWrapperPanel->setMinimumHeight(100);
    UserTabs->setMinimumHeight(100);
    UserTabs->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(UserTabsSplitter);
}
