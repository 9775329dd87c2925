/*
 * Lowers only the soft file-size limit, which can be raised again, and ignores SIGXFSZ so that
 * oversized writes fail instead of ending the process.
 */
#include "harness/FullDisk.h"

#include <csignal>

namespace corvan::test
{
FullDisk::FullDisk (std::size_t bytesPerFile) : formerHandler (std::signal (SIGXFSZ, SIG_IGN))
{
    getrlimit (RLIMIT_FSIZE, &formerLimit);
    const rlimit limit { bytesPerFile, formerLimit.rlim_max };
    setrlimit (RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit (RLIMIT_FSIZE, &formerLimit);
    std::signal (SIGXFSZ, formerHandler);
}
} // namespace corvan::test
