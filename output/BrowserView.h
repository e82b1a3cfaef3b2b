#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

// An embedded web page: the help tabs and the preview show one. The engine
// behind it lives in a library of its own that TBrowserHost loads the first
// time a view is wanted, so a run that shows no page never loads it.
class TBrowserView : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void Navigate(const QUrl& url) = 0;
    // Shows `html`, resolving relative addresses against `baseUrl`.
    virtual void LoadHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual QUrl Url() const = 0;
    // From now on pages may read local files under `folder` only, and
    // nothing from the network: a previewed document is not trusted.
    virtual void ConfineTo(const QString& folder) = 0;
    // Runs `script` in the page and hands its result to `done`.
    virtual void RunScript(const QString& script, std::function<void(const QVariant&)> done) = 0;

    // Told after each page load, with whether it succeeded.
    std::function<void(bool ok)> LoadFinished;
};
