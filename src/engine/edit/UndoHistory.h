#pragma once

#include "engine/edit/CollageSegments.h"
#include "engine/edit/SavedAudio.h"
#include "engine/transport/TransportStatus.h"

#include <deque>

namespace corvan
{
/** What it takes to reverse one edit. */
struct UndoEntry
{
    juce::String label;
    std::vector<Segment> segments;

    /** Where the edit changed the tape's layout: what it put in, and how many samples it took out for that. */
    TapeBuffer::Range inserted;
    int removedLength = 0;

    /** Null for a step that changed only the row of pieces. */
    std::unique_ptr<SavedAudio> audio;
    std::vector<int> writtenExtents;
};

/** The last edits of the tape, with their audio on disk. Message thread. */
class UndoHistory
{
public:
    static constexpr int maxEntries = 24;

    explicit UndoHistory (TransportStatus&);
    ~UndoHistory();

    int size() const noexcept { return (int) entries.size(); }

    /** Makes room by dropping the oldest step. */
    void push (UndoEntry);
    std::optional<UndoEntry> pop();

    /** For whoever changes the tape in another way: the steps no longer line up with it. */
    void clearUndoHistory();

    /** Clears the history if there has been a recording since it was last asked. True when that cost any steps. */
    bool retireIfStale();

    /** Where the next step's audio is to go. */
    juce::File nextSpillFile();

    const juce::File& getSpillFolder() const noexcept { return spillFolder; }

private:
    TransportStatus& status;
    const juce::File spillFolder;
    int spillCounter = 0;
    std::deque<UndoEntry> entries;
};
} // namespace corvan
