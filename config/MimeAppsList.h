#pragma once

#include <QString>
#include <QStringList>

// A "mimeapps.list" file: sections of "type=a.desktop;b.desktop;" lines, the
// first entry preferred. Edits touch only the desktop ids they name; every
// other line stays as it was.
class TMimeAppsList
{
public:
    static const QString DefaultApplications; // "Default Applications"
    static const QString AddedAssociations;   // "Added Associations"

    // A missing file reads as empty.
    explicit TMimeAppsList(const QString& path);

    QStringList Values(const QString& section, const QString& type) const;
    // Puts `desktopId` first in the type's list, once.
    void Prepend(const QString& section, const QString& type, const QString& desktopId);
    // Takes `desktopId` out of the type's list; a list left empty goes.
    void Remove(const QString& section, const QString& type, const QString& desktopId);
    // The types whose lists name `desktopId`, in any section.
    QStringList TypesNaming(const QString& desktopId) const;

    bool Changed() const { return FChanged; }
    // Writes the file whole or not at all.
    bool Save(QString* error);

private:
    // The line of the key, or -1; `sectionEnd` gets where a new key goes (-1: no section).
    qsizetype FindKey(const QString& section, const QString& type, qsizetype* sectionEnd) const;
    static QStringList Split(const QString& value);
    // Where the list begins in a "type=..." line.
    static qsizetype ValueStart(const QString& line);
    void DropEmptySection(const QString& section);

    QString FPath;
    QStringList FLines;
    bool FChanged = false;
    bool FEndsWithLineBreak = true;
};
