/*
 * Registers the program as the handler for chosen file extensions in the user's freedesktop data.
 * Each wanted extension is mapped to a text MIME type already known to the database or, when none
 * exists, to a type of the program's own. Own types are kept in FOwnTypes and written as a
 * shared-mime-info package. The constructor reloads that package, SetAssociations edits FMimeApps
 * and the own types, and Commit writes the package, the desktop entry and mimeapps.list. Commit
 * then runs update-mime-database when the package changed, and update-desktop-database every time,
 * collecting errors instead of stopping.
 */
#include "config/FileAssociations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {
// Default namespace of the package XML, as the shared-mime-info format requires.
const QString PackageNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// Marks the desktop entry the associations wrote, so only that one is removed.
const QString OwnEntryKey = QStringLiteral("X-TovelEditor-Associations");

// The user's writable generic data folder, which holds the applications and mime folders.
QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The Exec key's program argument. Quoted only when the path holds a
// reserved character: xdg-open takes quotes for part of the program's name.
// Inside quotes `"`, "`", "$" and "\" are escaped with a backslash, which the
// file's string escaping then doubles; "%" is doubled as it starts a field code.
QString ExecArgument(const QString& path)
{
    static const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument;
    // A plain path such as /usr/bin/ed passes through unquoted.
    const bool quoted = std::any_of(path.cbegin(), path.cend(), [](QChar c) { return Reserved.contains(c); });
    for (const QChar c : path) {
        if (quoted && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            argument += u'\\';
        argument += c;
    }
    if (quoted)
        argument = u'"' + argument + u'"';
    // This runs after the quoting, so the backslashes added above are doubled as well: /opt/a$b
    // becomes "/opt/a\$b" and then "/opt/a\\$b".
    argument.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    // A newline forces quoting and is written as the \n escape, so the Exec line stays one line.
    argument.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    // "%" is not reserved, so /a%b stays unquoted and becomes /a%%b.
    argument.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return argument;
}

// A type is taken for the program only when it is text and every extension
// it covers was asked for: archives, libraries and other programs' files
// share extensions with some languages.
bool MayTake(const QMimeType& type, const QSet<QString>& wanted)
{
    if (!type.isValid() || !type.inherits(QStringLiteral("text/plain")))
        return false;
    for (const QString& glob : type.globPatterns()) {
        // Only plain "*.ext" globs are checked. "Makefile" or "*.[ch]" are skipped, while a type
        // covering "*.c" and "*.h" is refused when only "c" is wanted.
        const QString extension = glob.mid(2).toLower();
        if (glob.startsWith(QStringLiteral("*.")) && !extension.contains(u'*') && !extension.contains(u'?')
            && !extension.contains(u'[') && !wanted.contains(extension))
            return false;
    }
    return true;
}

// What update-mime-database makes beside the packages.
bool IsGeneratedDatabaseEntry(const QFileInfo& entry)
{
    static const QStringList Files{"aliases", "generic-icons", "globs", "globs2", "icons", "magic", "mime.cache",
                                   "subclasses", "treemagic", "types", "version", "XMLnamespaces"};
    if (entry.isFile())
        return Files.contains(entry.fileName());
    if (!entry.isDir() || entry.fileName() == QLatin1String("packages"))
        return false;
    const QDir folder(entry.filePath());
    const QFileInfoList inside = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // A folder other than packages counts as generated when it holds only .xml files, and an empty
    // one counts too.
    return std::all_of(inside.cbegin(), inside.cend(),
                       [](const QFileInfo& file) { return file.isFile() && file.suffix() == QLatin1String("xml"); });
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    // The parent folders are created first. QSaveFile writes to a temporary file and replaces the
    // target only on commit, so a failed write leaves the old file in place.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
} // namespace

TFileAssociations::TFileAssociations(const QString& desktopId, const QString& programPath, const QString& friendlyName)
    : FDesktopId(desktopId)
    , FProgramPath(programPath)
    , FFriendlyName(friendlyName)
    , FMimeApps(MimeAppsListPath())
{
    // PackagePath needs FDesktopId, which the initialiser list has already set.
    LoadPackage();
}

QString TFileAssociations::DesktopEntryPath() const
{
    return DataHome() + QStringLiteral("/applications/") + FDesktopId + QStringLiteral(".desktop");
}

QString TFileAssociations::PackagePath() const
{
    return DataHome() + QStringLiteral("/mime/packages/") + FDesktopId + QStringLiteral(".xml");
}

QString TFileAssociations::MimeAppsListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

QString TFileAssociations::OwnTypePrefix()
{
    return QStringLiteral("text/x-toveleditor-");
}

// A missing package leaves FOwnTypes empty. Only globs under the program's own type prefix are
// loaded, keyed by the pattern without "*.", which mirrors what WritePackage writes.
void TFileAssociations::LoadPackage()
{
    QFile file(PackagePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString();
        else if (xml.name() == QLatin1String("glob") && type.startsWith(OwnTypePrefix()))
            FOwnTypes.insert(xml.attributes().value(QLatin1String("pattern")).toString().mid(2), type);
    }
}

QString TFileAssociations::MimeTypeOf(const QString& extension) const
{
    // An own type wins, so an extension the program already took keeps that type.
    if (const auto own = FOwnTypes.constFind(extension); own != FOwnTypes.cend())
        return *own;
    const QMimeDatabase database;
    // The database is asked about a made-up file name. The default type and the program's own
    // installed types are skipped, so an own type counts only when FOwnTypes holds it.
    for (const QMimeType& type : database.mimeTypesForFileName(QStringLiteral("file.") + extension))
        if (!type.isDefault() && !type.name().startsWith(OwnTypePrefix()))
            return type.name();
    return {};
}

QList<TFileAssociations::TRefusal> TFileAssociations::SetAssociations(const QStringList& wanted, const QStringList& others)
{
    // Lower-cased for MayTake, which checks the extensions a type covers against this set.
    QSet<QString> wantedSet;
    for (const QString& extension : wanted)
        if (!extension.isEmpty())
            wantedSet.insert(extension.toLower());
    const QMimeDatabase database;
    QList<TRefusal> refused;
    QSet<QString> takenTypes;
    QSet<QString> done;
    for (const QString& raw : wanted) {
        const QString extension = raw.toLower();
        // done makes "TXT" and "txt" one extension.
        if (extension.isEmpty() || done.contains(extension))
            continue;
        done.insert(extension);
        QString type = MimeTypeOf(extension);
        if (type.isEmpty()) {
            QString name = extension;
            // Example: "my_ext" becomes OwnTypePrefix() + "my-ext", while "c++" keeps its plus
            // signs.
            for (QChar& c : name)
                if (!c.isLetterOrNumber() && c != u'-' && c != u'+')
                    c = u'-';
            type = OwnTypePrefix() + name;
            FOwnTypes.insert(extension, type);
            FPackageChanged = true;
        } else if (!FOwnTypes.contains(extension) && !MayTake(database.mimeTypeForName(type), wantedSet)) {
            refused.append({extension, type});
            continue;
        }
        // takenTypes stops the loop below from unassociating a type that a wanted extension
        // shares.
        takenTypes.insert(type);
        Associate(extension, type);
    }
    // What is not wanted, and what an earlier version took that is refused now,
    // unless a wanted extension keeps its type.
    QStringList dropped = others;
    for (const TRefusal& refusal : std::as_const(refused))
        dropped.append(refusal.Extension);
    for (const QString& raw : std::as_const(dropped)) {
        const QString extension = raw.toLower();
        // A wanted extension with its own type keeps it even when the same extension also appears
        // in others.
        if (extension.isEmpty() || (wantedSet.contains(extension) && FOwnTypes.contains(extension)))
            continue;
        const QString type = MimeTypeOf(extension);
        if (!type.isEmpty() && !takenTypes.contains(type))
            Unassociate(extension, type);
    }
    return refused;
}

void TFileAssociations::Associate(const QString& extension, const QString& type)
{
    Q_UNUSED(extension);
    const QString desktopFile = FDesktopId + QStringLiteral(".desktop");
    // The desktop file goes into both the default and the added groups for the type. The extension
    // plays no part here.
    FMimeApps.Prepend(TMimeAppsList::DefaultApplications, type, desktopFile);
    FMimeApps.Prepend(TMimeAppsList::AddedAssociations, type, desktopFile);
}

void TFileAssociations::Unassociate(const QString& extension, const QString& type)
{
    const QString desktopFile = FDesktopId + QStringLiteral(".desktop");
    FMimeApps.Remove(TMimeAppsList::DefaultApplications, type, desktopFile);
    FMimeApps.Remove(TMimeAppsList::AddedAssociations, type, desktopFile);
    // Dropping an own type changes the package, so Commit rewrites it.
    if (FOwnTypes.remove(extension))
        FPackageChanged = true;
}

bool TFileAssociations::WritePackage(QString* error) const
{
    // With no own types left, the package is deleted and the generated database is cleaned up
    // instead of writing an empty package.
    if (FOwnTypes.isEmpty()) {
        QFile package(PackagePath());
        if (package.exists() && !package.remove()) {
            *error = QStringLiteral("%1: %2").arg(PackagePath(), package.errorString());
            return false;
        }
        return RemoveGeneratedDatabase(error);
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(PackageNamespace);
    xml.writeStartElement(QStringLiteral("mime-info"));
    for (auto it = FOwnTypes.cbegin(); it != FOwnTypes.cend(); ++it) {
        xml.writeStartElement(QStringLiteral("mime-type"));
        // Each own type is a subclass of text/plain with the friendly name as comment and the
        // single glob "*." + extension.
        xml.writeAttribute(QStringLiteral("type"), it.value());
        xml.writeEmptyElement(QStringLiteral("sub-class-of"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("text/plain"));
        xml.writeTextElement(QStringLiteral("comment"), FFriendlyName);
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + it.key());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return WriteWhole(PackagePath(), bytes, error);
}

bool TFileAssociations::RemoveGeneratedDatabase(QString* error) const
{
    // Only when no package of anyone's is left: the files then describe nothing.
    const QString mimeFolder = DataHome() + QStringLiteral("/mime");
    QDir packages(mimeFolder + QStringLiteral("/packages"));
    // Any package, the program's or another's, keeps the database.
    if (!packages.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return true;
    const QDir folder(mimeFolder);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!IsGeneratedDatabaseEntry(entry))
            continue;
        const bool removed = entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
        if (!removed) {
            *error = QStringLiteral("%1: %2").arg(entry.filePath(), QCoreApplication::translate("TFileAssociations", "cannot be removed"));
            return false;
        }
    }
    // rmdir removes only empty folders, so a folder holding anything else is left alone.
    packages.rmdir(packages.path());
    QDir().rmdir(mimeFolder);
    return true;
}

QString TFileAssociations::InstalledDesktopEntryPath() const
{
    const QString own = DataHome();
    // The program's own data folder is skipped, so only an entry installed elsewhere is returned.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString path = folder + QStringLiteral("/applications/") + FDesktopId + QStringLiteral(".desktop");
        if (folder != own && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool TFileAssociations::WriteDesktopEntry(const QStringList& types, QString* error) const
{
    const QString path = DesktopEntryPath();
    QFile file(path);
    const bool exists = file.exists();
    // Only the entry the associations wrote carries the key; a user's own stays.
    const bool ours = exists && file.open(QIODevice::ReadOnly) && file.readAll().contains(OwnEntryKey.toUtf8());
    file.close();
    // The installed entry, with its translations and window class, is the one
    // to associate; a written one would hide it.
    if (types.isEmpty() || !InstalledDesktopEntryPath().isEmpty()) {
        if (ours && !file.remove()) {
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        return true;
    }
    // A user's own entry is neither overwritten nor removed.
    if (exists && !ours)
        return true;
    // %F lets the desktop pass several files at once. The MimeType list ends with ";", and the
    // marker key lets a later call recognise this entry.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Tovel Editor\n"
                                        "GenericName=Text Editor\n"
                                        "Comment=%1\n"
                                        "Exec=%2 %F\n"
                                        "Icon=%3\n"
                                        "Terminal=false\n"
                                        "Categories=Utility;TextEditor;\n"
                                        "MimeType=%4;\n"
                                        "%5=true\n")
                             .arg(FFriendlyName, ExecArgument(FProgramPath), FDesktopId, types.join(u';'),
                                  OwnEntryKey);
    return WriteWhole(path, text.toUtf8(), error);
}

QString TFileAssociations::RunTool(const QString& tool, const QString& folder)
{
    // Without the tool the desktop reads the files itself, later.
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing tool or folder is not reported as an error.
    if (program.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {folder});
    // The process is waited on for 30 seconds; on timeout it is killed and waited for again, and
    // the error is returned.
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1: %2").arg(tool, process.errorString());
    }
    // Channels are merged, so the message holds both the standard output and the error output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1: %2").arg(tool, QString::fromLocal8Bit(process.readAll()).trimmed());
    return {};
}

QStringList TFileAssociations::Commit()
{
    QStringList errors;
    QString error;
    // The flag is copied first because a successful write clears it, yet update-mime-database must
    // still run. A failed write leaves the flag set, so the next Commit tries again.
    const bool packageChanged = FPackageChanged;
    if (FPackageChanged && WritePackage(&error))
        FPackageChanged = false;
    else if (FPackageChanged)
        errors.append(std::exchange(error, {}));
    // An empty type list removes the entry the associations wrote.
    if (!WriteDesktopEntry(FMimeApps.TypesNaming(FDesktopId + QStringLiteral(".desktop")), &error))
        errors.append(std::exchange(error, {}));
    if (FMimeApps.Changed() && !FMimeApps.Save(&error))
        errors.append(std::exchange(error, {}));
    if (packageChanged)
        if (const QString failure = RunTool(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
            !failure.isEmpty())
            errors.append(failure);
    // Run on every commit, since the desktop entry may have been written or removed.
    if (const QString failure =
            RunTool(QStringLiteral("update-desktop-database"), DataHome() + QStringLiteral("/applications"));
        !failure.isEmpty())
        errors.append(failure);
    return errors;
}
