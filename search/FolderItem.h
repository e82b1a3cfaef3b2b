#pragma once

#include <QString>

#include <optional>

// One item of the folder field, with the prefixes it may carry: ">" goes
// into the folder's subfolders whatever the subfolders option says, "<"
// does not, and a depth before ">" ("2>", "1-3>") takes files only from
// those levels, the folder itself being level 0.
struct TFolderItem
{
    QString Path;
    // Unset: as the subfolders option says.
    std::optional<bool> Subfolders;
    int MinDepth = 0;
    // -1: no bound.
    int MaxDepth = -1;

    static TFolderItem Parse(const QString& item);
};
