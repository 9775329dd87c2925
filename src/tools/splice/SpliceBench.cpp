#include "tools/splice/SpliceBench.h"

namespace corvan
{
namespace
{
constexpr double shortestRegionSeconds = 0.001, seamFadeSeconds = 0.006;
constexpr double marginSeconds = 0.5, shortestUsedSeconds = 4.0, rowToleranceSeconds = 1.0;

/** What the scissors must leave on either side. */
constexpr double shortestPieceSeconds = 0.02;
constexpr int shortestPieceSamples = 64;

bool isBlankFrom (const TapeBuffer& tape, int start)
{
    constexpr auto faintest = 1.0e-5f;
    std::array<float, 4096> chunk;

    for (; start < tape.getWrittenExtent(); start += (int) chunk.size())
    {
        tape.read (start, chunk);

        if (std::ranges::any_of (chunk, [] (float sample) { return std::abs (sample) > faintest; }))
            return false;
    }

    return true;
}
} // namespace

SpliceBench::SpliceBench (Engine& engineToEdit) : engine (engineToEdit)
{
    measureTape();
    reconcileSegments();
}

void SpliceBench::followEngine()
{
    if (edits.history.retireIfStale())
    {
        undoRetiredNotice = true;
        clearSelection();
    }

    // The row waits for the end of a take: only then is it known whether it still fits.
    if (engine.status.isRecording() || currentTapeState() == knownTape)
        return;

    clearSelection();
    measureTape();
    reconcileSegments();
}

void SpliceBench::reconcileSegments()
{
    reconcileSegments (std::nullopt);
}

void SpliceBench::reconcileSegments (std::optional<int> overhangBeforeEdit)
{
    if (rowFitsTape (overhangBeforeEdit))
        return;

    row.reset (usedLength);
    knownTape.pieces = edits.segments.pieces;
    clearSelection();
}

bool SpliceBench::rowFitsTape (std::optional<int> overhangBeforeEdit) const
{
    const auto total = row.getTotalLength(), tolerance = samplesIn (rowToleranceSeconds);

    if (total == 0)
        return false;

    // Only the bench's own edits move audio along the tape, and when the row did not move with it, it no longer tells
    // where the audio lies.
    if (overhangBeforeEdit.has_value() && std::abs (total - usedLength - *overhangBeforeEdit) > tolerance)
        return false;

    // A row that otherwise runs on past the recorded audio ends over blank tape, such as that of an erased track, or
    // the silence at the end of a take that another version left out of the track's file.
    if (total - usedLength > tolerance)
        return engine.reel.getLongestExtent() > 0 && total <= engine.reel.getLengthSamples();

    // Nor is blank tape behind the row, such as the end of a take that was silent.
    const auto isBlankBehindRow = [&] (const TapeTrack& track)
    { return isBlankFrom (track.getBuffer(), total + samplesIn (marginSeconds)); };

    return usedLength - total <= tolerance || std::ranges::all_of (engine.reel.tracks(), isBlankBehindRow);
}

void SpliceBench::setTool (SpliceTool newTool)
{
    tool = newTool;
    selectRegion (tool == SpliceTool::select ? region : Range());
}

void SpliceBench::selectPiece (std::optional<int> index)
{
    selectedPiece = index;
    region = index.has_value() ? row.placeOf (*index) : Range();
}

void SpliceBench::selectRegion (Range range)
{
    selectedPiece.reset();
    region = range;
}

void SpliceBench::deselect()
{
    setTool (SpliceTool::hand);
}

void SpliceBench::cutSpliceAt (int sample)
{
    const auto index = row.pieceAt (sample);

    if (! index.has_value())
        return;

    const auto place = row.placeOf (*index);
    const auto shortest = std::max (shortestPieceSamples, samplesIn (shortestPieceSeconds));

    if (sample - place.getStart() < shortest || place.getEnd() - sample < shortest)
        return;

    undoRetiredNotice = false;
    edits.pushSpliceUndo();
    row.splitAt (sample);
    clearSelection();
    refreshAfterPieceEdit();
}

void SpliceBench::movePiece (int index, int dropSample)
{
    const auto place = row.placeOf (index);
    const auto target = row.nearestBoundary (dropSample);

    if (! edits.moveRange (secondsAt (place.getStart()), secondsAt (place.getEnd()), secondsAt (row.boundary (target))))
        return;

    row.moveSegment (index, target);
    clearSelection();
    refreshAfterPieceEdit();
}

void SpliceBench::liftOutPiece (int index)
{
    if (! cutOut (row.placeOf (index)))
        return;

    row.removeSegment (index);
    refreshAfterPieceEdit();
}

void SpliceBench::reverse()
{
    if (getRegion().isEmpty() || ! edits.reverseRange (secondsAt (region.getStart()), secondsAt (region.getEnd())))
        return;

    if (selectedPiece.has_value())
        row[*selectedPiece].reversed = ! row[*selectedPiece].reversed;

    refreshAfterPieceEdit();
}

void SpliceBench::cut()
{
    if (getRegion().isEmpty())
        return;

    if (selectedPiece.has_value())
        liftOutPiece (*selectedPiece);
    else if (const auto overhang = getOverhang(); cutOut (region))
        refreshAfterEdit (overhang);
}

bool SpliceBench::cutOut (Range range)
{
    if (! edits.cutRange (secondsAt (range.getStart()), secondsAt (range.getEnd()), seamFadeSamples()))
        return false;

    clearSelection();
    return true;
}

void SpliceBench::spliceIn()
{
    reconcileSegments();

    const auto clipLength = (int) edits.source.getClipboard().size();
    const auto place = getRegion().isEmpty() ? Range::emptyRange ((int) engine.reel.getPositionSamples()) : region;
    const auto start = secondsAt (place.getStart()), end = secondsAt (place.getEnd());
    const auto rowTakesClip = place.isEmpty() || selectedPiece.has_value();

    // A row that takes the clip keeps in step with the audio. One that does not falls out of step only where recorded
    // audio lies behind the place: blank tape before a clip counts as recorded once the clip is in, though nothing on
    // it has moved.
    const auto overhang = ! rowTakesClip && place.getEnd() < engine.reel.getLongestExtent()
                              ? std::optional (getOverhang())
                              : std::nullopt;

    if (! (place.isEmpty() ? edits.insertRange (start) : edits.replaceRange (start, end)))
        return;

    if (rowTakesClip)
    {
        if (! place.isEmpty())
            row.removeSegment (*selectedPiece);

        row.insertSplicedSegment (place.getStart(), clipLength);

        // Whatever the clip pushed off the end of the reel.
        row.trimTo (engine.reel.getLengthSamples());
    }

    clearSelection();
    refreshAfterEdit (overhang);
}

void SpliceBench::scramble (ScrambleOptions options)
{
    if (getRegion().isEmpty())
        return setTool (SpliceTool::select);

    const auto overhang = getOverhang();
    options.fadeSamples = seamFadeSamples();
    edits.scrambleRange (secondsAt (region.getStart()), secondsAt (region.getEnd()), options);
    deselect();
    refreshAfterEdit (overhang);
}

juce::Result SpliceBench::undo()
{
    // The row comes back with the tape it was made on.
    const auto result = edits.undoLastEdit();
    clearSelection();
    refreshAfterEdit (std::nullopt);
    return result;
}

juce::Result SpliceBench::loadReelB (const juce::File& file)
{
    const auto result = edits.source.loadSpliceSource (file);

    if (result.wasOk())
        cueReelB (0);

    return result;
}

void SpliceBench::grabClip()
{
    if (const auto range = getReelBRegion(); ! range.isEmpty())
        edits.source.copySourceRangeToClipboard (secondsAt (range.getStart()), secondsAt (range.getEnd()));
}

void SpliceBench::cueReelB (int sample)
{
    reelBCue = sample;
    reelBRegion = {};

    if (edits.source.isPreviewing())
        edits.source.startSourcePreview (secondsAt (reelBCue));
}

int SpliceBench::getReelBPosition() const noexcept
{
    return edits.source.isPreviewing() ? edits.source.getPreviewPosition() : reelBCue;
}

void SpliceBench::playPressed()
{
    if (isReelBInHand())
    {
        engine.transport.setTransportState (TransportState::stop);
        edits.source.startSourcePreview (secondsAt (reelBCue));
    }
    else
    {
        edits.source.stopSourcePreview();
        engine.transport.setTransportState (TransportState::play);
    }
}

void SpliceBench::stopPressed()
{
    edits.source.stopSourcePreview();
    engine.transport.setTransportState (TransportState::stop);
}

void SpliceBench::togglePlay()
{
    if (isReelBInHand() && edits.source.isPreviewing())
        edits.source.stopSourcePreview();
    else if (! isReelBInHand() && engine.status.isRolling())
        stopPressed();
    else
        playPressed();
}

int SpliceBench::seamFadeSamples() const noexcept
{
    return cleanSeams ? samplesIn (seamFadeSeconds) : 0;
}

SpliceBench::Range SpliceBench::asRegion (Range range) const noexcept
{
    return secondsAt (range.getLength()) > shortestRegionSeconds ? range : Range();
}

int SpliceBench::measureUsedLength() const noexcept
{
    const auto recorded = engine.reel.getLongestExtent();

    return std::max (samplesIn (shortestUsedSeconds),
                     std::min (recorded + samplesIn (marginSeconds), engine.reel.getLengthSamples()));
}

int SpliceBench::getOverhang() const
{
    return row.getTotalLength() - measureUsedLength();
}

void SpliceBench::measureTape()
{
    knownTape = currentTapeState();
    usedLength = measureUsedLength();
    ++timesMeasured;
}

void SpliceBench::refreshAfterEdit (std::optional<int> overhangBeforeEdit)
{
    measureTape();
    reconcileSegments (overhangBeforeEdit);
    edits.segments.storeCollageSegments();
}

void SpliceBench::refreshAfterPieceEdit()
{
    measureTape();
    edits.segments.storeCollageSegments();
}

SpliceBench::TapeState SpliceBench::currentTapeState() const
{
    TapeState state { .pieces = edits.segments.pieces };

    for (const auto& track : engine.reel.tracks())
        state.revisions.push_back (track.getBuffer().getRevision());

    return state;
}
} // namespace corvan
