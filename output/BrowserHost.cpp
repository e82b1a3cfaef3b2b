#include "output/BrowserHost.h"

#include "output/BrowserView.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>

namespace {
using TCreate = TBrowserView* (*)(QWidget*);

TBrowserHost::TFactory& Factory()
{
    static TBrowserHost::TFactory factory;
    return factory;
}

QString& Error()
{
    static QString error;
    return error;
}

// Chromium will not start its sandbox as root: it would end the program,
// and with it every unsaved document.
void AllowRunningAsRoot()
{
    if (geteuid() != 0)
        return;
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}

TCreate LoadEngine()
{
    // The engine cannot be unloaded once started, so the library stays.
    static QLibrary* const library = new QLibrary(TBrowserHost::LibraryPath());
    static TCreate create = nullptr;
    if (!create) {
        AllowRunningAsRoot();
        create = reinterpret_cast<TCreate>(library->resolve("TovelCreateBrowserView"));
        if (!create)
            Error() = library->errorString();
    }
    return create;
}
} // namespace

TBrowserView* TBrowserHost::CreateView(QWidget* parent)
{
    if (Factory())
        return Factory()(parent);
    const TCreate create = LoadEngine();
    return create ? create(parent) : nullptr;
}

QString TBrowserHost::LastError()
{
    return Error();
}

void TBrowserHost::SetFactory(TFactory factory)
{
    Factory() = std::move(factory);
}

QString TBrowserHost::LibraryPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/TovelBrowser.so");
}
