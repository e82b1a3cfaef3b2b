#pragma once

#include <QString>

#include <functional>

class QWidget;
class TBrowserView;

// Makes browser views. The web engine is a library beside the program,
// loaded at the first view and kept for the rest of the run.
class TBrowserHost
{
public:
    TBrowserHost() = delete;

    using TFactory = std::function<TBrowserView*(QWidget* parent)>;

    // A new view, or null (with the reason in LastError()) when the engine
    // cannot be loaded.
    static TBrowserView* CreateView(QWidget* parent);
    static QString LastError();
    // Views from `factory` instead of the engine; an empty one restores it.
    static void SetFactory(TFactory factory);
    // TovelBrowser.so beside the program.
    static QString LibraryPath();
};
