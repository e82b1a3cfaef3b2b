#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;
class TEditorModule;

// The open documents by file path and by tab page. Opening a file asks
// whether it is open already and every tab switch asks whose page came up:
// answered here at once instead of by looking through every open document.
class TDocumentIndex : public QObject
{
    Q_OBJECT

public:
    explicit TDocumentIndex(QObject* parent = nullptr);

    // Follows the document's path until the document is destroyed.
    void Add(TEditorModule* module);

    // The document at `path` (the first added of several); null for an empty path.
    TEditorModule* ByPath(const QString& path) const;
    TEditorModule* ByPage(const QWidget* page) const;

private:
    void PathChanged(TEditorModule* module, const QString& previous);
    // Called when a document is destroyed, when only its QObject part is left.
    void Forget(QObject* module);

    struct TEntry
    {
        quint64 Order;
        const QWidget* Page;
        // As last seen: the document's own is gone when Forget runs.
        QString Path;
    };
    QHash<const QObject*, TEntry> FEntries;
    QMultiHash<QString, QObject*> FByPath;
    QHash<const QWidget*, QObject*> FByPage;
    quint64 FNextOrder = 0;
};
