#pragma once

#include "platform/FileSums.h"

namespace corvan
{
/** Looking at files that anybody may have put there: a link is never followed, and a FIFO or a device is never waited
    on or read.
*/
enum class FileKind
{
    missing,
    file,
    folder,

    /** A link, a FIFO, a device or a socket. */
    other
};

/** The name itself, as it stands in its folder. */
struct FileFacts
{
    FileKind kind = FileKind::missing;
    juce::int64 bytes = 0;

    /** Nanoseconds since 1970, to the file system's own grain, which may be several milliseconds coarse. */
    juce::int64 modifiedNs = 0;

    bool operator== (const FileFacts&) const = default;
};

FileFacts lookAt (const juce::File&);

/** Whether the name itself, never what a link leads to, belongs to the account that runs the program. */
bool isOwnedByThisAccount (const juce::File&);

/** Whether the path leads, through any links, to a plain file: for a file that the user chose, which may be a link
    that the user made. JUCE counts a FIFO or a device as a file too, yet opening a FIFO waits for a writer and a device may never
    end. Never blocks.
*/
bool isOrdinaryFile (const juce::File&);

/** The whole of a plain file of at most `maxBytes`, and nothing for anything else. */
std::optional<juce::MemoryBlock> readPlainFile (const juce::File&, juce::int64 maxBytes);

/** Whether a link in the place of the file is followed, as for a file that the user chose, or refused, as for a file
    that was found plain in a folder of the program's own: a link that took its place since would lead out of it.
*/
enum class Links
{
    follow,
    refuse
};

/** Opens what isOrdinaryFile() is true for, and checks that what was opened is still a plain file: a FIFO or a device
    that has taken its place meanwhile is never waited on or read. Null for anything else. Never blocks.
*/
std::unique_ptr<juce::InputStream> openOrdinaryFile (const juce::File&, Links = Links::follow);

/** The whole of such a file, of at most `maxBytes`. */
std::optional<juce::MemoryBlock> readOrdinaryFile (const juce::File&, juce::int64 maxBytes, Links = Links::follow);

/** Reads a plain file through, and nothing for anything else. */
std::optional<FileSum> sumOfPlainFile (const juce::File&);

/** The same, telling `onRead` of each part as it goes by: once that answers false, nothing more is read. */
std::optional<FileSum> sumOfPlainFile (const juce::File&, const std::function<bool (juce::int64 numBytes)>& onRead);

/** What tells a plain file apart from every other for as long as it is not changed, by whichever name it is reached. */
struct FileIdentity
{
    juce::uint64 device = 0, inode = 0;
    juce::int64 bytes = 0, modifiedNs = 0;

    auto operator<=> (const FileIdentity&) const = default;
};

/** Of the name itself, which is no link: nothing for anything but a plain file. */
std::optional<FileIdentity> identityOf (const juce::File&);
} // namespace corvan
