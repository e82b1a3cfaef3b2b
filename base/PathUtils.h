#pragma once

#include <QString>

// Pieces of paths as the program's settings and lookups use them.
class TPathUtils
{
public:
    TPathUtils() = delete;

    // The extension with its dot ("a/b.tar.gz" → ".gz"); empty when the
    // file name has none. Both separators count, as in stored Windows paths.
    static QString ExtractFileExt(const QString& filePath)
    {
        const qsizetype slash = std::max(filePath.lastIndexOf(u'/'), filePath.lastIndexOf(u'\\'));
        const qsizetype dot = filePath.lastIndexOf(u'.');
        return dot > slash ? filePath.mid(dot) : QString();
    }
};
