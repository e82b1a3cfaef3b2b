#pragma once

#include "output/BrowserHost.h"
#include "output/BrowserView.h"

#include <QList>
#include <QPointer>

// A browser view that records what it is asked to show, for tests that need
// no web engine.
class TFakeBrowserView : public TBrowserView
{
public:
    using TBrowserView::TBrowserView;

    void Navigate(const QUrl& url) override { Visited.append(url); }
    void LoadHtml(const QString& html, const QUrl& baseUrl) override
    {
        Html = html;
        BaseUrl = baseUrl;
        ++HtmlLoads;
    }
    void GoBack() override { Visited.append(QUrl(QStringLiteral("back:"))); }
    void GoForward() override { Visited.append(QUrl(QStringLiteral("forward:"))); }
    void ConfineTo(const QString& folder) override { Folder = folder; }
    QUrl Url() const override { return Visited.isEmpty() ? QUrl() : Visited.back(); }
    void RunScript(const QString&, std::function<void(const QVariant&)> done) override { done(QVariant()); }

    QList<QUrl> Visited;
    QString Html;
    QUrl BaseUrl;
    QString Folder;
    int HtmlLoads = 0;
};

// Makes fake views while it lives and keeps track of them.
class TFakeBrowsers
{
public:
    TFakeBrowsers()
    {
        TBrowserHost::SetFactory([this](QWidget* parent) {
            auto* view = new TFakeBrowserView(parent);
            Views.append(view);
            return view;
        });
    }
    ~TFakeBrowsers() { TBrowserHost::SetFactory({}); }

    QList<QPointer<TFakeBrowserView>> Views;
};
