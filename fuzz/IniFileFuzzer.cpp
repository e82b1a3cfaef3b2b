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
    }
    return 0;
}
