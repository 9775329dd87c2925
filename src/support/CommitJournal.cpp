#include "support/CommitJournal.h"

#include "platform/PlainFiles.h"
#include "support/SafeNames.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace corvan
{
class CommitCompletion::Reads
{
public:
    bool hasStopped() const { return stopReason.isNotEmpty(); }

    /** Asked before so many more bytes are read, which may be more than all that has been allowed when they are the
        whole of what one file may be.
    */
    bool mayRead (juce::int64 numBytes, juce::int64 allowedAlone)
    {
        if (hasStopped())
            return false;

        if (readBytes + numBytes <= std::max (allowedBytes, allowedAlone))
            return true;

        stopReason = "Its journals name more files than a save could have written.";
        return false;
    }

    /** False once the completion has been cancelled. */
    bool noteRead (juce::int64 numBytes)
    {
        readBytes += numBytes;
        // Nothing can be told of how far it has come before the first journal's limits are known.
        const auto fraction = allowedBytes > 0 ? (double) readBytes / (double) std::max (allowedBytes, readBytes) : 0.0;

        if (report == nullptr || report (fraction))
            return true;

        stopReason = cancelledText;
        return false;
    }

    static constexpr auto cancelledText = "The check of its files was cancelled.";

    ProgressCallback report;
    juce::String stopReason;
    juce::int64 readBytes = 0, allowedBytes = 0;
    std::map<FileIdentity, std::optional<FileSum>> sums;
    std::map<FileIdentity, std::shared_ptr<const juce::MemoryBlock>> contents;

    /** Whether a file is of the kind that a commit writes in the place of a target, by the target's path. */
    std::map<std::pair<FileIdentity, juce::String>, bool> kinds;
};

CommitCompletion::CommitCompletion (ProgressCallback report) : state (std::make_unique<Reads>())
{
    reportTo (std::move (report));
}

CommitCompletion::~CommitCompletion() = default;

void CommitCompletion::reportTo (ProgressCallback report)
{
    state->report = std::move (report);
}

juce::String CommitCompletion::getStopReason() const
{
    return state->stopReason;
}

namespace
{
/** Names and a first line that no other program would use, so that no file of somebody else's is ever taken for one.
    Each commit's journal has a name of its own, so a file that merely has such a name can never stop a save. The last
    release's journal was ".journal", which is left alone: anybody may have a file of that name.
*/
constexpr auto journalPrefix = ".corvan-commit";
constexpr auto lastReleasesJournal = ".journal";
constexpr auto firstLine = "QVZ Corvan commit journal, format 1";

/** Far more than the moves of the largest reel, which are about 30. */
constexpr juce::int64 longestJournalBytes = 1 << 16;

constexpr auto mixedText = "Some of its files have taken their places, and others are missing or damaged.";

/** Any file's commit asks for it, on whichever thread writes that file. */
std::mutex probeLock;
std::shared_ptr<std::function<void (CommitStep)>> commitProbe;

struct Move
{
    juce::File staged, target;
    FileSum sum;
};

struct Journal
{
    juce::String id;
    std::vector<Move> moves;
};

bool isHex (const juce::String& text, int length)
{
    return text.length() == length && text.containsOnly ("0123456789abcdef");
}

juce::File journalNamed (const juce::File& folder, const juce::String& id)
{
    return folder.getChildFile (journalPrefix + juce::String ("-") + id);
}

/** Whatever has the name of one. A commit completes any earlier journal before it writes its own, so at most one of
    them is this program's.
*/
std::vector<juce::File> journalsIn (const juce::File& folder)
{
    std::vector<juce::File> journals;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        if (isCommitJournal (child))
            journals.push_back (child);

    return journals;
}

juce::String textOf (const Journal& journal)
{
    juce::String text;
    text << firstLine << "\r\n" << journal.id << "\r\n";

    for (const auto& move : journal.moves)
        text << move.staged.getFileName() << "\t" << move.target.getFileName() << "\t" << move.sum.bytes << "\t"
             << juce::String::toHexString ((juce::int64) move.sum.crc32).paddedLeft ('0', 8) << "\r\n";

    return text;
}

std::optional<Move> moveFrom (const juce::File& folder, const juce::String& line)
{
    juce::StringArray fields;
    fields.addTokens (line, "\t", {});

    if (fields.size() != 4 || ! fields[2].containsOnly ("0123456789") || fields[2].isEmpty() || fields[2].length() > 15
        || ! isHex (fields[3], 8))
        return std::nullopt;

    const auto staged = childNamed (folder, fields[0]);
    const auto target = childNamed (folder, fields[1]);

    if (! staged || ! target || ! hasUnfinishedName (*staged) || target->getFileName().startsWithChar ('.'))
        return std::nullopt;

    return Move { *staged, *target, { fields[2].getLargeIntValue(), (juce::uint32) fields[3].getHexValue64() } };
}

/** A file of this program's that cannot be obeyed is damaged; one that it cannot have written is somebody else's. */
struct JournalFile
{
    std::optional<Journal> journal;
    bool isDamaged = false;
};

/** Only a file that this program wrote is obeyed: it may only move staged files onto files in sight, each onto one of
    its own.
*/
JournalFile readJournalFile (const juce::File& file)
{
    const auto contents = readPlainFile (file, longestJournalBytes);

    if (! contents)
        return {};

    const auto folder = file.getParentDirectory();
    const auto lines = juce::StringArray::fromLines (contents->toString());

    // Each commit names its journal after its id.
    if (lines.size() < 2 || lines[0] != firstLine || ! isHex (lines[1], 32) || journalNamed (folder, lines[1]) != file)
        return {};

    Journal journal { lines[1], {} };
    std::set<juce::String> targets;

    for (int index = 2; index < lines.size(); ++index)
    {
        if (lines[index].isEmpty() && index == lines.size() - 1)
            break;

        const auto move = moveFrom (folder, lines[index]);

        if (! move)
            return { std::nullopt, true };

        if (! targets.insert (move->target.getFileName()).second)
            return {};

        journal.moves.push_back (*move);
    }

    return { std::move (journal) };
}

std::optional<Journal> readJournal (const juce::File& file)
{
    return readJournalFile (file).journal;
}

juce::Result notWritten (const juce::File& target, const juce::String& reason)
{
    return juce::Result::fail (target.getFileName().quoted() + " could not be written. " + reason);
}

enum class Readiness
{
    /** Every file is exactly what its commit wrote, or has taken its place already. */
    complete,

    /** Its moves never began, so the old set is whole; it has been left by a save whose files were lost since. */
    stale,

    /** Some files have taken their places and the rest cannot: the folder holds files of two saves. */
    mixed
};

/** A limit may depend on what the journal puts in the place of another target, and so is worked out for each journal
    anew. What is read belongs to the whole completion.
*/
class Reading
{
public:
    Reading (const CommitLimits& limits, CommitCompletion::Reads& completed) : commitLimits (limits), reads (completed)
    {
    }

    void beginJournal() { limits.clear(); }

    juce::int64 largestFor (const Journal& journal, const juce::String& targetName)
    {
        if (const auto known = limits.find (targetName); known != limits.end())
            return known->second;

        const auto largest = asking (journal, targetName,
                                     [&] (const JournalledContents& journalled)
                                     {
                                         return commitLimits.largestFiles != nullptr
                                                    ? commitLimits.largestFiles (targetName, journalled)
                                                    : juce::int64 { -1 };
                                     });
        return limits[targetName] = largest;
    }

    /** True for a file that is exactly the one that the move's commit wrote, and of the kind that it writes there. */
    bool holds (const Journal& journal, const juce::File& file, const FileFacts& facts, const Move& move)
    {
        if (facts.kind != FileKind::file || facts.bytes != move.sum.bytes)
            return false;

        const auto identity = identityOf (file);

        if (! identity || identity->bytes != move.sum.bytes)
            return false;

        // Before it is read through: a file of the right size and sum may still be nothing that a save would write.
        if (! isOfItsKind (journal, file, *identity, move))
            return false;

        if (const auto known = reads.sums.find (*identity); known != reads.sums.end())
            return known->second == move.sum;

        if (! reads.mayRead (move.sum.bytes, 0))
            return false;

        const auto sum = sumOfPlainFile (file, [this] (juce::int64 numBytes) { return reads.noteRead (numBytes); });

        // A file that was not read through is not known.
        if (reads.hasStopped())
            return false;

        return (reads.sums[*identity] = sum) == move.sum;
    }

    /** The new contents of a target, whether they are still staged or have taken its place. */
    std::shared_ptr<const juce::MemoryBlock> contentsOf (const Journal& journal, const juce::String& targetName)
    {
        const auto move =
            std::ranges::find (journal.moves, targetName, [] (const Move& each) { return each.target.getFileName(); });

        if (move == journal.moves.end())
            return nullptr;

        const auto largest = largestFor (journal, targetName);
        const auto file = lookAt (move->staged).kind == FileKind::missing ? move->target : move->staged;
        const auto identity = identityOf (file);

        if (move->sum.bytes > largest || ! identity || identity->bytes != move->sum.bytes)
            return nullptr;

        const auto known = reads.sums.find (*identity);

        if (known != reads.sums.end() && known->second != move->sum)
            return nullptr;

        if (const auto kept = reads.contents.find (*identity); kept != reads.contents.end())
            return kept->second;

        // The contents that a limit asks for are what the journal's own limits allow, and are counted in what it may
        // read from then on.
        if (! reads.mayRead (move->sum.bytes, largest))
            return nullptr;

        const auto read = readPlainFile (file, move->sum.bytes);

        if (! reads.noteRead (read ? (juce::int64) read->getSize() : 0))
            return nullptr;

        const auto sum = read ? std::optional (sumOfBytes (read->getData(), read->getSize())) : std::nullopt;
        reads.sums[*identity] = sum;

        if (sum != move->sum)
            return nullptr;

        return reads.contents[*identity] = std::make_shared<const juce::MemoryBlock> (std::move (*read));
    }

    void allow (juce::int64 bytes) { reads.allowedBytes = std::max (reads.allowedBytes, bytes); }

private:
    /** Known once for the whole completion, so that the load that follows a check on a worker opens no header again. */
    bool isOfItsKind (const Journal& journal, const juce::File& file, const FileIdentity& identity, const Move& move)
    {
        if (commitLimits.isOfItsKind == nullptr)
            return true;

        const auto key = std::pair (identity, move.target.getFullPathName());

        if (const auto known = reads.kinds.find (key); known != reads.kinds.end())
            return known->second;

        return reads.kinds[key] =
                   asking (journal, move.target.getFileName(),
                           [&] (const JournalledContents& journalled)
                           { return commitLimits.isOfItsKind (move.target.getFileName(), file, journalled); });
    }

    /** A question about a target that may ask for the contents of the others. One that asks for the contents of its own
        target, or of one whose question asks for it, is told nothing.
    */
    template <typename Question>
    std::invoke_result_t<Question, const JournalledContents&>
    asking (const Journal& journal, const juce::String& targetName, Question&& question)
    {
        const auto isAsked = [&] (const juce::String& other)
        { return other != targetName && ! askedFor.contains (other) ? contentsOf (journal, other) : nullptr; };

        const auto isNew = askedFor.insert (targetName).second;
        const auto answer = question (JournalledContents (isAsked));

        if (isNew)
            askedFor.erase (targetName);

        return answer;
    }

    const CommitLimits& commitLimits;
    CommitCompletion::Reads& reads;
    std::map<juce::String, juce::int64> limits;
    std::set<juce::String> askedFor;
};

/** Before anything moves. Sizes are looked at first, and files are read only while the set may still be whole, in the
    journal's order, up to the first that is not what its commit wrote; then only to learn whether any has moved.
*/
Readiness readinessOf (const Journal& journal, Reading& reading)
{
    struct Facts
    {
        FileFacts staged, target;
        bool fits;
    };

    std::vector<Facts> facts;
    auto isWhole = true;

    for (const auto& move : journal.moves)
    {
        const auto& each =
            facts.emplace_back (lookAt (move.staged), lookAt (move.target),
                                move.sum.bytes <= reading.largestFor (journal, move.target.getFileName()));
        const auto maybeStaged = each.staged.kind == FileKind::file && each.staged.bytes == move.sum.bytes;
        const auto maybeInPlace = each.staged.kind == FileKind::missing && each.target.bytes == move.sum.bytes;
        isWhole = isWhole && each.fits && (maybeStaged || maybeInPlace) && each.target.kind != FileKind::folder;
    }

    // No more than its commit could have written, each of its files within the limit of its target.
    juce::int64 writtenBytes = 0;

    for (std::size_t index = 0; index < facts.size(); ++index)
        if (facts[index].fits)
            writtenBytes += journal.moves[index].sum.bytes;

    reading.allow (writtenBytes);

    const auto isInPlace = [&] (std::size_t index)
    {
        const auto& [staged, target, fits] = facts[index];
        return fits && staged.kind == FileKind::missing
               && reading.holds (journal, journal.moves[index].target, target, journal.moves[index]);
    };

    const auto isStaged = [&] (std::size_t index)
    {
        return facts[index].fits
               && reading.holds (journal, journal.moves[index].staged, facts[index].staged, journal.moves[index]);
    };

    for (std::size_t index = 0; isWhole && index < facts.size(); ++index)
        isWhole = isStaged (index) || isInPlace (index);

    if (isWhole)
        return Readiness::complete;

    for (std::size_t index = 0; index < facts.size(); ++index)
        if (isInPlace (index))
            return Readiness::mixed;

    return Readiness::stale;
}

/** What the next completion will make of a commit whose moves stopped part-way, for whoever saved. */
juce::String fateOf (const Journal& journal, const CommitLimits& limits)
{
    CommitCompletion completion;
    Reading reading (limits, completion.reads());
    const auto readiness = readinessOf (journal, reading);

    if (readiness == Readiness::complete)
        return "The rest of this save is kept, and takes its place when the reel is next opened.";

    if (readiness == Readiness::stale)
        return "None of this save took its place, so the copy stays as it was last saved.";

    const auto blocked = std::ranges::find_if (journal.moves, [] (const Move& move)
                                               { return lookAt (move.target).kind == FileKind::folder; });
    const juce::String cannot ("Some of this save's files have taken their places and the rest cannot, so this copy of "
                               "the reel cannot be opened or saved again");

    if (blocked == journal.moves.end())
        return cannot + ".";

    return cannot + " until the folder " + blocked->target.getFileName().quoted() + " is moved out of "
           + blocked->target.getParentDirectory().getFileName().quoted() + ".";
}

/** Only whoever completed this journal may remove it: the one there now may already be that of the next save. */
void removeJournal (const juce::File& folder, const juce::String& id)
{
    const auto file = journalNamed (folder, id);

    if (const auto journal = readJournal (file); journal && journal->id == id)
        file.deleteFile();
}

/** A staged file that has gone in a completion was moved already, before a crash: checkForCompletion() saw to that. */
juce::Result makeMoves (const juce::File& folder, const Journal& journal, bool isCompletion)
{
    for (const auto& move : journal.moves)
    {
        if (isCompletion && lookAt (move.staged).kind == FileKind::missing)
            continue;

        if (const auto moved = renameOverUnsynced (move.staged, move.target); moved.failed())
            return notWritten (move.target, moved.getErrorMessage());

        reachCommitStep (CommitStep::moved);
    }

    // Until the disk knows of every move, the journal must stay to repeat them.
    if (const auto synced = syncFolder (folder); synced.failed())
        return juce::Result::fail ("The folder could not be written. " + synced.getErrorMessage());

    removeJournal (folder, journal.id);
    return juce::Result::ok();
}
} // namespace

juce::Result commitTogether (const std::vector<AtomicFile*>& files, const CommitLimits& limits)
{
    if (files.empty())
        return juce::Result::ok();

    const auto folder = files.front()->target.getParentDirectory();
    Journal journal { juce::Uuid().toString(), {} };

    for (auto* file : files)
    {
        jassert (file->target.getParentDirectory() == folder && ! file->target.getFileName().startsWithChar ('.'));

        if (const auto finished = file->finish(); finished.failed())
            return finished;

        reachCommitStep (CommitStep::finished);
        journal.moves.push_back ({ file->temporary, file->target, file->stream.getSum() });
    }

    // Completers, sweeps and the commits of other copies of the program wait for this one, and it for them.
    std::optional<FolderLock> committing (folder);

    // A new journal would take the place of one that lists moves still to be made.
    if (const auto earlier = finishInterruptedCommit (folder, limits); earlier.failed())
        return juce::Result::fail ("A save that was cut short cannot be completed. " + earlier.getErrorMessage());

    const auto text = textOf (journal);

    if (const auto journalled =
            writeFile (journalNamed (folder, journal.id), text.toRawUTF8(), text.getNumBytesAsUTF8());
        journalled.failed())
        return journalled;

    for (auto* file : files)
        file->isJournalled = true;

    reachCommitStep (CommitStep::journalled);

    // Somebody else may have removed or replaced a staged file since it was finished. The old set then stays.
    for (auto* file : files)
    {
        if (! file->stream.isStillAt (file->temporary))
        {
            removeJournal (folder, journal.id);

            for (auto* each : files)
                each->isJournalled = false;

            return notWritten (file->target, "Its new contents were removed before they could take its place.");
        }
    }

    // Freeing the space of a long take takes a while, which is better spent after the moves than between them, and
    // with nobody waiting for the folder.
    std::vector<juce::File> formerFiles;

    for (const auto& move : journal.moves)
        if (const auto former = unfinishedNameBeside (move.target); linkFile (move.target, former))
            formerFiles.push_back (former);

    const auto moved = makeMoves (folder, journal, false);
    const auto fate = moved.failed() ? fateOf (journal, limits) : juce::String();
    committing.reset();

    for (const auto& former : formerFiles)
        former.deleteFile();

    if (moved.failed())
        return juce::Result::fail (moved.getErrorMessage() + " " + fate);

    return moved;
}

juce::Result finishInterruptedCommit (const juce::File& folder, const CommitLimits& limits)
{
    CommitCompletion completion;
    return finishInterruptedCommit (folder, limits, completion);
}

namespace
{
enum class Decision
{
    only,
    followed
};

/** Every journal in the folder is decided on before any is followed. What is read stays known to the completion, so
    that following them reads nothing again.
*/
juce::Result decideOnJournals (const juce::File& folder, const CommitLimits& limits, CommitCompletion& completion,
                               Decision decision)
{
    const FolderLock completing (folder);
    auto& reads = completion.reads();
    Reading reading (limits, reads);
    std::vector<std::pair<Journal, Readiness>> decided;

    for (const auto& file : journalsIn (folder))
    {
        if (reads.hasStopped())
            break;

        // Somebody else's file, or one damaged beyond trust: it tells nothing of this folder, and stays as it is.
        if (auto journal = readJournal (file))
        {
            reading.beginJournal();
            const auto readiness = readinessOf (*journal, reading);
            decided.emplace_back (std::move (*journal), readiness);
        }
    }

    // What was not read through tells nothing.
    if (reads.hasStopped())
        return juce::Result::fail (reads.stopReason);

    if (std::ranges::any_of (decided, [] (const auto& each) { return each.second == Readiness::mixed; }))
        return juce::Result::fail (mixedText);

    if (decision == Decision::only)
        return juce::Result::ok();

    for (const auto& [journal, readiness] : decided)
    {
        if (readiness == Readiness::stale)
        {
            removeJournal (folder, journal.id);
            continue;
        }

        // A move keeps a file as it was, by whichever name, so what has been read stays known.
        if (const auto moved = makeMoves (folder, journal, true); moved.failed())
            return moved;
    }

    return juce::Result::ok();
}
} // namespace

juce::Result finishInterruptedCommit (const juce::File& folder, const CommitLimits& limits,
                                      CommitCompletion& completion)
{
    return decideOnJournals (folder, limits, completion, Decision::followed);
}

juce::Result checkInterruptedCommit (const juce::File& folder, const CommitLimits& limits, CommitCompletion& completion)
{
    return decideOnJournals (folder, limits, completion, Decision::only);
}

bool holdsDamagedJournal (const juce::File& folder)
{
    const auto claimsToBeOne = [] (const juce::File& file)
    {
        const auto read = readJournalFile (file);
        return read.journal || read.isDamaged;
    };

    return std::ranges::any_of (journalsIn (folder), claimsToBeOne);
}

std::set<juce::String> namesInLastReleasesJournal (const juce::File& folder)
{
    std::set<juce::String> names;

    if (const auto contents = readPlainFile (folder.getChildFile (lastReleasesJournal), longestJournalBytes))
        for (const auto& line : juce::StringArray::fromLines (contents->toString()))
            names.insert (line.upToFirstOccurrenceOf ("\t", false, false));

    return names;
}

void discardInterruptedCommits (const juce::File& folder)
{
    const FolderLock discarding (folder);

    for (const auto& file : journalsIn (folder))
        if (const auto journal = readJournal (file))
            removeJournal (folder, journal->id);
}

bool isCommitJournal (const juce::File& file)
{
    return file.getFileName().startsWith (journalPrefix);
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
