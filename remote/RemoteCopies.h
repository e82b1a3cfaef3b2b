#pragma once

#include <QString>

// The local copies of remote documents: a save writes the document here
// first and uploads from here, so a failed upload never loses the text. A
// copy is removed once its upload succeeded.
class TRemoteCopies
{
public:
    TRemoteCopies() = delete;

    // The folder of all copies, readable by the user only.
    static QString Folder();
    // Where the copy of `remotePath` on `hostID` lives; its folders exist.
    static QString PathFor(const QString& hostID, const QString& remotePath);
};
