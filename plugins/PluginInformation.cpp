/*
 * Reads a plug-in's information, from a file path or from bytes, into TPluginInformation through
 * one shared routine.
 */
#include "plugins/PluginInformation.h"

#include "config/IniFile.h"
#include "plugins/PluginTexts.h"

namespace {
void ReadValues(const TIniFile& ini, TPluginInformation& information)
{
    const QString section = QStringLiteral("Plugin");
    // Each value is trimmed and passed through ForDisplay, bounded to CaptionBound unless another
    // bound is given; a missing key reads as empty.
    const auto value = [&](const char* key, qsizetype bound = TPluginTexts::CaptionBound) {
        return TPluginTexts::ForDisplay(ini.ReadString(section, QString::fromLatin1(key), {}).trimmed(), bound);
    };
    information.Name = value("Name");
    information.Version = value("Version");
    information.Description = value("Description", TPluginTexts::DescriptionBound);
    information.AuthorName = value("AuthorName");
    information.AuthorEmail = value("AuthorEmail");
    information.AuthorURL = value("AuthorURL");
}
} // namespace

void TPluginInformation::ReadInformationFile(const QString& path)
{
    ReadValues(TIniFile(path, TIniFile::TEncoding::Unfixed), *this);
}

void TPluginInformation::ReadInformation(const QByteArray& bytes)
{
    // An ini with no path, filled from the bytes in the same unfixed encoding.
    TIniFile ini(QString(), TIniFile::TEncoding::Unfixed);
    ini.Load(bytes, TIniFile::TEncoding::Unfixed);
    ReadValues(ini, *this);
}

bool TPluginInformation::IsComplete() const
{
    // AuthorURL and the ID and directory fields are not checked.
    return !Name.isEmpty() && !Version.isEmpty() && !Description.isEmpty() && !AuthorName.isEmpty()
           && !AuthorEmail.isEmpty();
}
