#pragma once

#include "platform/DurableFiles.h"

#include <optional>

namespace corvan
{
/** A draft that is written where no sweep of the program looks, such as beside the target of a backup that the user
    chose, is noted in a folder of the program's own for as long as it is written. The note is locked meanwhile, as the
    draft is, so a run that is killed leaves both unlocked, and the next start removes the draft through its note.

    Take it before the draft is begun. Any thread.
*/
class NotedDraft
{
public:
    NotedDraft (const juce::File& notesFolder, const juce::File& draft);

    /** Lets the note go: by then the draft is committed or removed. */
    ~NotedDraft();

    /** Ok once the note is on the disk; the draft must not be begun otherwise. */
    const juce::Result& getStatus() const noexcept { return status; }

private:
    const juce::File note;
    std::optional<NewFileStream> stream;
    juce::Result status = juce::Result::ok();

    JUCE_DECLARE_NON_COPYABLE (NotedDraft)
};

/** Removes every noted draft whose writer has gone, with its note: only a plain file of this account's, of the name
    that the program gives its drafts, which the note names and nobody writes any longer, never through a link. A
    draft that another copy of the program still writes, and its note, are left alone. Any thread.
*/
void sweepNotedDrafts (const juce::File& notesFolder);
} // namespace corvan
