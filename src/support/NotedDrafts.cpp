#include "support/NotedDrafts.h"

#include "platform/PlainFiles.h"
#include "support/AtomicFile.h"

#include <mutex>

namespace corvan
{
namespace
{
/** Far longer than any path. */
constexpr juce::int64 longestNoteBytes = 16384;

/** A note is locked only once it has been made: until then this run's own sweep would take it for a left-over. */
std::mutex& notesOfThisRun()
{
    static std::mutex lock;
    return lock;
}

/** The note of a draft has the draft's own name, which no two drafts share. */
juce::File noteOf (const juce::File& notesFolder, const juce::File& draft)
{
    return notesFolder.getChildFile (draft.getFileName());
}

/** The draft that a note names, if it is one that the note can be of. */
std::optional<juce::File> draftOf (const juce::File& note)
{
    const auto text = readPlainFile (note, longestNoteBytes);

    if (! text.has_value())
        return std::nullopt;

    const auto path = juce::String::fromUTF8 ((const char*) text->getData(), (int) text->getSize());

    if (! juce::File::isAbsolutePath (path))
        return std::nullopt;

    const juce::File draft (path);
    return draft.getFileName() == note.getFileName() ? std::optional (draft) : std::nullopt;
}
} // namespace

NotedDraft::NotedDraft (const juce::File& notesFolder, const juce::File& draft) : note (noteOf (notesFolder, draft))
{
    if (! hasUnfinishedName (draft))
    {
        status = juce::Result::fail ("A draft must have a name of the program's own.");
        return;
    }

    const std::scoped_lock making (notesOfThisRun());

    if (const auto made = notesFolder.createDirectory(); made.failed())
    {
        status = juce::Result::fail ("The note of an unfinished file could not be made. " + made.getErrorMessage());
        return;
    }

    stream.emplace (note);
    stream->writeText (draft.getFullPathName(), false, false, nullptr);

    if (const auto written = stream->finish(); written.failed())
        status =
            juce::Result::fail ("The note of an unfinished file could not be written. " + written.getErrorMessage());
}

NotedDraft::~NotedDraft()
{
    // Removed while it is still locked, so that no sweep can take it for a left-over in between.
    if (stream.has_value() && stream->isStillAt (note))
        note.deleteFile();
}

void sweepNotedDrafts (const juce::File& notesFolder)
{
    const std::scoped_lock sweeping (notesOfThisRun());

    if (lookAt (notesFolder).kind != FileKind::folder)
        return;

    for (const auto& note : notesFolder.findChildFiles (juce::File::findFiles, false))
    {
        if (! hasUnfinishedName (note) || ! isLeftOver (note))
            continue;

        const auto draft = draftOf (note);
        const auto kind = draft.has_value() ? lookAt (*draft).kind : FileKind::missing;

        // One that is still written, by a copy of the program that shares this folder, keeps its note.
        if (kind == FileKind::file && ! isLeftOver (*draft))
            continue;

        // A note is a mere file, and may name another account's: root could remove that, but no run of this one wrote it.
        if (kind == FileKind::file && hasUnfinishedName (*draft) && isOwnedByThisAccount (*draft))
            draft->deleteFile();

        note.deleteFile();
    }
}
} // namespace corvan
