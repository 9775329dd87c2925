#include "support/AtomicFile.h"

#include "platform/PlainFiles.h"
#include "support/CommitJournal.h"
#include "support/SafeNames.h"

#include <mutex>
#include <set>

namespace corvan
{
namespace
{
constexpr auto unfinishedPrefix = ".unfinished-";

/** What exchangeFoldersInSteps() puts after the name of the folder it puts in place: on the folder that it sets
    aside, and on the note of where that belongs.
*/
constexpr auto asideSuffix = ".old", placeSuffix = ".place";

/** Far longer than any name. */
constexpr juce::int64 longestPlaceNoteBytes = 4096;

struct WritesInProgress
{
    std::mutex lock;
    std::multiset<juce::String> paths;

    static WritesInProgress& get()
    {
        static WritesInProgress writes;
        return writes;
    }

    bool contains (const juce::File& file)
    {
        const std::scoped_lock locked (lock);
        return paths.contains (file.getFullPathName());
    }
};

/** A folder that cannot be made says why, where the file in it would only say that there is no such folder. */
juce::Result makeFolderOf (const juce::File& target)
{
    if (target == juce::File())
        return juce::Result::ok();

    const auto made = target.getParentDirectory().createDirectory();
    return made.wasOk() ? made : juce::Result::fail (made.getErrorMessage() + ".");
}

juce::File temporaryBeside (const juce::File& target, const juce::File& draft = {})
{
    if (target == juce::File())
        return {};

    return draft != juce::File() ? draft : unfinishedNameBeside (target);
}

juce::Result notWritten (const juce::File& target, const juce::String& reason = {})
{
    return juce::Result::fail ((target.getFileName().quoted() + " could not be written. " + reason).trimEnd());
}

juce::Result naming (const juce::File& target, const juce::Result& result)
{
    return result.wasOk() ? result : notWritten (target, result.getErrorMessage());
}

class LentStream final : public juce::OutputStream
{
public:
    explicit LentStream (juce::OutputStream& owned) : stream (owned) {}

    bool write (const void* data, std::size_t numBytes) override { return stream.write (data, numBytes); }
    void flush() override { stream.flush(); }
    bool setPosition (juce::int64 position) override { return stream.setPosition (position); }
    juce::int64 getPosition() override { return stream.getPosition(); }

private:
    juce::OutputStream& stream;
};
} // namespace

WriteInProgress::WriteInProgress (const juce::File& fileToKeep) : file (fileToKeep)
{
    auto& writes = WritesInProgress::get();
    const std::scoped_lock locked (writes.lock);
    writes.paths.insert (file.getFullPathName());
}

WriteInProgress::~WriteInProgress()
{
    auto& writes = WritesInProgress::get();
    const std::scoped_lock locked (writes.lock);
    writes.paths.erase (writes.paths.find (file.getFullPathName()));
}

AtomicFile::AtomicFile (const juce::File& file, const juce::File& draft)
    : target (file),
      folderMade (makeFolderOf (file)),
      temporary (temporaryBeside (file, draft)),
      stream (temporary)
{
}

AtomicFile::~AtomicFile()
{
    if (isUnfinishedWrite (temporary) && ! isJournalled && stream.isStillAt (temporary))
        temporary.deleteFile();
}

std::unique_ptr<juce::OutputStream> AtomicFile::lendStream()
{
    return std::make_unique<LentStream> (stream);
}

juce::Result AtomicFile::getStatus() const
{
    return naming (target, folderMade.failed() ? folderMade : stream.getStatus());
}

juce::Result AtomicFile::finish()
{
    if (! finished)
    {
        const auto written = stream.finish();
        finished = folderMade.failed() ? getStatus() : naming (target, written);
    }

    return *finished;
}

juce::Result AtomicFile::commit()
{
    if (const auto written = finish(); written.failed())
        return written;

    if (const auto renamed = renameOver (temporary, target); renamed.failed())
        return notWritten (target, renamed.getErrorMessage());

    reachCommitStep (CommitStep::committedAlone);
    return juce::Result::ok();
}

juce::Result writeFile (const juce::File& target, const void* data, std::size_t numBytes)
{
    return writeFile (target, [&] (juce::OutputStream& out) { return out.write (data, numBytes); });
}

juce::Result writeFile (const juce::File& target, const juce::MemoryBlock& block)
{
    return writeFile (target, block.getData(), block.getSize());
}

juce::Result writeFile (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    AtomicFile file (target);

    if (file.getStatus().wasOk() && write (file.getStream()))
        return file.commit();

    return file.getStatus().failed() ? file.getStatus() : notWritten (target);
}

juce::Result copyFile (const juce::File& source, const juce::File& target, Links links)
{
    const auto in = openOrdinaryFile (source, links);

    if (in == nullptr)
        return juce::Result::fail (source.getFileName().quoted() + " could not be read.");

    const auto size = in->getTotalLength();
    return writeFile (target, [&] (juce::OutputStream& out) { return out.writeFromInputStream (*in, size) == size; });
}

AtomicFolder::AtomicFolder (const juce::File& folder) : target (folder), temporary (temporaryBeside (folder))
{
    temporary.createDirectory();
    writing.emplace (temporary);
}

AtomicFolder::~AtomicFolder()
{
    temporary.deleteRecursively();
}

juce::Result AtomicFolder::commit()
{
    return target.isDirectory() ? tookItsPlace (exchangeFolders (temporary, target)) : commitAsNew();
}

juce::Result AtomicFolder::commitAsNew()
{
    return tookItsPlace (renameOver (temporary, target));
}

/** The lock has come along under the target's name, where it would keep this thread's next FolderLock waiting. */
juce::Result AtomicFolder::tookItsPlace (const juce::Result& renamed)
{
    if (renamed.wasOk())
        writing.reset();

    return naming (target, renamed);
}

juce::Result createFolder (const juce::File& target, const std::function<juce::Result (const juce::File&)>& fill)
{
    AtomicFolder aside (target);

    if (! aside.getFolder().isDirectory())
        return notWritten (target);

    const auto filled = fill (aside.getFolder());
    return filled.wasOk() ? aside.commitAsNew() : filled;
}

juce::File unfinishedNameBeside (const juce::File& file)
{
    return file.getSiblingFile (unfinishedPrefix + juce::Uuid().toString());
}

bool isUnfinishedWrite (const juce::File& file)
{
    return file.getFileName().startsWith (unfinishedPrefix);
}

bool hasUnfinishedName (const juce::File& file)
{
    constexpr int uuidDigits = 32;
    const auto rest = file.getFileName().fromFirstOccurrenceOf (unfinishedPrefix, false, false);

    // An exchange of folders in steps leaves the same name with one of these after it.
    auto digits = rest;

    for (const juce::String suffix : { asideSuffix, placeSuffix })
        if (rest.endsWith (suffix))
            digits = rest.dropLastCharacters (suffix.length());

    return isUnfinishedWrite (file) && digits.length() == uuidDigits && digits.containsOnly ("0123456789abcdef");
}

/** While an exchange in steps goes on, it holds the note of where the folder that it has set aside belongs. */
bool isSetAsideByAnExchangeUnderWay (const juce::File& child)
{
    const auto note = child.getSiblingFile (child.getFileNameWithoutExtension() + placeSuffix);
    return child.getFileName().endsWith (asideSuffix) && note.exists() && ! isLeftOver (note);
}

void putBackSetAsideFolders (const juce::File& folder)
{
    // Against an exchange that is still going on, in this program or another copy of it.
    const FolderLock sweeping (folder);

    for (const auto& note : folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + placeSuffix))
    {
        if (! hasUnfinishedName (note) || ! isLeftOver (note))
            continue;

        const auto aside = note.getSiblingFile (note.getFileNameWithoutExtension() + asideSuffix);
        const auto name = readPlainFile (note, longestPlaceNoteBytes);
        const auto target = name ? childNamed (folder, name->toString()) : std::nullopt;

        if (target && ! isUnfinishedWrite (*target) && lookAt (*target).kind == FileKind::missing
            && lookAt (aside).kind == FileKind::folder && isLeftOver (aside))
            std::ignore = renameOver (aside, *target);
    }
}

void deleteUnfinishedWrites (const juce::File& folder, const CommitLimits& limits)
{
    CommitCompletion completion;
    deleteUnfinishedWrites (folder, limits, completion);
}

void deleteUnfinishedWrites (const juce::File& folder, const CommitLimits& limits, CommitCompletion& completion)
{
    // Against another copy of the program that commits or sweeps here at the same time.
    const FolderLock sweeping (folder);

    // What a journal lists is all that is left of the files it moves, and one that cannot be trusted may be damaged.
    if (finishInterruptedCommit (folder, limits, completion).failed() || holdsDamagedJournal (folder))
        return;

    putBackSetAsideFolders (folder);
    const auto kept = namesInLastReleasesJournal (folder);

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        if (hasUnfinishedName (child) && ! kept.contains (child.getFileName())
            && ! WritesInProgress::get().contains (child) && isLeftOver (child)
            && ! isSetAsideByAnExchangeUnderWay (child))
            child.deleteRecursively();
}
} // namespace corvan
