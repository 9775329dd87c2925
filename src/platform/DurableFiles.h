#pragma once

#include "platform/Descriptor.h"
#include "platform/FileSums.h"
#include "platform/OpenFolder.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** The system calls under support/AtomicFile.h, which is what the rest of the program uses. */
namespace corvan
{
/** Writes a file that does not exist yet. Unlike JUCE's stream it remembers every failure, a short write included.

    The file is locked for as long as the stream lives, so that a sweep of left-overs, by this program or another copy
    of it, passes it by (see isLeftOver()).
*/
class NewFileStream final : public juce::OutputStream
{
public:
    explicit NewFileStream (const juce::File&);

    /** The same, made in an open folder, which must outlive the stream. */
    NewFileStream (const OpenFolder&, const juce::String& name);

    const juce::Result& getStatus() const noexcept { return status; }

    /** Waits until all of it is on the disk. The file stays open, and locked, until the stream is deleted. */
    [[nodiscard]] juce::Result finish();

    /** Of all that was written, once `finish` has succeeded. */
    const FileSum& getSum() const noexcept { return sum; }

    /** True while the name still leads to the file this stream wrote, and not to one that took its place. */
    bool isStillAt (const juce::File&) const;

    /** The same for a name in an open folder. */
    bool isStillIn (const OpenFolder&, const juce::String& name) const;

    bool write (const void* data, std::size_t numBytes) override;
    void flush() override;
    bool setPosition (juce::int64) override;
    juce::int64 getPosition() override { return position; }

private:
    void begin();
    void writeThrough (const char* data, std::size_t numBytes);
    void check (bool succeeded);

    const juce::File file;

    /** A stream made in an open folder reads its own file back through its descriptor, never by the path. */
    const bool isInOpenFolder = false;
    Descriptor descriptor;
    juce::Result status = juce::Result::ok();
    std::vector<char> pending;
    juce::int64 position = 0;
    RunningSum runningSum;
    FileSum sum;
};

/** Renames in one step, in place of any file or empty folder of that name, and waits until the disk knows. */
[[nodiscard]] juce::Result renameOver (const juce::File& source, const juce::File& target);

/** The same within an open folder. */
[[nodiscard]] juce::Result renameOver (const OpenFolder&, const juce::String& source, const juce::String& target);

/** The same without the wait, for several renames in one folder: syncFolder() then waits for all of them at once. */
[[nodiscard]] juce::Result renameOverUnsynced (const juce::File& source, const juce::File& target);

/** Waits until the disk knows of every name that has come or gone in the folder. */
[[nodiscard]] juce::Result syncFolder (const juce::File& folder);

/** True for a plain file or folder that no stream or FolderLock holds, in this program or in another copy of it, so
    that nothing writes it any longer. False for anything else, links included.
*/
bool isLeftOver (const juce::File&);

/** Gives a file a second name. False where the file system cannot. */
bool linkFile (const juce::File& file, const juce::File& newName);

/** Gives two existing folders each other's names, in one step where the file system can. */
[[nodiscard]] juce::Result exchangeFolders (const juce::File& first, const juce::File& second);

/** The same in two renames, for a file system that cannot do it in one: the second folder is set aside under the
    first one's name with ".old" after it, and the first takes its place. A crash between the two would leave nothing
    under the second's name, so a note beside, under the first one's name with ".place" after it, says where the
    folder set aside belongs until the exchange is over; the sweeps put it back from there. When the first cannot take
    the second's place and the second cannot go back either, the note stays for them, and the failure says where the
    folder waits. `betweenSteps` is for tests that cut the exchange short.
*/
[[nodiscard]] juce::Result exchangeFoldersInSteps (const juce::File& first, const juce::File& second,
                                                   const std::function<void()>& betweenSteps = {});
} // namespace corvan
