/*
 * Keeps the association choices in the static Values, read from and written to "Associations.ini"
 * through TIniFile. Apply turns the page's choices into two extension lists for TFileAssociations:
 * those to take and those to give up. It commits them and then saves Values. Apply reads
 * Values.CustomExtensions before it replaces it, so LoadConfig must run first; otherwise custom
 * extensions dropped since the last time are not handed over as ones to give up.
 */
#include "config/AssociationsConfig.h"

#include "config/FileAssociations.h"
#include "config/GeneralConfig.h"
#include "config/IniFile.h"

#include <QCoreApplication>

TAssociationsConfig::TValues TAssociationsConfig::Values;

namespace {
const QString DefaultsSection = QStringLiteral("Defaults");
const QString CustomsSection = QStringLiteral("Customs");
const QString ExtensionsKey = QStringLiteral("Extensions");

// Splits on spaces only, then trims each piece and drops the empty ones, so "cpp  h\t" gives "cpp"
// and "h"; a tab between two extensions does not separate them.
QStringList Pieces(const QString& extensions)
{
    QStringList pieces;
    for (const QString& piece : extensions.split(u' ', Qt::SkipEmptyParts))
        if (!piece.trimmed().isEmpty())
            pieces.append(piece.trimmed());
    return pieces;
}
} // namespace

QString TAssociationsConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Associations.ini");
}

void TAssociationsConfig::LoadConfig()
{
    const TIniFile ini(GetConfigPath());
    // Only the key names of [Defaults] are taken as languages; the values written by SaveConfig
    // are not looked at.
    Values.Languages = ini.ReadSection(DefaultsSection);
    Values.CustomExtensions = ini.ReadString(CustomsSection, ExtensionsKey, QString());
}

bool TAssociationsConfig::SaveConfig()
{
    TIniFile ini(GetConfigPath());
    // The section is emptied first, so a language unchecked since the last save loses its key
    // instead of keeping its old one.
    ini.EraseSection(DefaultsSection);
    for (const QString& language : std::as_const(Values.Languages))
        ini.WriteBool(DefaultsSection, language, true);
    ini.WriteString(CustomsSection, ExtensionsKey, Values.CustomExtensions);
    return TGeneralConfig::UpdateIniFile(ini);
}

QString TAssociationsConfig::NormalizeCustomExtensions(const QString& text)
{
    // Removes every dot, not just leading ones: " .TXT .Md " becomes "txt md".
    return text.trimmed().remove(u'.').toLower();
}

TAssociationsConfig::TApplied TAssociationsConfig::Apply(const QList<TLanguage>& languages, const QStringList& checked,
                                                        const QString& customText, const QString& programId,
                                                        const QString& programPath)
{
    TFileAssociations associations(programId, programPath,
                                   QCoreApplication::translate("TAssociationsConfig", "Tovel Editor File"));
    // The whole wish first: a language later in the list that shares an
    // extension or a type must not undo what an earlier one asked for.
    QStringList wanted;
    QStringList others;
    Values.Languages.clear();
    // Every offered language lands in exactly one list: its extensions are wanted when it is
    // checked and given up otherwise.
    for (const auto& [language, extensions] : languages) {
        const bool associate = checked.contains(language);
        if (associate)
            Values.Languages.append(language);
        (associate ? wanted : others) += Pieces(extensions.toLower());
    }
    // The previous custom extensions are given up before the new ones are stored; one that is
    // still wanted then sits in both lists.
    others += Pieces(Values.CustomExtensions);
    const QString custom = NormalizeCustomExtensions(customText);
    wanted += Pieces(custom);
    Values.CustomExtensions = custom;

    TApplied applied;
    applied.Refused = associations.SetAssociations(wanted, others);
    applied.Errors = associations.Commit();
    // The save result is not passed on; the caller gets only the refusals and commit errors.
    SaveConfig();
    return applied;
}
