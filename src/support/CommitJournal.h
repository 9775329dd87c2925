#pragma once

#include "support/AtomicFile.h"
#include "support/CommitLimits.h"
#include "support/Progress.h"

#include <set>

/** Files of one folder that take their places together.

    Each file is finished first, so that all of it is on the disk. Then a journal beside them lists the moves, with the
    size and CRC-32 of each file, and stays there until every move has been made. After a crash at any moment the folder
    therefore holds all of the old files, or a journal that finishInterruptedCommit() completes into all of the new ones.

    Both hold the folder's FolderLock while they look at the journal and move files.
*/
namespace corvan
{
/** The targets' names must not begin with a dot. The limits are those of the folder's own files, for a journal that an
    earlier commit left there.
*/
[[nodiscard]] juce::Result commitTogether (const std::vector<AtomicFile*>&, const CommitLimits&);

/** What one completion has read, over all the journals of all the folders that it completes. Whoever planted a journal
    may name a file as large as a disk, the same file in many journals and folders, or by many names through hard links.
    So no file is read twice, and the whole of what is read stays within what the largest of the journals' commits
    could have written: each of those writes each target once, within its limit.

    One thread at a time; it may be handed on to another once the first is done with it.
*/
class CommitCompletion
{
public:
    /** The callback is told the fraction read, and the completion stops and fails once it answers false. */
    explicit CommitCompletion (ProgressCallback = nullptr);
    ~CommitCompletion();

    /** For whoever goes on with it after the one that reported has gone. */
    void reportTo (ProgressCallback);

    /** Why it stopped, if it did: then nothing more is read, moved or removed. */
    juce::String getStopReason() const;

    class Reads;
    Reads& reads() { return *state; }

private:
    std::unique_ptr<Reads> state;

    JUCE_DECLARE_NON_COPYABLE (CommitCompletion)
};

/** Makes the moves that the journals in the folder still list. Any thread, at any moment, as often as need be.

    A journal is obeyed only when this program wrote it and every file it names is exactly what its commit wrote, or has
    taken its place already; a file larger than the limits allow, or not of the kind they allow, is not that. Every
    journal of the folder is decided on before the first move. One whose moves never began is removed,
    since the old set is whole; a file that only has a journal's name is left as it is and changes nothing. Fails,
    moving and deleting nothing, only when some of a journal's files have taken their places and the others cannot:
    the folder then holds files of two saves.
*/
[[nodiscard]] juce::Result finishInterruptedCommit (const juce::File& folder, const CommitLimits&);

/** The same, as part of a completion of several folders, which fails too once that has stopped. */
[[nodiscard]] juce::Result finishInterruptedCommit (const juce::File& folder, const CommitLimits&, CommitCompletion&);

/** Reads and decides on the journals in the folder as a completion does, and moves or removes nothing: a completion
    of several folders decides on all of them first, so that one that must stop does so before its first move. Fails
    as finishInterruptedCommit() would.
*/
[[nodiscard]] juce::Result checkInterruptedCommit (const juce::File& folder, const CommitLimits&, CommitCompletion&);

/** True for what has the name of a commit's journal, which a copy of the folder must not take along. */
bool isCommitJournal (const juce::File&);

/** Whether a plain file with a journal's name and first line is left after finishInterruptedCommit(): one of this
    program's that is damaged beyond trust, or could not be removed, beside which a sweep deletes nothing. Any other
    file with such a name is somebody else's, and stops nothing: so is one that does not have the name of the id in
    it, or that moves two files onto one target, which this program never writes.
*/
bool holdsDamagedJournal (const juce::File& folder);

/** The first names of the lines of the last release's journal, ".journal", if the folder holds one: that release named
    its staged files as this one does, and they may be all that is left of a save of its that was cut short. Whether
    the file is that journal or anybody's note cannot be told, so it is never obeyed; the sweeps only spare those names.
*/
std::set<juce::String> namesInLastReleasesJournal (const juce::File& folder);

/** Forgets the moves that this program's journals in the folder still list, for a copy that is being deleted: its
    staged files are then swept like any left-over, and never take their places.
*/
void discardInterruptedCommits (const juce::File& folder);

/** For tests that kill a commit part-way, and benchmarks that time it. Set it while nothing is being committed. */
enum class CommitStep
{
    finished,
    journalled,
    moved,

    /** A file that took its place by itself, as AtomicFile::commit() does it, outside any journal. */
    committedAlone
};

void setCommitProbe (std::function<void (CommitStep)>);

/** Tells the probe, if there is one. */
void reachCommitStep (CommitStep);
} // namespace corvan
