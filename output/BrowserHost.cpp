#include "output/BrowserHost.h"

#include "output/BrowserView.h"

#include <QCoreApplication>
#include <QLibrary>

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

TCreate LoadEngine()
{
    // The engine cannot be unloaded once started, so the library stays.
    static QLibrary* const library = new QLibrary(TBrowserHost::LibraryPath());
    static TCreate create = nullptr;
    if (!create) {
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
