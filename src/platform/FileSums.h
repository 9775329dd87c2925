#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace corvan
{
/** What a commit's journal records of a file, to know it again as exactly the file that was written. */
struct FileSum
{
    juce::int64 bytes = 0;
    juce::uint32 crc32 = 0;

    bool operator== (const FileSum&) const = default;
};

FileSum sumOfBytes (const void* data, std::size_t numBytes);

/** Sums a file's bytes as they are written, so that nobody has to read them again.

    Writers go back only to the start of a file, where a header is given its sizes at the end. So the first bytes wait
    here until the end, and the rest are summed as they go by.
*/
class RunningSum
{
public:
    RunningSum();

    void add (juce::int64 position, const void* data, std::size_t numBytes);

    /** Nothing for a writer that went back beyond the first bytes, or left a gap after them: only the file knows. */
    std::optional<FileSum> get() const;

private:
    std::vector<char> head;
    juce::uint32 restCrc;
    juce::int64 restEnd;
    bool isLost = false;
};
} // namespace corvan
