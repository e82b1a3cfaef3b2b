/*
 * Reads and writes the auto-correct options of "AutoCorrect.ini" through a settings table into the
 * static Values. It also manages the per-language word-list files in the user's "Correct" folder,
 * each with an on/off key in the ini's "Languages" section. LoadConfig makes the folders before
 * reading. Both load and save replace a sound path that names no file with the shipped sound in
 * the "Sound" folder. Every ini change is committed through TGeneralConfig::UpdateIniFile.
 */
#include "config/AutoCorrectConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"
#include "config/IniSetting.h"
#include "config/ShippedData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
using TValues = TAutoCorrectConfig::TValues;

const QString OptionsSection = QStringLiteral("Options");
const QString LanguagesSection = QStringLiteral("Languages");
const QString SoundPathKey = QStringLiteral("SoundPath");
const QString DefaultSound = QStringLiteral("AutoCorrect.wav");

// Read as a table; the sound path is written on its own condition.
const TIniSetting<TValues> Settings[] = {
    {"Options", "Enabled", &TValues::Enabled},
    {"Options", "PlaySound", &TValues::PlaySound},
    {"Options", "SoundPath", &TValues::SoundPath},
};
// SoundPath is left out here so SaveConfig can write it only when it names an existing file.
const TIniSetting<TValues> WrittenSettings[] = {
    {"Options", "Enabled", &TValues::Enabled},
    {"Options", "PlaySound", &TValues::PlaySound},
};

QString ShippedSound()
{
    return TAutoCorrectConfig::GetAutoCorrectSoundDirPath() + DefaultSound;
}
} // namespace

QString TAutoCorrectConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("AutoCorrect.ini");
}

QString TAutoCorrectConfig::GetAutoCorrectDirPath()
{
    return TGeneralConfig::GetUserConfigDir() + QStringLiteral("Correct/");
}

QString TAutoCorrectConfig::GetAutoCorrectSoundDirPath()
{
    return TGeneralConfig::GetUserConfigDir() + QStringLiteral("Sound/");
}

void TAutoCorrectConfig::LoadConfig()
{
    QDir().mkpath(GetAutoCorrectDirPath());
    QDir().mkpath(GetAutoCorrectSoundDirPath());
    Values = ReadIniSettings<TValues>(TIniFile(GetConfigPath()), Settings);
    // The fallback applies only when the shipped file exists; otherwise the path is kept as read,
    // and a relative one such as the default "AutoCorrect.wav" is checked against the working
    // directory.
    if (!QFileInfo(Values.SoundPath).isFile() && QFileInfo(ShippedSound()).isFile())
        Values.SoundPath = ShippedSound();
}

bool TAutoCorrectConfig::SaveConfig()
{
    TIniFile ini(GetConfigPath());
    WriteIniSettings<TValues>(ini, WrittenSettings, Values);
    if (QFileInfo(Values.SoundPath).isFile())
        ini.WriteString(OptionsSection, SoundPathKey, Values.SoundPath);
    else
        Values.SoundPath = QFileInfo(ShippedSound()).isFile() ? ShippedSound() : QString();
    return TGeneralConfig::UpdateIniFile(ini);
}

QStringList TAutoCorrectConfig::GetAvailableLanguages()
{
    QStringList names;
    // Only files, sorted by name. completeBaseName drops only the last suffix, so "en.txt" lists
    // as "en" and "pt.br.txt" as "pt.br".
    for (const QFileInfo& file : QDir(GetAutoCorrectDirPath()).entryInfoList(QDir::Files, QDir::Name))
        names.append(file.completeBaseName());
    return names;
}

QString TAutoCorrectConfig::GetLanguageWordsFilePath(const QString& name)
{
    return GetAutoCorrectDirPath() + name + QStringLiteral(".txt");
}

QString TAutoCorrectConfig::ReadLanguageWords(const QString& name)
{
    QFile file(GetLanguageWordsFilePath(name));
    // A missing or unreadable file gives the same empty string as an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

TSaveResult TAutoCorrectConfig::SaveLanguageWords(const QString& name, const QString& words)
{
    // Made here too, so saving works even before LoadConfig has run.
    QDir().mkpath(GetAutoCorrectDirPath());
    return TSafeFile::Write(GetLanguageWordsFilePath(name), {words.toUtf8()});
}

bool TAutoCorrectConfig::DeleteLanguage(const QString& name, QString* reason)
{
    QFile file(GetLanguageWordsFilePath(name));
    // A file that is already missing counts as deleted; only a failed removal stops here, leaving
    // the ini untouched.
    if (file.exists() && !file.remove()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    TIniFile ini(GetConfigPath());
    if (ini.ValueExists(LanguagesSection, name)) {
        ini.DeleteKey(LanguagesSection, name);
        // The ini result is ignored: the return value reports only the file.
        TGeneralConfig::UpdateIniFile(ini);
    }
    return true;
}

bool TAutoCorrectConfig::IsLanguageEnabled(const QString& name)
{
    // A list with no key in "Languages" reads as off.
    return TIniFile(GetConfigPath()).ReadBool(LanguagesSection, name, false);
}

bool TAutoCorrectConfig::EnableLanguage(const QString& name, bool enabled)
{
    TIniFile ini(GetConfigPath());
    ini.WriteBool(LanguagesSection, name, enabled);
    return TGeneralConfig::UpdateIniFile(ini);
}

bool TAutoCorrectConfig::ResetLanguages()
{
    TIniFile ini(GetConfigPath());
    // Drops every list's key, so all lists read as off afterwards.
    ini.EraseSection(LanguagesSection);
    return TGeneralConfig::UpdateIniFile(ini);
}

void TAutoCorrectConfig::InstallShippedLists()
{
    TShippedData::Install(QStringLiteral("Correct"), GetAutoCorrectDirPath());
    TShippedData::Install(QStringLiteral("Sound"), GetAutoCorrectSoundDirPath());
}
