/*
 * Turns times into sample ranges and makes the same edit on every track of the reel. Most edits go
 * through one function that saves the stretches they will touch, records an undo entry and only
 * then changes the tape. An edit must therefore name in advance all the audio it alters or pushes
 * off the end. Undo shifts the tape back, restores those stretches and then the row of pieces. The
 * loop cut saves nothing and empties the history instead.
 */
#include "engine/edit/TapeEditor.h"

#include "engine/edit/Splicing.h"

namespace corvan
{
namespace
{
constexpr double moveFadeSeconds = 0.006;
}

TapeEditor::TapeEditor (Reel& reelToEdit, EngineLocks& locksToUse, TransportStatus& transportStatus,
                        ChangeFlag& changeFlag, juce::ValueTree& reelState, Random48::Seed seed)
    : source (locksToUse, reelToEdit),
      segments (reelState),
      history (transportStatus),
      reel (reelToEdit),
      locks (locksToUse),
      status (transportStatus),
      changes (changeFlag),
      random (seed)
{
}

bool TapeEditor::replaceRange (double startSeconds, double endSeconds)
{
    const auto range = rangeBetween (startSeconds, endSeconds);
    return ! range.isEmpty() && spliceInClipboard ("Replace", range);
}

bool TapeEditor::insertRange (double seconds)
{
    // An insertion is a replacement of an empty range, so both share the handling of the reel's
    // end.
    return spliceInClipboard ("Insert", Range::emptyRange (sampleAt (seconds)));
}

bool TapeEditor::spliceInClipboard (const char* label, Range range)
{
    const auto reelEnd = reel.getLengthSamples();
    const auto clip = source.getClipboard();
    const auto length = std::min ((int) clip.size(), reelEnd - range.getStart());
    // The audio that the longer clip drives off the end, saved so that undo can bring it back. On
    // a reel of 1000, 300 samples in place of 100 to 200 push off 800 to 1000. A clip no longer
    // than the range makes this empty.
    const Range pushedOff (reelEnd - std::max (0, length - range.getLength()), reelEnd);

    const auto splice = [&] (TapeTrack& track)
    {
        splicing::replaceWithGap (track.getBuffer(), range, length);
        splicing::put (track.getBuffer(), range.getStart(), clip.first ((size_t) length));
    };

    return length > 0 && perform ({ label, { range, pushedOff }, range, length }, splice);
}

bool TapeEditor::cutRange (double startSeconds, double endSeconds, int fadeSamples)
{
    const auto range = rangeBetween (startSeconds, endSeconds);
    const auto start = range.getStart(), end = range.getEnd();
    // Held to the tape on either side, so that the stretches saved around the cut stay on the
    // reel.
    const auto fade =
        std::clamp (fadeSamples, 0, std::min ({ range.getLength() / 2, start, reel.getLengthSamples() - end }));

    const auto cut = [&] (TapeTrack& track)
    {
        removeFrom (track, range);
        splicing::fadeJoint (track.getBuffer(), start, fade);
    };

    // Stretches are given as they lie before the cut. With 100 to 200 cut and a fade of 10, the
    // audio faded in after the joint comes from 200 to 210.
    return ! range.isEmpty()
           && perform ({ "Cut", { range, { start - fade, start }, { end, end + fade } }, range }, cut);
}

bool TapeEditor::moveRange (double startSeconds, double endSeconds, double dropSeconds)
{
    const auto piece = rangeBetween (startSeconds, endSeconds);
    const auto drop = sampleAt (dropSeconds);

    // A drop on the piece or at either of its edges would leave everything where it is.
    if (piece.isEmpty() || (piece.getStart() <= drop && drop <= piece.getEnd()))
        return false;

    // The piece changes places with what lies between it and the drop. Only the joint between the two is faded.
    const auto span = piece.getUnionWith (drop);
    // Moving 10 to 20 to a drop at 50 gives a span of 10 to 50 and a middle of 20. What lay
    // between moves to 10 to 40, so the joint is at 40.
    const auto middle = drop < piece.getStart() ? piece.getStart() : piece.getEnd();
    const auto joint = span.getStart() + (span.getEnd() - middle);
    const auto fade = std::min ((int) (moveFadeSeconds * reel.getSampleRate()), piece.getLength() / 3);

    const auto move = [&] (TapeTrack& track)
    {
        splicing::rotate (track.getBuffer(), span, middle);

        // Only the span has been saved, so a fade that would reach beyond it is left out. That
        // happens when the piece moves by less than the fade.
        if (span.contains (Range (joint - fade, joint + fade)))
            splicing::fadeJoint (track.getBuffer(), joint, fade);
    };

    return perform ({ "Move", { span } }, move);
}

bool TapeEditor::reverseRange (double startSeconds, double endSeconds)
{
    const auto range = rangeBetween (startSeconds, endSeconds);
    const auto reverse = [&] (TapeTrack& track) { splicing::reverse (track.getBuffer(), range); };
    return range.getLength() >= 2 && perform ({ "Reverse", { range } }, reverse);
}

bool TapeEditor::scrambleRange (double startSeconds, double endSeconds, const ScrambleOptions& options)
{
    const auto range = rangeBetween (startSeconds, endSeconds);
    // Drawn once for all tracks, which keeps them aligned. A range that is too short ends here,
    // before anything is saved.
    const auto plan = ScramblePlan::draw (range, options, random);

    if (! plan.has_value())
        return false;

    const auto fade = std::min ({ plan->getOverlap(), range.getStart(), reel.getLengthSamples() - range.getEnd() });
    // Taken before the edit, which can move the extents. It gives the length of the single piece
    // that stands for a tape not yet cut.
    const auto recordedLength = std::ranges::max (snapshotWrittenExtents());

    const auto scramble = [&] (TapeTrack& track)
    {
        plan->applyTo (track.getBuffer());

        for (const auto joint : { range.getStart(), range.getEnd() })
            splicing::fadeJoint (track.getBuffer(), joint, fade);
    };

    // The row changes only after this succeeds: the undo entry copies the old row inside perform,
    // and a failed save leaves it as it was.
    if (! perform ({ "Scramble", { range.expanded (fade) } }, scramble))
        return false;

    segments.scrambleSegments (range, plan->getSegments(), recordedLength);
    segments.storeCollageSegments();
    return true;
}

bool TapeEditor::loopCut()
{
    const auto range = rangeBetween (status.loopInSeconds, status.loopOutSeconds);

    if (range.isEmpty() || range.getLength() == reel.getLengthSamples())
        return false;

    {
        const ScopedTapeAccess access (locks);

        for (auto& track : reel.tracks())
            removeFrom (track, range);

        followSplice (range, 0);
        status.loopActive = false;
    }

    // Earlier entries hold positions on the tape as it was before this cut, so they can no longer
    // be applied.
    history.clearUndoHistory();
    segments.pieces.clear();
    segments.storeCollageSegments();
    return true;
}

void TapeEditor::pushSpliceUndo()
{
    // Without audio in the entry, undoing it brings back only the row of pieces.
    history.push ({ .label = "Splice", .segments = segments.pieces });
}

juce::Result TapeEditor::undoLastEdit()
{
    auto entry = history.pop();

    if (! entry.has_value())
        return juce::Result::ok();

    // The copy is checked in full before restoreTapes shifts anything, so one that is cut short
    // leaves the tape untouched.
    if (entry->audio != nullptr && ! (entry->audio->isIntact (reel) && restoreTapes (*entry)))
        return juce::Result::fail (entry->label
                                   + " could not be undone, because its saved audio can no longer be read.");

    segments.pieces = std::move (entry->segments);
    segments.storeCollageSegments();
    changes.markDirty();
    return juce::Result::ok();
}

bool TapeEditor::perform (const Edit& edit, const std::function<void (TapeTrack&)>& changeTrack)
{
    // The tape plays on while its audio is being saved.
    const juce::ScopedLock saving (locks.saveLock);

    // `inserted` is where the new audio will lie after the edit, and `removedLength` the gap to
    // open there on undo. Cutting 100 to 200 gives an empty range at 100 and a length of 100.
    // Audio and extents are both taken here, before the tape changes.
    UndoEntry entry { .label = edit.label,
                      .segments = segments.pieces,
                      .inserted = edit.removed.withLength (edit.insertedLength),
                      .removedLength = edit.removed.getLength(),
                      .audio = SavedAudio::save (reel, edit.stretches, history.nextSpillFile()),
                      .writtenExtents = snapshotWrittenExtents() };

    if (entry.audio == nullptr)
        return false;

    history.push (std::move (entry));

    // Begins only after the saving, so that playback is not held up by the disk.
    const ScopedSuspension suspension (locks);
    std::ranges::for_each (reel.tracks(), changeTrack);
    followSplice (edit.removed, edit.insertedLength);
    changes.markDirty();
    return true;
}

void TapeEditor::removeFrom (TapeTrack& track, Range range) const
{
    splicing::replaceWithGap (track.getBuffer(), range, 0);
    track.getDefects().removeDefectSpan (range.getStart() / reel.getSampleRate(),
                                         range.getEnd() / reel.getSampleRate());
}

/** Keeps the heads on the audio they stood on, or at the splice when that has gone. */
void TapeEditor::followSplice (Range removed, int insertedLength)
{
    const auto position = reel.getPositionSamples();

    // With 100 to 200 cut, a position of 250 becomes 150 and one of 150 becomes 100. An insertion
    // exactly at the heads moves them along with the audio that followed. The limit matters when
    // an insertion pushes that audio off the reel.
    if (position > removed.getEnd() || (removed.isEmpty() && position == removed.getEnd()))
        reel.setPositionSamples (
            std::min<double> (position - removed.getLength() + insertedLength, reel.getLengthSamples()));
    else if (position > removed.getStart())
        reel.setPositionSamples (removed.getStart());
}

bool TapeEditor::restoreTapes (const UndoEntry& entry)
{
    const ScopedTapeAccess access (locks);

    // The shift has to come first, because the saved stretches are placed by positions from before
    // the edit. It closes what was inserted and opens room for what was removed.
    for (auto& track : reel.tracks())
        splicing::replaceWithGap (track.getBuffer(), entry.inserted, entry.removedLength);

    const auto restored = entry.audio->restore (reel);

    // Set after the restoring, as writing and clearing change the extents. The entries are in
    // track order, as snapshotWrittenExtents collected them.
    for (int track = 0; track < reel.getNumTracks(); ++track)
        reel.track (track).getBuffer().setWrittenExtent (entry.writtenExtents[(size_t) track]);

    return restored;
}

int TapeEditor::sampleAt (double seconds) const noexcept
{
    return splicing::sampleAt (seconds, reel.getSampleRate(), reel.getLengthSamples());
}

TapeEditor::Range TapeEditor::rangeBetween (double startSeconds, double endSeconds) const noexcept
{
    // A juce::Range given an end before its start is empty at the start, so times in the wrong
    // order make the edits return false.
    return { sampleAt (startSeconds), sampleAt (endSeconds) };
}

std::vector<int> TapeEditor::snapshotWrittenExtents() const
{
    std::vector<int> extents;

    for (const auto& track : reel.tracks())
        extents.push_back (track.getBuffer().getWrittenExtent());

    return extents;
}
} // namespace corvan
