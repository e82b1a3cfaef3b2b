// libFuzzer target for a plug-in's information file, read in whatever
// encoding its bytes suggest: any bytes must read without a crash, every
// value comes out trimmed, and a file is complete exactly when the five
// required values are there.
#include "plugins/PluginInformation.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TPluginInformation information;
    information.ReadInformation(bytes);
    const QString values[] = {information.Name,       information.Version,    information.Description,
                              information.AuthorName, information.AuthorEmail, information.AuthorURL};
    bool required = true;
    for (const QString& value : values) {
        if (value != value.trimmed())
            std::abort();
        if (&value != &values[5])
            required = required && !value.isEmpty();
    }
    if (information.IsComplete() != required)
        std::abort();
    return 0;
}
