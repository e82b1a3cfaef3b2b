#pragma once

#include "output/BrowserView.h"

#include <memory>

class QTemporaryFile;
class QWebEngineView;
class TFolderGuard;

// The browser view on Qt WebEngine: no context menu, no frame, and files
// dropped on it are not opened as pages. A confined view has a profile of its
// own that serves the files of one folder and reaches nothing else.
class TWebEngineView : public TBrowserView
{
public:
    explicit TWebEngineView(QWidget* parent);
    ~TWebEngineView() override;

    void Navigate(const QUrl& url) override;
    void LoadHtml(const QString& html, const QUrl& baseUrl) override;
    void GoBack() override;
    void GoForward() override;
    void ConfineTo(const QString& folder) override;
    QUrl Url() const override;
    void RunScript(const QString& script, std::function<void(const QVariant&)> done) override;

private:
    void ConnectPage();

    QWebEngineView* FView;
    // Set once the view is confined to a folder.
    std::unique_ptr<TFolderGuard> FGuard;
    // A page too large to be handed over directly is shown from here.
    std::unique_ptr<QTemporaryFile> FLargePage;
};

extern "C" Q_DECL_EXPORT TBrowserView* TovelCreateBrowserView(QWidget* parent);
