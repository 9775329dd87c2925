#pragma once

#include "engine/ChangeFlag.h"
#include "engine/edit/ScramblePlan.h"
#include "engine/edit/SpliceSource.h"
#include "engine/edit/UndoHistory.h"

namespace corvan
{
/** The razor: edits that go through every track of the reel at once, and their undo. Message thread.

    Times are seconds of tape, and are held to the reel, which keeps its length. An edit returns false, and has
    changed nothing, when its range is too short or there is no room to keep what it would destroy.
*/
class TapeEditor
{
public:
    TapeEditor (Reel&, EngineLocks&, TransportStatus&, ChangeFlag&, juce::ValueTree& reelState,
                Random48::Seed = Random48::systemSeed());

    SpliceSource source;
    CollageSegments segments;
    UndoHistory history;

    /** Both splice in the source's clipboard. */
    bool replaceRange (double startSeconds, double endSeconds);
    bool insertRange (double seconds);

    bool cutRange (double startSeconds, double endSeconds, int fadeSamples);

    /** The piece ends up next to where `dropSeconds` was before the move. */
    bool moveRange (double startSeconds, double endSeconds, double dropSeconds);

    bool reverseRange (double startSeconds, double endSeconds);

    /** The only edit that brings the row of pieces up to date itself. */
    bool scrambleRange (double startSeconds, double endSeconds, const ScrambleOptions&);

    /** Takes the loop out of the reel for good, and switches it off. The caller then zeroes the counter. */
    [[nodiscard]] bool loopCut();

    /** Call before splitting a piece of the row, which leaves the audio alone. */
    void pushSpliceUndo();

    /** Fails, and drops the step, when its audio can no longer be read. With no step to undo, it does nothing. */
    [[nodiscard]] juce::Result undoLastEdit();

private:
    using Range = TapeBuffer::Range;

    struct Edit
    {
        const char* label;

        /** All that the edit destroys. */
        SavedAudio::Stretches stretches;

        /** What it takes out of the tape's layout, and how many samples it leaves in its place. */
        Range removed {};
        int insertedLength = 0;
    };

    bool perform (const Edit&, const std::function<void (TapeTrack&)>& changeTrack);
    bool spliceInClipboard (const char* label, Range);
    void removeFrom (TapeTrack&, Range) const;
    void followSplice (Range removed, int insertedLength);
    bool restoreTapes (const UndoEntry&);

    int sampleAt (double seconds) const noexcept;
    Range rangeBetween (double startSeconds, double endSeconds) const noexcept;
    std::vector<int> snapshotWrittenExtents() const;

    Reel& reel;
    EngineLocks& locks;
    TransportStatus& status;
    ChangeFlag& changes;
    Random48 random;
};
} // namespace corvan
