/*
 * Trims the loop with two handles over the tape view, snaps it to a tempo grid and prepares the
 * peaks that the view shows. The first drag or snap copies the loop into a snapshot, and trimStart
 * and trimEnd are frames of that copy, so a cut can be widened again until resetCaptureView drops
 * it. Drags only move these numbers; applyTrim cuts the snapshot and loads the result into the
 * engine. Without a snapshot, the peaks come from the engine's tapes, and tick renews them when
 * their source changes.
 */
#include "loopbench/LoopTrim.h"

#include "loopbench/BenchBeats.h"

namespace corvan
{
namespace
{
constexpr int stripMargin = 80, stripBand = 26, handleReach = 11, handleTop = 22, handleSlack = 4;
constexpr int fewestColumns = 64, mostColumns = 700;

// Frames per column, never below 1: 100 frames over 700 columns take one column each, and the
// other columns stay at 0.
int columnStep (int length, int numColumns) noexcept
{
    return std::max (length / numColumns, 1);
}
} // namespace

void computeColumnPeaks (std::vector<float>& peaks, const juce::AudioBuffer<float>& audio, int channel, int length,
                         int numColumns)
{
    const auto available = std::min (length, audio.getNumSamples());
    peaks.clear();

    // The peaks are left empty, not filled with zeros, when there is no audio or no such channel.
    if (available <= 0 || channel < 0 || channel >= audio.getNumChannels())
        return;

    const auto step = columnStep (available, numColumns);
    peaks.assign ((size_t) numColumns, 0.0f);

    for (int column = 0; column < numColumns && column * step < available; ++column)
    {
        const auto start = column * step;
        const auto count = std::min (step, available - start);
        peaks[(size_t) column] = std::min (audio.getMagnitude (channel, start, count), 1.0f);
    }
}

LoopTrim::LoopTrim (LoopBenchHost& benchHost, LoopTransportKeys& transportKeys, const Tempo& projectTempo)
    : host (benchHost),
      state (benchHost.state),
      keys (transportKeys),
      tempo (projectTempo)
{
}

juce::Rectangle<int> LoopTrim::getInnerArea() const
{
    return { tape.getX() + stripMargin, tape.getY() + stripBand, std::max (tape.getWidth() - 2 * stripMargin, 0),
             std::max (tape.getHeight() - 2 * stripBand, 0) };
}

bool LoopTrim::canTrim() const
{
    const auto transport = state.getTransport();
    return state.hasLoop() && ! brushChosen && ! state.isCapturing() && ! keys.isCountInPending()
           && (transport == LoopTransport::stop || transport == LoopTransport::play);
}

int LoopTrim::framesShown() const noexcept
{
    return hasSnapshot() ? clipLength : std::max (state.loopLength.get(), 1);
}

float LoopTrim::sampleToTapeX (double frame) const
{
    // On a tape 860 wide at x 0, the inner area is 700 wide from 80, so frame 24000 of 48000 lies
    // at 80 + 350 = 430.
    return (float) (frame / std::max (framesShown(), 1) * getInnerArea().getWidth() + getInnerArea().getX());
}

int LoopTrim::hitTestTrim (juce::Point<int> point) const
{
    const auto bottom = tape.getHeight() >= 2 * stripBand + 1 ? tape.getHeight() - stripBand : stripBand;

    if (! canTrim() || point.y < tape.getY() + handleTop || point.y > tape.getY() + bottom + handleSlack)
        return noHandle;

    const auto start = hasSnapshot() ? trimStart : 0;
    const auto end = hasSnapshot() ? trimEnd : framesShown();

    // Tested first, so the start handle wins where both are within reach.
    if (std::abs ((float) point.x - sampleToTapeX (start)) <= handleReach)
        return startHandle;

    if (std::abs ((float) point.x - sampleToTapeX (end)) <= handleReach)
        return endHandle;

    return noHandle;
}

void LoopTrim::takeSnapshot()
{
    snapshot = state.copyLoop();
    snapshotStereo = ! state.mono;
    clipLength = snapshot.getNumSamples();
    // The engine still holds the whole clip, so the applied start, which applyTrim measures its
    // shift from, is 0 as well.
    trimStart = appliedTrimStart = 0;
    trimEnd = clipLength;
    updateTapeViewPeaks();
}

void LoopTrim::beginTrimDrag (int handle)
{
    // An earlier snapshot is kept, so that a handle can be pulled out again over material that has
    // been cut off.
    if (! hasSnapshot())
        takeSnapshot();

    draggedHandle = handle;
}

void LoopTrim::dragTrim (int x)
{
    const auto inner = getInnerArea();
    // A tape too narrow for an inner area counts as one pixel wide, which keeps zero out of the
    // division.
    const auto width = tape.getWidth() < 2 * stripMargin + 2 ? 1 : inner.getWidth();
    const auto share = juce::jlimit (0.0, 1.0, (double) (x - inner.getX()) / width);
    const auto frame = juce::roundToInt (framesShown() * share);

    // The engine hears of it when the mouse is let go.
    if (draggedHandle == endHandle)
        trimEnd =
            frame >= trimStart + shortestTrimFrames ? std::min (clipLength, frame) : trimStart + shortestTrimFrames;
    else if (draggedHandle == startHandle)
        trimStart = frame < 0 ? 0 : std::min (trimEnd - shortestTrimFrames, frame);
}

void LoopTrim::endTrimDrag()
{
    if (! isDragging())
        return;

    draggedHandle = noHandle;

    // A take that began during the drag, such as one started by a linked bench, owns the loop now.
    if (! canTrim())
    {
        resetCaptureView();
        updateTapeViewPeaks();
        return;
    }

    applyTrim();

    // A trim back at full length needs no snapshot, so the view returns to the engine's tapes.
    if (! hasSnapshot() || (trimStart <= 0 && trimEnd >= clipLength))
    {
        resetCaptureView();
        updateTapeViewPeaks();
    }
}

void LoopTrim::applyTrim()
{
    if (! hasSnapshot())
        return;

    // The start is held first, because the end is then measured from it.
    trimStart = juce::jlimit (0, std::max (clipLength - shortestTrimFrames, 0), trimStart);
    trimEnd =
        trimEnd >= trimStart + shortestTrimFrames ? std::min (clipLength, trimEnd) : trimStart + shortestTrimFrames;
    const auto length = trimEnd - trimStart;

    // The engine has this very cut already, as after a click on a handle that did not move it.
    if (trimStart == appliedTrimStart && length == state.loopLength)
        return;

    const auto wasPlaying = state.getTransport() == LoopTransport::play;
    juce::AudioBuffer<float> trimmed (snapshot.getNumChannels(), length);
    // A clip shorter than shortestTrimFrames yields a length beyond its own end. The copy takes
    // what there is, and the rest stays silent.
    trimmed.clear();

    for (int channel = 0; channel < snapshot.getNumChannels(); ++channel)
        trimmed.copyFrom (channel, 0, snapshot, channel, trimStart,
                          std::max (0, std::min (length, snapshot.getNumSamples() - trimStart)));

    // The defects move with the material that they lie on.
    host.loadAudio (trimmed, length, snapshotStereo, trimStart - appliedTrimStart);
    // Changed only after the load, which needs the old value: a start moved from 1000 to 1500
    // shifts by 500, and from there back to 0 by -1500.
    appliedTrimStart = trimStart;

    if (wasPlaying)
        keys.sendTransportCommand (LoopTransport::play);
}

// Leaves the engine's loop alone, so the last cut applied becomes the whole loop for the next
// snapshot.
void LoopTrim::resetCaptureView()
{
    snapshot.setSize (1, 0);
    clipLength = trimStart = trimEnd = appliedTrimStart = 0;
    draggedHandle = noHandle;
}

bool LoopTrim::mayResetTrim() const
{
    return hasSnapshot() && (trimStart > 0 || trimEnd < clipLength);
}

void LoopTrim::resetTrim()
{
    if (! hasSnapshot())
        return;

    // The full range is applied while the snapshot still holds the cut material; dropping it first
    // would leave nothing to restore.
    trimEnd = clipLength;
    trimStart = 0;
    applyTrim();
    resetCaptureView();
    updateTapeViewPeaks();
}

void LoopTrim::matchProjectTempo (double beats)
{
    if (state.loopLength <= 0 || beats <= 0.0)
        return;

    const auto grid = benchBeatSeconds (tempo) * beats * benchFrameRate (state);

    if (grid < shortestTrimFrames)
        return;

    if (! hasSnapshot())
        takeSnapshot();

    const auto room = clipLength - trimStart;
    // At 120 BPM and 48000 frames a second, 4 beats make a grid of 96000. A trim of 250000 frames
    // is 2.6 grids, rounded to 3, or 288000. If only 260000 frames follow trimStart, the loop
    // below goes down to 2, or 192000.
    auto divisions = std::max (1.0, std::nearbyint ((trimEnd - trimStart) / grid));
    auto length = juce::roundToInt (divisions * grid);

    while (length > room && divisions > 1.0)
        length = juce::roundToInt (--divisions * grid);

    trimEnd = trimStart + (length < shortestTrimFrames ? shortestTrimFrames : std::min (room, length));
    applyTrim();
    updateTapeViewPeaks();
}

int LoopTrim::columns() const noexcept
{
    return juce::jlimit (fewestColumns, mostColumns, tape.getWidth());
}

LoopTrim::PeaksSource LoopTrim::currentPeaksSource() const
{
    const auto& tapes = state.getTapes();
    return { { tapes[0].getRevision(), tapes[1].getRevision() }, state.loopLength, columns(), state.mono };
}

void LoopTrim::updateTapeViewPeaks()
{
    // Stays empty while a snapshot is shown, so that tick finds a difference as soon as the
    // snapshot is gone.
    peaksSource.reset();

    if (hasSnapshot())
    {
        computeColumnPeaks (peaks[0], snapshot, 0, clipLength, columns());

        if (snapshotStereo)
            computeColumnPeaks (peaks[1], snapshot, 1, clipLength, columns());
        else
            peaks[1].clear();

        return;
    }

    // Taken before the peaks are read, so that a change meanwhile is read at the next tick.
    peaksSource = currentPeaksSource();
    const auto length = peaksSource->length;

    // The tapes keep peaks of their own as they are written, so no tick reads the loop's samples.
    for (size_t side = 0; side < peaks.size(); ++side)
    {
        auto& column = peaks[side];
        column.clear();

        // The column was cleared above, so a mono loop leaves no old peaks on the second side.
        if (length <= 0 || (side == 1 && peaksSource->mono))
            continue;

        const auto& loopTape = state.getTapes()[side];
        const auto available = std::min (length, loopTape.capacity());
        const auto step = columnStep (available, columns());
        column.assign ((size_t) columns(), 0.0f);

        for (int index = 0; index < columns() && index * step < available; ++index)
            column[(size_t) index] =
                std::min (loopTape.peakBetween (index * step, std::min (available, (index + 1) * step)), 1.0f);
    }
}

void LoopTrim::tick()
{
    // A snapshot's peaks are left alone: a trim changes the engine's tapes, while the view goes on
    // showing the whole clip.
    if (! hasSnapshot() && peaksSource != currentPeaksSource())
        updateTapeViewPeaks();
}
} // namespace corvan
