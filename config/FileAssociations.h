#pragma once

#include "config/MimeAppsList.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Makes the desktop open files of chosen extensions with the program, for the
// current user only, on the freedesktop stack: a desktop entry named after
// the program's id, a shared-mime-info package that gives an extension the
// system has no type for a type of its own, and the program first among the
// type's default applications in "mimeapps.list". Undoing an association
// takes out only what the program put in, so another program's entries stay.
// Changes are collected and written by Commit.
class TFileAssociations
{
public:
    // `desktopId` without ".desktop"; `programPath` is what the entry starts.
    TFileAssociations(const QString& desktopId, const QString& programPath, const QString& friendlyName);

    // Extensions without the dot.
    void Associate(const QString& extension);
    void Unassociate(const QString& extension);
    // The type the extension is associated under: the system's, or the
    // program's own one where the system has none.
    QString MimeTypeOf(const QString& extension) const;

    // Writes what changed and tells the desktop; the failures, for the user.
    QStringList Commit();

    QString DesktopEntryPath() const;
    QString PackagePath() const;
    static QString MimeAppsListPath();
    // The prefix of the program's own types.
    static QString OwnTypePrefix();

private:
    void LoadPackage();
    bool WritePackage(QString* error) const;
    bool WriteDesktopEntry(const QStringList& types, QString* error) const;
    static QString RunTool(const QString& tool, const QString& folder);

    QString FDesktopId;
    QString FProgramPath;
    QString FFriendlyName;
    TMimeAppsList FMimeApps;
    // Extension -> own type, as the package holds them.
    QMap<QString, QString> FOwnTypes;
    bool FPackageChanged = false;
};
