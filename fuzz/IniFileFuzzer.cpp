// libFuzzer target for the settings reader: any bytes must parse without a
// crash, and what the writer makes of them must read back the same.
#include "config/IniFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
void CheckRoundTrip(const TIniFile& original)
{
    TIniFile copy{QString()};
    copy.Load(original.Serialize());
    if (copy.ReadSections() != original.ReadSections())
        std::abort();
    for (const QString& section : original.ReadSections()) {
        if (copy.ReadSection(section) != original.ReadSection(section))
            std::abort();
        for (const QString& key : original.ReadSection(section))
            if (copy.ReadString(section, key, {}) != original.ReadString(section, key, {}))
                std::abort();
    }
}

// Erasing sections, in batches that compact the list, leaves the others
// whole, and a section written after that comes last.
void CheckErase(const TIniFile& original)
{
    TIniFile edited{QString()};
    edited.Load(original.Serialize());
    QStringList kept;
    const QStringList sections = original.ReadSections();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (i % 3 == 0)
            edited.EraseSection(sections[i]);
        else
            kept.append(sections[i]);
    }
    if (edited.ReadSections() != kept)
        std::abort();
    for (const QString& section : kept)
        if (edited.ReadSection(section) != original.ReadSection(section))
            std::abort();
    if (!sections.isEmpty()) {
        edited.WriteString(sections.first(), QStringLiteral("k"), QStringLiteral("v"));
        if (edited.ReadSections().last() != sections.first() ||
            edited.ReadString(sections.first(), QStringLiteral("K"), {}) != QStringLiteral("v"))
            std::abort();
    }
    CheckRoundTrip(edited);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (auto encoding : {TIniFile::TEncoding::Utf16, TIniFile::TEncoding::Unfixed}) {
        TIniFile ini{QString()};
        ini.Load(bytes, encoding);
        ini.ReadInteger(QStringLiteral("Behaviour"), QStringLiteral("LargerFilesConfirm"), 50);
        ini.ReadBool(QStringLiteral("Behaviour"), QStringLiteral("FirstRun"), true);
        CheckRoundTrip(ini);
        CheckErase(ini);
    }
    return 0;
}
