#pragma once

#include "config/MimeAppsList.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Makes the desktop open files of chosen extensions with the program, for the
// current user only, on the freedesktop stack: the program's desktop entry
// (the installed one, or one written for the user when none is installed), a
// shared-mime-info package that gives an extension the system has no type for
// a type of its own, and the program first among the type's default
// applications in "mimeapps.list". Associations are made per type, so a type
// is taken only when it is text and every extension it covers is asked for;
// the others are refused rather than taking files nobody asked for. Undoing
// an association takes out only what the program put in, so another
// program's entries stay. Changes are collected and written by Commit.
class TFileAssociations
{
public:
    // An extension asked for whose type the program did not take.
    struct TRefusal
    {
        QString Extension;
        QString Type;
        bool operator==(const TRefusal&) const = default;
    };

    // `desktopId` without ".desktop"; `programPath` is what a written entry starts.
    TFileAssociations(const QString& desktopId, const QString& programPath, const QString& friendlyName);

    // Associates the `wanted` extensions (without the dot) whose types may be
    // taken and takes the program off the types of `others` that no wanted
    // extension keeps. The order of either list does not matter.
    QList<TRefusal> SetAssociations(const QStringList& wanted, const QStringList& others);
    // The type the extension is associated under: the system's, or the
    // program's own one where the system has none.
    QString MimeTypeOf(const QString& extension) const;

    // Writes what changed and tells the desktop; the failures, for the user.
    QStringList Commit();

    // The entry written for the user, and the installed one (empty when not installed).
    QString DesktopEntryPath() const;
    QString InstalledDesktopEntryPath() const;
    QString PackagePath() const;
    static QString MimeAppsListPath();
    // The prefix of the program's own types.
    static QString OwnTypePrefix();

private:
    void Associate(const QString& extension, const QString& type);
    void Unassociate(const QString& extension, const QString& type);
    void LoadPackage();
    bool RemoveGeneratedDatabase(QString* error) const;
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
