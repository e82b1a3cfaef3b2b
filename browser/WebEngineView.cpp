#include "browser/WebEngineView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {
// setHtml() carries the page in a data: address, which holds 2 MB at most.
constexpr qsizetype LargestDirectPage = 1536 * 1024;

// A confined page and its files come through this scheme, never as file:
// addresses, so the engine itself keeps its scripts from other files.
const QByteArray ConfinedScheme = QByteArrayLiteral("tovel-preview");

void RegisterConfinedScheme()
{
    // Before the engine starts; later it would be ignored.
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(ConfinedScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    Q_UNUSED(registered);
}

QUrl ConfinedUrl(const QString& path)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(ConfinedScheme));
    url.setPath(path);
    return url;
}
} // namespace

// Serves the files of one folder, and the page made for it; nothing else.
class TFolderGuard : public QWebEngineUrlSchemeHandler, public QWebEngineUrlRequestInterceptor
{
public:
    QString Folder;
    QByteArray Page;

    // The page is served in place of the folder itself.
    QString PagePath() const { return Folder + u'/'; }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QString path = job->requestUrl().path();
        if (path == PagePath()) {
            auto* buffer = new QBuffer(job);
            buffer->setData(Page);
            job->reply(QByteArrayLiteral("text/html"), buffer);
            return;
        }
        // Links and ".." are resolved first, so none leads out of the folder.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        const QString folder = QFileInfo(Folder).canonicalFilePath();
        const bool inside = !canonical.isEmpty() && !folder.isEmpty()
                            && canonical.startsWith(folder == QLatin1String("/") ? folder : folder + u'/');
        auto* file = new QFile(canonical, job);
        if (!inside || !QFileInfo(canonical).isFile() || !file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        job->reply(QMimeDatabase().mimeTypeForFile(canonical).name().toUtf8(), file);
    }

    // Asked from the engine's own thread: no network for a confined page.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QByteArray scheme = info.requestUrl().scheme().toLatin1();
        if (scheme != ConfinedScheme && scheme != "data" && scheme != "blob" && scheme != "about")
            info.block(true);
    }
};

TWebEngineView::TWebEngineView(QWidget* parent)
    : TBrowserView(parent)
    , FView(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    // Not even the window's menu: the event would otherwise go on to the parents.
    FView->setContextMenuPolicy(Qt::PreventContextMenu);
    FView->setAcceptDrops(false);
    ConnectPage();
}

TWebEngineView::~TWebEngineView()
{
    // The page goes before the profile and the guard it asks.
    delete FView;
}

void TWebEngineView::ConnectPage()
{
    QObject::connect(FView, &QWebEngineView::loadFinished, FView, [this](bool ok) {
        if (LoadFinished)
            LoadFinished(ok);
    });
}

void TWebEngineView::ConfineTo(const QString& folder)
{
    if (!FGuard) {
        FGuard = std::make_unique<TFolderGuard>();
        // A profile of its own, so no other page can ask for these files.
        auto* profile = new QWebEngineProfile(this);
        profile->installUrlSchemeHandler(ConfinedScheme, FGuard.get());
        profile->setUrlRequestInterceptor(FGuard.get());
        QWebEngineSettings* settings = profile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        FView->setPage(new QWebEnginePage(profile, FView));
    }
    FGuard->Folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void TWebEngineView::Navigate(const QUrl& url)
{
    FView->setUrl(FGuard && url.isLocalFile() ? ConfinedUrl(url.toLocalFile()) : url);
}

void TWebEngineView::LoadHtml(const QString& html, const QUrl& baseUrl)
{
    const QByteArray bytes = html.toUtf8();
    if (FGuard) {
        FGuard->Page = bytes;
        FView->setUrl(ConfinedUrl(FGuard->PagePath()));
        return;
    }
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
    RegisterConfinedScheme();
    return new TWebEngineView(parent);
}
