/*
 * Owns one help tab's page, which holds a help browser form. The constructor shows the tab
 * control, adds the page and makes it current. Deleting the module deletes the page and hides the
 * control once it holds no pages.
 */
#include "output/LangHelpModule.h"

#include "output/BrowserView.h"
#include "output/LangHelpBrowserForm.h"
#include "ui/PageControl.h"

#include <QVBoxLayout>

TLangHelpModule::TLangHelpModule(TPageControl* userTabs, QObject* parent)
    : QObject(parent)
    , FUserTabs(userTabs)
    , FTab(new QWidget)
{
    userTabs->show();
    FBrowserForm = new TLangHelpBrowserForm(FTab);
    auto* layout = new QVBoxLayout(FTab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowserForm);
    userTabs->setCurrentIndex(userTabs->addTab(FTab, QString()));
}

TLangHelpModule::~TLangHelpModule()
{
    // Freeing the module closes its tab.
    delete FTab;
    if (FUserTabs && FUserTabs->count() == 0)
        FUserTabs->hide();
}

void TLangHelpModule::ShowHelp()
{
    FBrowserForm->SetHomeUrl(FHelpUrl);
    if (TBrowserView* browser = FBrowserForm->Browser())
        browser->Navigate(FHelpUrl);
    // The QPointer members turn null if the control or the page was destroyed elsewhere, and the
    // caption is then skipped.
    if (FUserTabs && FTab)
        FUserTabs->setTabText(FUserTabs->indexOf(FTab), tr("Help for %1").arg(FLangName));
}
