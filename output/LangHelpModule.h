#pragma once

#include "output/LangHelpBrowserForm.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class TPageControl;

// One help tab: a page of the user tabs holding a help browser.
class TLangHelpModule : public QObject
{
    Q_OBJECT

public:
    // Adds the tab to `userTabs`, showing them, and makes it the active one.
    explicit TLangHelpModule(TPageControl* userTabs, QObject* parent = nullptr);
    ~TLangHelpModule() override;

    QWidget* Tab() const { return FTab; }
    TLangHelpBrowserForm* BrowserForm() const { return FBrowserForm; }
    QUrl HelpUrl() const { return FHelpUrl; }
    void SetHelpUrl(const QUrl& url) { FHelpUrl = url; }
    QString LangName() const { return FLangName; }
    void SetLangName(const QString& name) { FLangName = name; }

    // Opens the help address and captions the tab after the language.
    void ShowHelp();

private:
    QPointer<TPageControl> FUserTabs;
    QPointer<QWidget> FTab;
    QPointer<TLangHelpBrowserForm> FBrowserForm;
    QUrl FHelpUrl;
    QString FLangName;
};
