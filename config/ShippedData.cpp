/*
 * Copies the files built into the program under ":/shipped/<folder>" into a user directory,
 * walking all subfolders in one QDirIterator pass. A target that already exists, a source that
 * cannot be opened, or a folder that cannot be made is skipped, not treated as an error. INI
 * files, or every file when Utf16 is requested, are re-encoded from UTF-8 to UTF-16 with a byte
 * order mark. The return value counts only files fully written.
 */
#include "config/ShippedData.h"

#include "config/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString TShippedData::Path(const QString& folder)
{
    return QStringLiteral(":/shipped/") + folder;
}

int TShippedData::Install(const QString& folder, const QString& targetDir, TText text)
{
    const QString source = Path(folder);
    int written = 0;
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        // Drops the resource prefix and its slash to keep the relative path. For example,
        // ":/shipped/Syntax/Themes/Clear/a.ini" with folder "Syntax/Themes" becomes "Clear/a.ini"
        // under targetDir.
        const QString to = QDir(targetDir).filePath(from.mid(source.size() + 1));
        if (QFileInfo::exists(to))
            continue;
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to).path()))
            continue;
        QByteArray bytes = in.readAll();
        // The extension check ignores case, so ".INI" files are converted too, even when AsShipped
        // is requested.
        if (text == TText::Utf16 || to.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) {
            // Shipped as UTF-8 so the sources stay readable.
            const QString decoded = QString::fromUtf8(bytes);
            // The two mark bytes come first, then the string's 16-bit code units copied from
            // memory. The byte count is size() × 2 because size() counts code units, not
            // characters.
            bytes = QByteArray("\xFF\xFE", 2)
                    + QByteArray(reinterpret_cast<const char*>(decoded.utf16()), decoded.size() * 2);
        }
        // A new file: there is nothing of the user's to keep safe.
        QFile out(to);
        // NewOnly makes the open fail if the file appeared after the exists check, so a file is
        // not overwritten. A short write is not counted.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly) && out.write(bytes) == bytes.size())
            ++written;
    }
    return written;
}
