#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, file permissions hold for the calling thread even when the
// tests run as root: the capabilities that bypass them leave the thread's
// effective set, and come back afterwards.
class TPermissionChecks
{
public:
    TPermissionChecks()
    {
        if (syscall(SYS_capget, &FHeader, FSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        FActive = syscall(SYS_capset, &FHeader, reduced) == 0;
    }
    ~TPermissionChecks()
    {
        if (FActive)
            syscall(SYS_capset, &FHeader, FSaved);
    }
    TPermissionChecks(const TPermissionChecks&) = delete;
    TPermissionChecks& operator=(const TPermissionChecks&) = delete;

private:
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FSaved[2]{};
    bool FActive = false;
};
