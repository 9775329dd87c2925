#include "support/CommitJournal.h"

#include "support/SafeNames.h"

#include <memory>
#include <mutex>

namespace corvan
{
namespace
{
constexpr auto journalName = ".journal";

/** Far more than the moves of the largest reel, which are about 30. */
constexpr juce::int64 longestJournalBytes = 1 << 16;

/** Any file's commit asks for it, on whichever thread writes that file. */
std::mutex probeLock;
std::shared_ptr<std::function<void (CommitStep)>> commitProbe;

struct Move
{
    juce::File staged, target;
};

juce::File journalIn (const juce::File& folder)
{
    return folder.getChildFile (journalName);
}

juce::String journalLineOf (const Move& move)
{
    return move.staged.getFileName() + "\t" + move.target.getFileName() + "\r\n";
}

/** Nothing for a journal that this program did not write: it may only move a staged file onto a file in sight. */
std::optional<std::vector<Move>> readJournal (const juce::File& folder)
{
    juce::FileInputStream in (journalIn (folder));

    if (in.failedToOpen() || in.getTotalLength() > longestJournalBytes)
        return std::nullopt;

    std::vector<Move> moves;

    for (const auto& line : juce::StringArray::fromLines (in.readEntireStreamAsString()))
    {
        if (line.isEmpty())
            continue;

        const auto staged = childNamed (folder, line.upToFirstOccurrenceOf ("\t", false, false));
        const auto target = childNamed (folder, line.fromFirstOccurrenceOf ("\t", false, false));

        if (! staged || ! target || ! isUnfinishedWrite (*staged) || target->getFileName().startsWithChar ('.')
            || target->isDirectory())
            return std::nullopt;

        moves.push_back ({ *staged, *target });
    }

    return moves;
}

/** A file that has gone was moved already, before a crash or by whoever else is finishing the same commit. */
juce::Result makeMoves (const juce::File& folder, const std::vector<Move>& moves)
{
    for (const auto& move : moves)
    {
        if (! move.staged.existsAsFile())
            continue;

        if (const auto moved = renameOverUnsynced (move.staged, move.target); moved.failed() && move.staged.exists())
            return juce::Result::fail (move.target.getFileName().quoted() + " could not be written. "
                                       + moved.getErrorMessage());

        reachCommitStep (CommitStep::moved);
    }

    // Until the disk knows of every move, the journal must stay to repeat them.
    syncFolder (folder);
    journalIn (folder).deleteFile();
    return juce::Result::ok();
}
} // namespace

juce::Result commitTogether (const std::vector<AtomicFile*>& files)
{
    if (files.empty())
        return juce::Result::ok();

    const auto folder = files.front()->target.getParentDirectory();

    // A new journal would take the place of one that lists moves still to be made.
    if (const auto earlier = finishInterruptedCommit (folder); earlier.failed())
        return earlier;

    std::vector<Move> moves;
    juce::String journal;

    for (auto* file : files)
    {
        jassert (file->target.getParentDirectory() == folder && ! file->target.getFileName().startsWithChar ('.'));

        if (const auto finished = file->finish(); finished.failed())
            return finished;

        reachCommitStep (CommitStep::finished);
        moves.push_back ({ file->temporary, file->target });
        journal << journalLineOf (moves.back());
    }

    if (const auto journalled = writeFile (journalIn (folder), journal.toRawUTF8(), journal.getNumBytesAsUTF8());
        journalled.failed())
        return journalled;

    for (auto* file : files)
        file->isJournalled = true;

    reachCommitStep (CommitStep::journalled);

    // Freeing the space of a long take takes a while, which is better spent after the moves than between them.
    std::vector<juce::File> formerFiles;

    for (const auto& move : moves)
        if (const auto former = unfinishedNameBeside (move.target); linkFile (move.target, former))
            formerFiles.push_back (former);

    const auto moved = makeMoves (folder, moves);

    for (const auto& former : formerFiles)
        former.deleteFile();

    return moved;
}

juce::Result finishInterruptedCommit (const juce::File& folder)
{
    if (! journalIn (folder).existsAsFile())
        return juce::Result::ok();

    if (const auto moves = readJournal (folder))
        return makeMoves (folder, *moves);

    journalIn (folder).deleteFile();
    return juce::Result::ok();
}

bool isCommitJournal (const juce::File& file)
{
    return file.getFileName() == journalName;
}

void setCommitProbe (std::function<void (CommitStep)> onStep)
{
    const std::scoped_lock locked (probeLock);
    commitProbe = onStep != nullptr ? std::make_shared<std::function<void (CommitStep)>> (std::move (onStep)) : nullptr;
}

void reachCommitStep (CommitStep step)
{
    const auto probe = []
    {
        const std::scoped_lock locked (probeLock);
        return commitProbe;
    }();

    if (probe != nullptr)
        (*probe) (step);
}
} // namespace corvan
