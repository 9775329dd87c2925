#pragma once

#include "platform/DurableFiles.h"
#include "platform/FolderLock.h"
#include "platform/PlainFiles.h"
#include "support/CommitLimits.h"

#include <functional>
#include <optional>
#include <vector>

namespace corvan
{
/** While it lives, sweeps leave the file or folder alone: this run is still writing it. */
class WriteInProgress
{
public:
    explicit WriteInProgress (const juce::File&);
    ~WriteInProgress();

private:
    const juce::File file;

    JUCE_DECLARE_NON_COPYABLE (WriteInProgress)
};

/** A file's next contents, written beside it under a hidden name. The target stays as it was until `commit` succeeds,
    whatever happens to the disk or the process. Missing parent folders are created.
*/
class AtomicFile
{
public:
    /** For contents that cannot be made again, name a `draft` beside the target that does not exist yet. They are
        written there instead, and stay there if they are never committed.
    */
    explicit AtomicFile (const juce::File& target, const juce::File& draft = {});
    ~AtomicFile();

    /** Its writes need no checking: `commit` reports the first that failed. */
    juce::OutputStream& getStream() noexcept { return stream; }

    /** The same stream, for a writer that insists on owning one. Delete that writer before committing. */
    std::unique_ptr<juce::OutputStream> lendStream();

    /** Lets a long job give up early. */
    [[nodiscard]] juce::Result getStatus() const;

    /** The first half of `commit`: all of it is on the disk, and the target is still untouched. */
    [[nodiscard]] juce::Result finish();

    [[nodiscard]] juce::Result commit();

private:
    friend juce::Result commitTogether (const std::vector<AtomicFile*>&, const CommitLimits&);

    const juce::File target;
    const juce::Result folderMade;
    const juce::File temporary;
    const WriteInProgress inProgress { temporary };
    NewFileStream stream;
    std::optional<juce::Result> finished;

    /** Once a journal names it, it belongs to the commit, even one that fails. */
    bool isJournalled = false;
};

[[nodiscard]] juce::Result writeFile (const juce::File& target, const void* data, std::size_t numBytes);
[[nodiscard]] juce::Result writeFile (const juce::File& target, const juce::MemoryBlock&);

/** `write` returns false to give up, which leaves the target alone. */
[[nodiscard]] juce::Result writeFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write);

[[nodiscard]] juce::Result copyFile (const juce::File& source, const juce::File& target, Links = Links::follow);

/** A folder's next contents, put together beside it under a hidden name and deleted unless they are committed. */
class AtomicFolder
{
public:
    explicit AtomicFolder (const juce::File& target);
    ~AtomicFolder();

    /** Where to write. */
    const juce::File& getFolder() const noexcept { return temporary; }

    /** Takes the target's place; whatever the target held is deleted. */
    [[nodiscard]] juce::Result commit();

    /** Fails rather than replace anything but an empty folder. */
    [[nodiscard]] juce::Result commitAsNew();

private:
    [[nodiscard]] juce::Result tookItsPlace (const juce::Result&);

    const juce::File target, temporary;
    const WriteInProgress inProgress { temporary };

    /** Keeps the sweeps of other copies of the program away, as the lock of an AtomicFile's stream does. */
    std::optional<FolderLock> writing;

    JUCE_DECLARE_NON_COPYABLE (AtomicFolder)
};

/** A new folder that appears whole or not at all. `fill` is given the place to write to. */
[[nodiscard]] juce::Result createFolder (const juce::File& target,
                                         const std::function<juce::Result (const juce::File&)>& fill);

/** True for the hidden files and folders of the two classes above, which a crash can leave behind. */
bool isUnfinishedWrite (const juce::File&);

/** True only for the names that this program gives them, which no other program would choose. */
bool hasUnfinishedName (const juce::File&);

/** A new name of that kind beside the file. */
juce::File unfinishedNameBeside (const juce::File&);

/** An exchange of folders in steps that a crash cut short between them leaves nothing under the target's name, and
    its former folder under a hidden one: that is put back. The sweeps begin with it, and so does whoever lists a
    folder that is never swept. Any thread.
*/
void putBackSetAsideFolders (const juce::File& folder);

/** Sweeps those out of a folder, but for those that this run or another copy of the program is writing. A commit that a
    crash cut short is finished first, within the limits of the folder's files; if that fails, nothing is swept.
*/
void deleteUnfinishedWrites (const juce::File& folder, const CommitLimits& = nothingCommittedHere);

class CommitCompletion;

/** The same, as part of a completion that has read the folder's files already. */
void deleteUnfinishedWrites (const juce::File& folder, const CommitLimits&, CommitCompletion&);
} // namespace corvan
