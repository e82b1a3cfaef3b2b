/*
 * Keeps the help address templates of Helps.ini in the user configuration folder, one key per
 * friendly language name in the Languages section. Each call builds its own TIniFile from disk, so
 * nothing is cached and a value written by one call is what the next call reads. Each write hands
 * the whole file to TGeneralConfig::UpdateIniFile and returns its result unchanged.
 */
#include "config/LangHelpConfig.h"

#include "config/GeneralConfig.h"
#include "config/IniFile.h"

#include <QUrl>

namespace {
const QString Section = QStringLiteral("Languages");
const QString PlainText = QStringLiteral("Plain Text");
} // namespace

QString TLangHelpConfig::GetConfigPath()
{
    return TGeneralConfig::GetUserConfigIniDir() + QStringLiteral("Helps.ini");
}

QString TLangHelpConfig::GetLangUrls(const QString& langName)
{
    // A missing file opens empty, so an absent file and an absent key both give an empty string.
    return TIniFile(GetConfigPath()).ReadString(Section, langName, QString());
}

bool TLangHelpConfig::UpdateLangUrls(const QString& langName, const QString& urls)
{
    // The file is read whole first, so the other languages' keys are written back unchanged along
    // with the one being set.
    TIniFile ini(GetConfigPath());
    ini.WriteString(Section, langName, urls);
    return TGeneralConfig::UpdateIniFile(ini);
}

QStringList TLangHelpConfig::DefaultLanguages()
{
    return {QStringLiteral("WML"), QStringLiteral("Smarty templates"), PlainText, QStringLiteral("PHP"),
            QStringLiteral("Object Pascal"), QStringLiteral("68HC11 Assembler"), QStringLiteral("ADSP21xx"),
            QStringLiteral("AWK"), QStringLiteral("Baan 4GL"), QStringLiteral("Borland Forms"), QStringLiteral("C#"),
            QStringLiteral("C/C++"), QStringLiteral("Cache Object Script"), QStringLiteral("CA-Clipper"),
            QStringLiteral("Cascading Style Sheet"), QStringLiteral("COAS Product Manager Report"),
            QStringLiteral("COBOL"), QStringLiteral("CORBA IDL"),
            QStringLiteral("DOT Graph Drawing Description language"), QStringLiteral("Eiffel"),
            QStringLiteral("Fortran"), QStringLiteral("Foxpro"), QStringLiteral("Galaxy"), QStringLiteral("Gembase"),
            QStringLiteral("GW-TEL"), QStringLiteral("Haskell"), QStringLiteral("HP48"), QStringLiteral("HTML"),
            QStringLiteral("INI"), QStringLiteral("Inno Setup Script"), QStringLiteral("Java"),
            QStringLiteral("JavaScript"), QStringLiteral("KiXtart"), QStringLiteral("LEGO LDraw"),
            QStringLiteral("Modelica"), QStringLiteral("Modula 3"), QStringLiteral("MS VBScript"),
            QStringLiteral("MS-DOS Batch"), QStringLiteral("Perl"), QStringLiteral("Progress"),
            QStringLiteral("Resource"), QStringLiteral("Python"), QStringLiteral("Ruby"),
            QStringLiteral("Semanta Data Dictionary"), QStringLiteral("SQL"), QStringLiteral("Standard ML"),
            QStringLiteral("Structured Text"), QStringLiteral("SynGen Msg"), QStringLiteral("Tcl/Tk"),
            QStringLiteral("TeX"), QStringLiteral("UNIX Shell Script"), QStringLiteral("Unreal"),
            QStringLiteral("Visual Basic"), QStringLiteral("Vrml97"), QStringLiteral("x86 Assembly"),
            QStringLiteral("XML")};
}

QString TLangHelpConfig::DefaultUrl(const QString& langName)
{
    // Worked example: "C/C++" percent-encodes to "C%2FC%2B%2B" and "Object Pascal" to
    // "Object%20Pascal", and each is appended after "%20", so the query reads "[Query]
    // <language>".
    const QString base = QStringLiteral("https://duckduckgo.com/?q=[Query]");
    // This is an exact, case-sensitive match, so only this spelling gets the bare query.
    if (langName == PlainText)
        return base;
    // "C#" and "C/C++" hold characters that end or split a query.
    return base + QStringLiteral("%20") + QString::fromLatin1(QUrl::toPercentEncoding(langName));
}

bool TLangHelpConfig::SetDefaultUrls()
{
    TIniFile ini(GetConfigPath());
    // Overwrites these languages' values even where the user changed them, keeps every other key,
    // and saves once after all the writes.
    for (const QString& langName : DefaultLanguages())
        ini.WriteString(Section, langName, DefaultUrl(langName));
    return TGeneralConfig::UpdateIniFile(ini);
}
