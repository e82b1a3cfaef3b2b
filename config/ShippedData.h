#pragma once

#include <QString>

// The files the program ships for the user's configuration tree (themes,
// word lists, templates), built into the program.
class TShippedData
{
public:
    TShippedData() = delete;

    // The shipped folder `folder` ("Syntax/Themes") as a path to read from.
    static QString Path(const QString& folder);
    // How text files are written; INI files are always written as the
    // settings files are: UTF-16 with a mark.
    enum class TText { AsShipped, Utf16 };

    // Copies every shipped file under `folder` to the same place under
    // `targetDir` unless a file is already there, so a user's edits stay.
    // Returns the number of files written.
    static int Install(const QString& folder, const QString& targetDir, TText text = TText::AsShipped);
};
