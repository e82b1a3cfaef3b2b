/*
 * Compiles each wildcard mask into a regular expression once, so Matches only runs the patterns. A
 * mask for every name sets a flag instead, and that flag answers before any pattern is tried.
 */
#include "search/FileMasks.h"

TFileMasks::TFileMasks(const QStringList& masks)
{
    FAll = masks.isEmpty();
    for (const QString& mask : masks) {
        // The masks come from a system where "*.*" names every file, with or
        // without an extension.
        if (mask == QLatin1String("*") || mask == QLatin1String("*.*")) {
            FAll = true;
            continue;
        }
        // The converted pattern is anchored to the whole name, so "*.h" does not match "a.hpp".
        QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                   QRegularExpression::DontCaptureOption
#ifdef Q_OS_WIN
                                       | QRegularExpression::CaseInsensitiveOption
#endif
        );
        pattern.optimize();
        FPatterns.append(pattern);
    }
}

bool TFileMasks::Matches(const QString& fileName) const
{
    if (FAll)
        return true;
    // One matching mask is enough.
    for (const QRegularExpression& pattern : FPatterns)
        if (pattern.match(fileName).hasMatch())
            return true;
    return false;
}
