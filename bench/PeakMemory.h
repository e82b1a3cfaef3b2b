#pragma once

// Peak resident memory over one operation, read from /proc.

#include <cstdio>
#include <fstream>
#include <string>

inline long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == field) {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Peak memory above the resident set at the start, over one operation.
class TPeakMemory
{
public:
    TPeakMemory()
    {
        // "5" resets the process's peak resident set (VmHWM).
        if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", refs);
            std::fclose(refs);
        }
        FStartKb = StatusKb("VmRSS:");
    }
    double ExtraMb() const { return double(StatusKb("VmHWM:") - FStartKb) / 1024.0; }

private:
    long FStartKb;
};
