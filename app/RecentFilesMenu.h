#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What the two "Recent files" menus show: the recent files grouped by
// directory, and the count-dependent texts around them. The document manager
// turns the groups into menus.
class TRecentFilesMenu
{
    Q_DECLARE_TR_FUNCTIONS(TRecentFilesMenu)

public:
    TRecentFilesMenu() = delete;

    struct TGroup
    {
        QString Directory;     // caption: the directory with its trailing separator
        QStringList FileNames; // captions of the file items, in menu order
        // Only groups of existing directories get the directory commands.
        bool DirectoryExists = false;

        // Directory + file name for every item, in menu order.
        QStringList Paths() const;
        // The paths that name existing files ("Open this directory files").
        QStringList ExistingPaths() const;

        bool operator==(const TGroup&) const = default;
    };

    // False when the menus stay disabled: history switched off or empty.
    static bool Available();
    // The groups from the top of the menu down. The list is walked from its
    // oldest entry; a new directory goes to the top, a known one gets the file
    // appended. Directories compare case-sensitively.
    static QList<TGroup> Groups(const QStringList& recentFiles);

    // Captions and questions for `count` files.
    static QString ClearAllCaption(int count);
    static QString ClearAllQuestion(int count);
    static QString DeleteDirectoryQuestion(int count);
};
