/*
 * Splits one folder-field item into its path and its subfolder and depth prefix.
 */
#include "search/FolderItem.h"

#include <QRegularExpression>

#include <utility>

TFolderItem TFolderItem::Parse(const QString& item)
{
    // "1-3> src" gives Path "src", Subfolders true, depths 1 to 3; "2>src" sets MaxDepth 2 only;
    // "<src" sets Subfolders false.
    static const QRegularExpression prefix(QStringLiteral("^(?:(?:(\\d+)(?:-(\\d+))?)?>|<)"));
    TFolderItem folder;
    const QRegularExpressionMatch match = prefix.match(item);
    if (!match.hasMatch()) {
        // With no prefix the item is taken whole, untrimmed, and Subfolders stays unset.
        folder.Path = item;
        return folder;
    }
    folder.Path = item.mid(match.capturedLength()).trimmed();
    folder.Subfolders = match.captured(0) != QLatin1String("<");
    if (match.hasCaptured(2)) {
        folder.MinDepth = match.captured(1).toInt();
        folder.MaxDepth = match.captured(2).toInt();
        // "3-1>" is read as 1 to 3.
        if (folder.MinDepth > folder.MaxDepth)
            std::swap(folder.MinDepth, folder.MaxDepth);
    } else if (match.hasCaptured(1)) {
        folder.MaxDepth = match.captured(1).toInt();
    }
    return folder;
}
