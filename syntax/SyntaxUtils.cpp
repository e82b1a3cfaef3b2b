/*
 * Lookups over the syntax module's highlighters by friendly name, language name, file extension or
 * user mapping, plus builders for the open-dialog filter string and the file-association lists.
 * Every lookup scans the module's list in catalogue order and returns the first match or nullptr,
 * so that order decides between languages that share a name or pattern.
 */
#include "syntax/SyntaxUtils.h"

#include "base/PathUtils.h"
#include "syntax/Highlighter.h"
#include "syntax/SyntaxModule.h"

void TSyntaxUtils::GetAvailableHighlightersFriendlyNames(const TSyntaxModule& module, QStringList& names)
{
    names.clear();
    for (const THighlighter* highlighter : module.Highlighters())
        names.append(highlighter->FriendlyName());
}

THighlighter* TSyntaxUtils::GetHighlighterByFriendlyName(const TSyntaxModule& module, const QString& friendlyName)
{
    for (THighlighter* highlighter : module.Highlighters())
        if (highlighter->FriendlyName() == friendlyName)
            return highlighter;
    return nullptr;
}

THighlighter* TSyntaxUtils::GetHighlighterByName(const TSyntaxModule& module, const QString& languageName)
{
    for (THighlighter* highlighter : module.Highlighters())
        if (highlighter->LanguageName() == languageName)
            return highlighter;
    return nullptr;
}

QString TSyntaxUtils::GetHighlighterNameFromFriendlyName(const TSyntaxModule& module, const QString& friendlyName)
{
    const THighlighter* highlighter = GetHighlighterByFriendlyName(module, friendlyName);
    return highlighter ? highlighter->LanguageName() : QString();
}

void TSyntaxUtils::GetHighlighterAttributesByFriendlyName(const TSyntaxModule& module, const QString& friendlyName,
                                                          QStringList& attributes)
{
    attributes.clear();
    if (const THighlighter* highlighter = GetHighlighterByFriendlyName(module, friendlyName))
        attributes = highlighter->AttributeNames();
}

THighlighter* TSyntaxUtils::GetHighlighterByExtension(const TSyntaxModule& module, const QString& extension)
{
    // An empty extension would be contained in every filter and match the first highlighter, so it
    // is rejected here.
    if (extension.isEmpty())
        return nullptr;
    const QString lower = extension.toLower();
    // This is a case-insensitive substring test against the whole filter, description included, so
    // the first highlighter in catalogue order whose filter contains the text wins.
    for (THighlighter* highlighter : module.Highlighters())
        if (highlighter->DefaultFilter().toLower().contains(lower))
            return highlighter;
    return nullptr;
}

THighlighter* TSyntaxUtils::GetHighlighterByFilePath(const TSyntaxModule& module, const QString& filePath)
{
    return GetHighlighterByExtension(module, ExtractFileExt(filePath));
}

THighlighter* TSyntaxUtils::GetHighlighterForLocalFile(const TSyntaxModule& module, const QString& filePath,
                                                       const TUserExtensionLookup& userExtensions)
{
    // Built-in filters are tried first. Only then is the user's mapping from extension to friendly
    // name asked, and a name it returns that no highlighter has gives nullptr.
    if (THighlighter* highlighter = GetHighlighterByFilePath(module, filePath))
        return highlighter;
    const QString extension = ExtractFileExt(filePath);
    if (extension.isEmpty() || !userExtensions)
        return nullptr;
    return GetHighlighterByFriendlyName(module, userExtensions(extension));
}

QString TSyntaxUtils::GetHighlighterFilters(const TSyntaxModule& module)
{
    QString filters;
    for (const THighlighter* highlighter : module.Highlighters()) {
        const QString filter = highlighter->DefaultFilter();
        filters += filter;
        // Joins the filters with '|' without doubling it. For example, "A (*.a)|*.a" and "B
        // (*.b)|*.b|" give "A (*.a)|*.a|B (*.b)|*.b|".
        if (!filter.endsWith('|'))
            filters += '|';
    }
    return filters;
}

void TSyntaxUtils::GetAvailableHighlightersNamesForAssociations(const TSyntaxModule& module, QStringList& names)
{
    names.clear();
    for (const THighlighter* highlighter : module.Highlighters()) {
        // Batch files keep the system's own association.
        if (highlighter->ComponentName().toLower() == QLatin1String("bat"))
            continue;
        const QString filter = highlighter->DefaultFilter();
        // The name is the text before " (". With no " (", indexOf gives -1 and left(-1) keeps the
        // whole filter. Empty or repeated names are skipped.
        const QString name = filter.left(filter.indexOf(QLatin1String(" ("))).trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
}

QString TSyntaxUtils::GetExtensionsFromAssociationLanguage(const TSyntaxModule& module, const QString& description)
{
    // Filled on the first call and kept for the program's lifetime, so later calls reuse it
    // whatever module they pass.
    static QStringList filters;
    if (filters.isEmpty())
        for (const THighlighter* highlighter : module.Highlighters())
            filters.append(highlighter->DefaultFilter());

    for (const QString& filter : filters) {
        if (!filter.contains(description))
            continue;
        // For example, "Pascal (*.pas;*.pp)|*.pas;*.pp" gives "*.pas;*.pp", then "*.pas*.pp" after
        // removing ';', then " pas pp", and finally "pas pp" once trimmed. With no '|', the whole
        // filter is used.
        QString patterns = filter.mid(filter.indexOf('|') + 1);
        patterns.remove(';');
        patterns.replace(QLatin1String("*."), QLatin1String(" "));
        return patterns.trimmed();
    }
    return QString();
}

QString TSyntaxUtils::ExtractFileExt(const QString& filePath)
{
    return TPathUtils::ExtractFileExt(filePath);
}
