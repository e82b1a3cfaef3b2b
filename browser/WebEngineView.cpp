#include "browser/WebEngineView.h"

#include <QDir>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
// setHtml() carries the page in a data: address, which holds 2 MB at most.
constexpr qsizetype LargestDirectPage = 1536 * 1024;
} // namespace

TWebEngineView::TWebEngineView(QWidget* parent)
    : TBrowserView(parent)
    , FView(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FView->setContextMenuPolicy(Qt::NoContextMenu);
    FView->setAcceptDrops(false);
    QObject::connect(FView, &QWebEngineView::loadFinished, FView, [this](bool ok) {
        if (LoadFinished)
            LoadFinished(ok);
    });
}

TWebEngineView::~TWebEngineView() = default;

void TWebEngineView::Navigate(const QUrl& url)
{
    FView->setUrl(url);
}

void TWebEngineView::LoadHtml(const QString& html, const QUrl& baseUrl)
{
    const QByteArray bytes = html.toUtf8();
    if (bytes.size() <= LargestDirectPage) {
        FView->setHtml(html, baseUrl);
        return;
    }
    FLargePage = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/TovelPreview-XXXXXX.html"));
    if (!FLargePage->open())
        return;
    // The page is read from elsewhere: its base says where it belongs.
    const qsizetype head = bytes.indexOf("<head>");
    if (head >= 0 && baseUrl.isValid()) {
        FLargePage->write(bytes.left(head + 6));
        FLargePage->write("<base href=\"" + baseUrl.toEncoded().replace('"', "%22") + "\">");
        FLargePage->write(bytes.mid(head + 6));
    } else {
        FLargePage->write(bytes);
    }
    FLargePage->flush();
    FView->setUrl(QUrl::fromLocalFile(FLargePage->fileName()));
}

void TWebEngineView::GoBack()
{
    FView->back();
}

void TWebEngineView::GoForward()
{
    FView->forward();
}

QUrl TWebEngineView::Url() const
{
    return FView->url();
}

void TWebEngineView::RunScript(const QString& script, std::function<void(const QVariant&)> done)
{
    FView->page()->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
        if (done)
            done(result);
    });
}

TBrowserView* TovelCreateBrowserView(QWidget* parent)
{
    return new TWebEngineView(parent);
}
