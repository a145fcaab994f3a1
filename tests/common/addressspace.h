// Room for a decoder that must not take what a file's header claims: the
// process may grow by only so many bytes from here on.
#pragma once

#include <cstdint>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

inline void allowOnlyMoreAddressSpace(std::uint64_t bytes)
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * std::uint64_t(sysconf(_SC_PAGESIZE)) + bytes;
    const rlimit space{limit, limit};
    setrlimit(RLIMIT_AS, &space);
}
