/*
 * Builds a help tab's widget: a fixed-height, text-only toolbar with Back, Home and Forward
 * actions above a browser view obtained from TBrowserHost. When no view can be created, a wrapped,
 * centred label with the host's last error takes the browser's place. All three actions are then
 * disabled and left unconnected, so nothing calls into the null browser.
 */
#include "output/LangHelpBrowserForm.h"

#include "output/BrowserHost.h"
#include "output/BrowserView.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

TLangHelpBrowserForm::TLangHelpBrowserForm(QWidget* parent)
    : QWidget(parent)
    , ToolBar(new QToolBar(this))
{
    setObjectName(QStringLiteral("LangHelpBrowserForm"));
    ToolBar->setFixedHeight(23);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action gets an object name for lookup by name, and its hint serves as both tooltip and
    // status tip.
    const auto add = [this](const QString& caption, const QString& hint, const char* name) {
        QAction* action = ToolBar->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        action->setStatusTip(hint);
        return action;
    };
    BackAction = add(tr("←"), tr("Press this button to go back."), "BackAction");
    HomeAction = add(tr("↔"), tr("Press this button to load the help language home page."), "HomeAction");
    NextAction = add(tr("→"), tr("Press this button to go forward."), "NextAction");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    FBrowser = TBrowserHost::CreateView(this);
    if (!FBrowser) {
        auto* failure = new QLabel(tr("The web browser could not be started: %1").arg(TBrowserHost::LastError()));
        failure->setWordWrap(true);
        failure->setAlignment(Qt::AlignCenter);
        layout->addWidget(failure, 1);
        for (QAction* action : {BackAction, HomeAction, NextAction})
            action->setEnabled(false);
        return;
    }
    layout->addWidget(FBrowser, 1);
    connect(BackAction, &QAction::triggered, this, [this] { FBrowser->GoBack(); });
    connect(NextAction, &QAction::triggered, this, [this] { FBrowser->GoForward(); });
    // FHomeUrl is read when Home is pressed, so a later SetHomeUrl changes where it goes.
    connect(HomeAction, &QAction::triggered, this, [this] { FBrowser->Navigate(FHomeUrl); });
}
