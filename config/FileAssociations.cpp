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
#include <QXmlStreamWriter>

namespace {
const QString PackageNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// Marks the desktop entry the associations wrote, so only that one is removed.
const QString OwnEntryKey = QStringLiteral("X-TovelEditor-Associations");

QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Desktop entry Exec quoting: reserved characters inside double quotes, and
// "%" doubled since it starts a field code.
QString ExecArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error)
{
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
    if (const auto own = FOwnTypes.constFind(extension); own != FOwnTypes.cend())
        return *own;
    const QMimeDatabase database;
    for (const QMimeType& type : database.mimeTypesForFileName(QStringLiteral("file.") + extension))
        if (!type.isDefault() && !type.name().startsWith(OwnTypePrefix()))
            return type.name();
    return {};
}

void TFileAssociations::Associate(const QString& extension)
{
    if (extension.isEmpty())
        return;
    QString type = MimeTypeOf(extension);
    if (type.isEmpty()) {
        QString name = extension;
        for (QChar& c : name)
            if (!c.isLetterOrNumber() && c != u'-' && c != u'+')
                c = u'-';
        type = OwnTypePrefix() + name;
        FOwnTypes.insert(extension, type);
        FPackageChanged = true;
    }
    const QString desktopFile = FDesktopId + QStringLiteral(".desktop");
    FMimeApps.Prepend(TMimeAppsList::DefaultApplications, type, desktopFile);
    FMimeApps.Prepend(TMimeAppsList::AddedAssociations, type, desktopFile);
}

void TFileAssociations::Unassociate(const QString& extension)
{
    const QString type = MimeTypeOf(extension);
    if (type.isEmpty())
        return;
    const QString desktopFile = FDesktopId + QStringLiteral(".desktop");
    FMimeApps.Remove(TMimeAppsList::DefaultApplications, type, desktopFile);
    FMimeApps.Remove(TMimeAppsList::AddedAssociations, type, desktopFile);
    if (FOwnTypes.remove(extension))
        FPackageChanged = true;
}

bool TFileAssociations::WritePackage(QString* error) const
{
    if (FOwnTypes.isEmpty()) {
        if (QFile::exists(PackagePath()) && !QFile::remove(PackagePath())) {
            *error = QStringLiteral("%1: %2").arg(PackagePath(), QFile(PackagePath()).errorString());
            return false;
        }
        return true;
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(PackageNamespace);
    xml.writeStartElement(QStringLiteral("mime-info"));
    for (auto it = FOwnTypes.cbegin(); it != FOwnTypes.cend(); ++it) {
        xml.writeStartElement(QStringLiteral("mime-type"));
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

bool TFileAssociations::WriteDesktopEntry(const QStringList& types, QString* error) const
{
    const QString path = DesktopEntryPath();
    if (types.isEmpty()) {
        // Only the entry the associations wrote; an entry of the user's own stays.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains(OwnEntryKey.toUtf8()))
            return true;
        file.close();
        if (!QFile::remove(path)) {
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
        return true;
    }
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
    if (program.isEmpty() || !QFileInfo(folder).isDir())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {folder});
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1: %2").arg(tool, process.errorString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1: %2").arg(tool, QString::fromLocal8Bit(process.readAll()).trimmed());
    return {};
}

QStringList TFileAssociations::Commit()
{
    QStringList errors;
    QString error;
    const bool packageChanged = FPackageChanged;
    if (FPackageChanged && WritePackage(&error))
        FPackageChanged = false;
    else if (FPackageChanged)
        errors.append(std::exchange(error, {}));
    if (!WriteDesktopEntry(FMimeApps.TypesNaming(FDesktopId + QStringLiteral(".desktop")), &error))
        errors.append(std::exchange(error, {}));
    if (FMimeApps.Changed() && !FMimeApps.Save(&error))
        errors.append(std::exchange(error, {}));
    if (packageChanged)
        if (const QString failure = RunTool(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
            !failure.isEmpty())
            errors.append(failure);
    if (const QString failure =
            RunTool(QStringLiteral("update-desktop-database"), DataHome() + QStringLiteral("/applications"));
        !failure.isEmpty())
        errors.append(failure);
    return errors;
}
