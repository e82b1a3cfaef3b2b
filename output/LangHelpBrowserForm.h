#pragma once

#include <QUrl>
#include <QWidget>

class QAction;
class QToolBar;
class TBrowserView;

// What a help tab shows: a browser with Back, Home and Forward buttons.
class TLangHelpBrowserForm : public QWidget
{
    Q_OBJECT

public:
    explicit TLangHelpBrowserForm(QWidget* parent = nullptr);

    // Null when the web engine could not be loaded; the form says why.
    TBrowserView* Browser() const { return FBrowser; }
    QUrl HomeUrl() const { return FHomeUrl; }
    void SetHomeUrl(const QUrl& url) { FHomeUrl = url; }

    QToolBar* ToolBar;
    QAction* BackAction;
    QAction* HomeAction;
    QAction* NextAction;

private:
    TBrowserView* FBrowser = nullptr;
    QUrl FHomeUrl;
};
