/*
 * Reads and sets file times through system calls, converting between their seconds and nanoseconds
 * and JUCE's milliseconds.
 */
#include "platform/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace corvan
{
namespace
{
constexpr juce::int64 msPerSecond = 1000, nsPerMs = 1'000'000;

juce::Time timeFrom (juce::int64 seconds, juce::int64 nanoseconds)
{
    // Drops what is below a millisecond: 5 s and 1'999'999 ns give 5001 ms.
    return juce::Time (seconds * msPerSecond + nanoseconds / nsPerMs);
}
} // namespace

juce::Time modificationTimeOf (const juce::File& file)
{
    struct stat status;

    if (stat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return {};

    return timeFrom (status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

juce::Time creationTimeOf (const juce::File& file)
{
    struct statx status;

    // The call can succeed without a creation time, so the mask is checked too.
    if (statx (AT_FDCWD, file.getFullPathName().toRawUTF8(), 0, STATX_BTIME, &status) != 0
        || (status.stx_mask & STATX_BTIME) == 0)
        return modificationTimeOf (file);

    return timeFrom (status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
}

bool setModificationTime (const juce::File& file, juce::Time time)
{
    const auto ms = time.toMilliseconds();
    // UTIME_OMIT leaves the access time as it was; 5001 ms becomes 5 s and 1'000'000 ns.
    const timespec accessAndModification[] = { { 0, UTIME_OMIT }, { ms / msPerSecond, ms % msPerSecond * nsPerMs } };
    return utimensat (AT_FDCWD, file.getFullPathName().toRawUTF8(), accessAndModification, 0) == 0;
}
} // namespace corvan
