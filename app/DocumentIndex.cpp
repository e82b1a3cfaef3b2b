/*
 * Finds open editor modules by tab page and by file path, and keeps both maps current as modules
 * are added, renamed and destroyed. Each module gets an entry holding an increasing order number,
 * its page and its last known path. Forget uses the entry after the object is gone, and ByPath
 * uses the order to pick the earliest added module when several share a path.
 */
#include "app/DocumentIndex.h"

#include "app/EditorModule.h"

#include <QWidget>

TDocumentIndex::TDocumentIndex(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DocumentIndex"));
}

void TDocumentIndex::Add(TEditorModule* module)
{
    // The counter only grows, so a module added earlier has a lower order.
    FEntries.insert(module, TEntry{FNextOrder++, module->Tab(), module->FilePath()});
    FByPage.insert(module->Tab(), module);
    if (!module->FilePath().isEmpty())
        FByPath.insert(module->FilePath(), module);
    connect(module, &TEditorModule::FilePathChanged, this,
            [this, module](const QString& previous) { PathChanged(module, previous); });
    connect(module, &QObject::destroyed, this, &TDocumentIndex::Forget);
}

TEditorModule* TDocumentIndex::ByPath(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    QObject* first = nullptr;
    // Several modules can share a path; the loop walks all of them and keeps the one with the
    // lowest order.
    for (auto it = FByPath.constFind(path); it != FByPath.cend() && it.key() == path; ++it)
        if (!first || FEntries.value(it.value()).Order < FEntries.value(first).Order)
            first = it.value();
    return static_cast<TEditorModule*>(first);
}

TEditorModule* TDocumentIndex::ByPage(const QWidget* page) const
{
    return page ? static_cast<TEditorModule*>(FByPage.value(page)) : nullptr;
}

void TDocumentIndex::PathChanged(TEditorModule* module, const QString& previous)
{
    if (!previous.isEmpty())
        FByPath.remove(previous, module);
    const QString path = module->FilePath();
    // A remote path names a file on a host, never the local file of that name.
    if (!path.isEmpty() && !module->IsRemoteFile())
        FByPath.insert(path, module);
    FEntries[module].Path = path;
}

// Takes a QObject because it runs from destroyed; the entry's stored page and path let it clean up
// without calling the module.
void TDocumentIndex::Forget(QObject* module)
{
    const auto entry = FEntries.constFind(module);
    if (entry == FEntries.cend())
        return;
    // The page is removed only while it still maps to this module.
    if (FByPage.value(entry->Page) == module)
        FByPage.remove(entry->Page);
    if (!entry->Path.isEmpty())
        FByPath.remove(entry->Path, module);
    FEntries.erase(entry);
}
