/*
 * Copies shipped plug-in directories into the user's plug-ins directory. InstallShipped takes each
 * shipped directory that holds both the plug-in library and its information file and skips any
 * name already present in the target. It copies the rest with CopyTree and removes a copy that
 * failed part way.
 */
#include "plugins/PluginInstaller.h"

#include "plugins/TovelEditorPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool CopyTree(const QString& from, const QString& to)
{
    // Each entry is still tried after an earlier failure, because the copy call comes before `&&
    // copied`; the result is false if any copy failed, and hidden entries are copied too.
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    bool copied = true;
    for (const QFileInfo& entry : source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QDir::separator() + entry.fileName();
        if (entry.isDir())
            copied = CopyTree(entry.absoluteFilePath(), target) && copied;
        else
            copied = QFile::copy(entry.absoluteFilePath(), target) && copied;
    }
    return copied;
}
} // namespace

QString TPluginInstaller::ShippedPluginsDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Plugins");
}

QStringList TPluginInstaller::InstallShipped(const QString& shippedDir, const QString& pluginsDir)
{
    QStringList installed;
    const QDir shipped(shippedDir);
    // Sorted by name, so the returned list is in name order.
    for (const QFileInfo& entry : shipped.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir plugin(entry.absoluteFilePath());
        if (!plugin.exists(QStringLiteral(TOVEL_PLUGIN_LIBRARY_NAME))
            || !plugin.exists(QStringLiteral(TOVEL_PLUGIN_INFORMATION_NAME)))
            continue;
        const QString target = QDir(pluginsDir).filePath(entry.fileName());
        // An existing file or directory with that name is left as it is.
        if (QFileInfo::exists(target))
            continue;
        // Half a plug-in would be found invalid on every start; none is better.
        if (CopyTree(entry.absoluteFilePath(), target))
            installed.append(entry.fileName());
        else
            QDir(target).removeRecursively();
    }
    return installed;
}
