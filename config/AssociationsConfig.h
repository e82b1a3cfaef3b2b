#pragma once

#include "config/FileAssociations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// "Associations.ini": the languages whose files open with the program
// ([Defaults], one key per language name) and the further extensions
// ([Customs] "Extensions", lower case, without dots, separated by blanks).
class TAssociationsConfig
{
public:
    TAssociationsConfig() = delete;

    struct TValues
    {
        QStringList Languages;
        QString CustomExtensions;
    };
    static TValues Values;

    // A language offered for associations with its extensions, separated by blanks.
    using TLanguage = std::pair<QString, QString>;

    static QString GetConfigPath();
    static void LoadConfig();
    // False when the file could not be written (already reported).
    static bool SaveConfig();

    // Trimmed, without dots, lower case; inner blanks stay.
    static QString NormalizeCustomExtensions(const QString& text);

    struct TApplied
    {
        // The extensions whose types cover more than was asked for.
        QList<TFileAssociations::TRefusal> Refused;
        // What could not be written, for the user.
        QStringList Errors;
    };

    // The "Update" of the associations page: associates the extensions of
    // the checked languages and of `customText`, takes the program off those
    // of the other languages and of the custom extensions dropped since the
    // last time, stores the choice and tells the desktop.
    // `programId` names the desktop entry (without ".desktop"), which starts `programPath`.
    static TApplied Apply(const QList<TLanguage>& languages, const QStringList& checked, const QString& customText,
                             const QString& programId, const QString& programPath);
};
