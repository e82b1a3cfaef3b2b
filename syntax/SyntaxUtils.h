#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class THighlighter;
class TSyntaxModule;

// The user's own extension table: the friendly language name stored for an
// extension (given with its dot), or empty. The document manager plugs the
// configuration's lookup in here.
using TUserExtensionLookup = std::function<QString(const QString& extension)>;

// Lookups over the catalogue. Each scans the highlighters in catalogue order
// and takes the first hit. Names compare exactly; extensions ignore case.
class TSyntaxUtils
{
public:
    static void GetAvailableHighlightersFriendlyNames(const TSyntaxModule& module, QStringList& names);
    static THighlighter* GetHighlighterByFriendlyName(const TSyntaxModule& module, const QString& friendlyName);
    static THighlighter* GetHighlighterByName(const TSyntaxModule& module, const QString& languageName);
    static QString GetHighlighterNameFromFriendlyName(const TSyntaxModule& module, const QString& friendlyName);
    static void GetHighlighterAttributesByFriendlyName(const TSyntaxModule& module, const QString& friendlyName,
                                                       QStringList& attributes);
    // The first highlighter whose default filter contains the extension (dot
    // included) as a substring, so ".s" finds "*.sh" and ".a" finds "*.ace".
    static THighlighter* GetHighlighterByExtension(const TSyntaxModule& module, const QString& extension);
    static THighlighter* GetHighlighterByFilePath(const TSyntaxModule& module, const QString& filePath);
    // For a local file: by its path, else by the user's table. Files without
    // an extension never consult the table.
    static THighlighter* GetHighlighterForLocalFile(const TSyntaxModule& module, const QString& filePath,
                                                    const TUserExtensionLookup& userExtensions);
    static QString GetHighlighterFilters(const TSyntaxModule& module);
    static void GetAvailableHighlightersNamesForAssociations(const TSyntaxModule& module, QStringList& names);
    // The extensions of the first filter containing `description`, separated
    // by spaces ("pas pp dpr dpk inc"). The filters are read once per process.
    static QString GetExtensionsFromAssociationLanguage(const TSyntaxModule& module, const QString& description);

    // Text from the last dot of the file name on, dot included; empty without one.
    static QString ExtractFileExt(const QString& filePath);
};
