/*
 * Edits a mimeapps.list as raw UTF-8 lines, so a change rewrites or inserts only the line it
 * concerns, and comments, spacing and other sections survive. Each lookup rescans the lines.
 * FindKey finds a type's line and the place for a new one, Values, Prepend and Remove build on it,
 * and each edit sets FChanged. Save joins the lines with the final line break the file had and
 * writes them through QSaveFile. Section names and types compare exactly, case included.
 */
#include "config/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

const QString TMimeAppsList::DefaultApplications = QStringLiteral("Default Applications");
const QString TMimeAppsList::AddedAssociations = QStringLiteral("Added Associations");

TMimeAppsList::TMimeAppsList(const QString& path)
    : FPath(path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        FLines = QString::fromUtf8(file.readAll()).split(u'\n');
    // A file ending in a line break splits into a final empty string, which is noted and then
    // dropped, so "a\nb\n" gives ["a","b"] with the flag set. A missing or empty file counts as
    // ending with a line break.
    FEndsWithLineBreak = FLines.isEmpty() || FLines.last().isEmpty();
    if (!FLines.isEmpty() && FLines.last().isEmpty())
        FLines.removeLast();
}

qsizetype TMimeAppsList::ValueStart(const QString& line)
{
    // With no '=', indexOf gives -1 and the start is 0; for "t= a;" the start is 3.
    qsizetype start = line.indexOf(u'=') + 1;
    while (start < line.size() && line.at(start).isSpace())
        ++start;
    return start;
}

QStringList TMimeAppsList::Split(const QString& value)
{
    QStringList ids;
    for (const QString& id : value.split(u';', Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            ids.append(id.trimmed());
    return ids;
}

qsizetype TMimeAppsList::FindKey(const QString& section, const QString& type, qsizetype* sectionEnd) const
{
    *sectionEnd = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        const QString line = FLines.at(i).trimmed();
        if (line.startsWith(u'[')) {
            // Once inside the section, the next header ends the search, so only the first section
            // of that name is searched. sectionEnd stays just after its last non-blank line, so a
            // new key goes before any trailing blank lines.
            if (inSection)
                return -1;
            inSection = line == u'[' + section + u']';
            if (inSection)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (!line.isEmpty())
            *sectionEnd = i + 1;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == type)
            return i;
    }
    return -1;
}

QStringList TMimeAppsList::Values(const QString& section, const QString& type) const
{
    qsizetype end = -1;
    const qsizetype line = FindKey(section, type, &end);
    if (line < 0)
        return {};
    const QString& text = FLines.at(line);
    return Split(text.mid(text.indexOf(u'=') + 1));
}

void TMimeAppsList::Prepend(const QString& section, const QString& type, const QString& desktopId)
{
    QStringList ids = Values(section, type);
    if (!ids.isEmpty() && ids.first() == desktopId)
        return;
    const bool listed = ids.contains(desktopId);
    ids.removeAll(desktopId);
    ids.prepend(desktopId);
    const QString text = type + u'=' + ids.join(u';') + u';';
    qsizetype end = -1;
    if (const qsizetype line = FindKey(section, type, &end); line >= 0 && !listed) {
        // The rest of the line stays as it was, so taking the id out gives it back.
        FLines[line].insert(ValueStart(FLines.at(line)), desktopId + u';');
    } else if (line >= 0) {
        // The id was already listed further along, so the line is rewritten in the plain
        // "type=a;b;" form and loses its old spacing.
        FLines[line] = text;
    } else if (end >= 0) {
        FLines.insert(end, text);
    } else {
        if (!FLines.isEmpty() && !FLines.last().trimmed().isEmpty())
            FLines.append(QString());
        FLines.append(u'[' + section + u']');
        FLines.append(text);
    }
    FChanged = true;
}

void TMimeAppsList::Remove(const QString& section, const QString& type, const QString& desktopId)
{
    qsizetype end = -1;
    const qsizetype line = FindKey(section, type, &end);
    if (line < 0)
        return;
    QStringList ids = Values(section, type);
    if (!ids.removeAll(desktopId))
        return;
    QString& text = FLines[line];
    const qsizetype start = ValueStart(text);
    if (ids.isEmpty())
        FLines.removeAt(line);
    else if (text.mid(start).startsWith(desktopId + u';') && !Split(text.mid(start + desktopId.size() + 1)).contains(desktopId))
        text.remove(start, desktopId.size() + 1);
    else
        text = type + u'=' + ids.join(u';') + u';';
    FChanged = true;
    if (ids.isEmpty())
        DropEmptySection(section);
}

void TMimeAppsList::DropEmptySection(const QString& section)
{
    // The section a first association added goes with the last entry.
    qsizetype header = -1;
    // The last header with that name is taken, and any non-blank line before the next header keeps
    // the section.
    for (qsizetype i = 0; i < FLines.size(); ++i)
        if (FLines.at(i).trimmed() == u'[' + section + u']')
            header = i;
    if (header < 0)
        return;
    qsizetype end = header + 1;
    for (; end < FLines.size() && !FLines.at(end).trimmed().startsWith(u'['); ++end)
        if (!FLines.at(end).trimmed().isEmpty())
            return;
    qsizetype begin = header;
    // The blank line in front goes too only when the section runs to the end of the file, which is
    // the layout Prepend creates by appending. For ["x=y","","[S]"], the last two lines go.
    if (begin > 0 && FLines.at(begin - 1).trimmed().isEmpty() && end == FLines.size())
        --begin;
    FLines.remove(begin, end - begin);
}

QStringList TMimeAppsList::TypesNaming(const QString& desktopId) const
{
    QStringList types;
    for (const QString& raw : FLines) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        if (line.startsWith(u'[') || equals <= 0)
            continue;
        const QString type = line.left(equals).trimmed();
        if (Split(line.mid(equals + 1)).contains(desktopId) && !types.contains(type))
            types.append(type);
    }
    return types;
}

bool TMimeAppsList::Save(QString* error)
{
    QDir().mkpath(QFileInfo(FPath).path());
    QSaveFile file(FPath);
    const QByteArray bytes =
        FLines.isEmpty() ? QByteArray() : (FLines.join(u'\n') + (FEndsWithLineBreak ? QStringLiteral("\n") : QString())).toUtf8();
    // QSaveFile replaces the target only at commit, after every byte was written, so a failure
    // leaves the old file. error must point somewhere, and FChanged clears only on success.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(FPath, file.errorString());
        return false;
    }
    FChanged = false;
    return true;
}
