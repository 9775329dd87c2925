#pragma once

#include "loopbench/LoopTransportKeys.h"

#include <juce_graphics/juce_graphics.h>
#include <optional>

namespace corvan
{
/** The tape strip of a bench's face: the loop's waveform, and the two brackets that trim where the loop starts and
    ends without throwing audio away.

    Message thread. The first drag or snap keeps a copy of the whole clip, from which every later trim is cut; the copy
    goes when the loop is recorded or loaded afresh, or when the trim covers the whole clip again.
*/
class LoopTrim
{
public:
    static constexpr int shortestTrimFrames = 64;
    static constexpr int noHandle = -1, startHandle = 0, endHandle = 1;

    LoopTrim (LoopBenchHost&, LoopTransportKeys&, const Tempo&);

    /** The strip, in the face's pixels. The loop is drawn inside `getInnerArea`. */
    void setTapeArea (juce::Rectangle<int> area) { tape = area; }
    juce::Rectangle<int> getInnerArea() const;

    /** While a defect brush is chosen, the brackets are gone. */
    void setBrushChosen (bool chosen) { brushChosen = chosen; }

    /** A recorded loop that is stopped or playing, with no capture or count-in under way. */
    bool canTrim() const;

    /** Which bracket lies under the point, if any. */
    int hitTestTrim (juce::Point<int>) const;

    /** Of a frame of the clip, or of the loop while nothing is kept. */
    float sampleToTapeX (double frame) const;

    void beginTrimDrag (int handle);
    void dragTrim (int x);

    /** Gives the engine the trimmed loop. */
    void endTrimDrag();
    bool isDragging() const noexcept { return draggedHandle != noHandle; }

    void applyTrim();

    /** Forgets the kept clip, as when the loop is about to be replaced. */
    void resetCaptureView();

    /** "Reset Trim (use full clip)". */
    bool mayResetTrim() const;
    void resetTrim();

    /** Cuts the loop from its start to the nearest whole number of such divisions that the clip holds. */
    void matchProjectTempo (double beats);

    bool hasSnapshot() const noexcept { return clipLength > 0; }
    int getClipLength() const noexcept { return clipLength; }
    int getTrimStart() const noexcept { return trimStart; }
    int getTrimEnd() const noexcept { return trimEnd; }

    /** Where in the clip the engine's loop begins. */
    int getAppliedTrimStart() const noexcept { return appliedTrimStart; }

    /** One value from 0 to 1 for each column of the strip; the right side is empty for a mono loop. */
    const std::vector<float>& getPeaks (int side) const { return peaks[(size_t) side]; }
    void updateTapeViewPeaks();

    /** Follows the live loop while nothing is kept, reading its peaks again only once they may have changed. */
    void tick();

private:
    /** What the peaks of the live loop were last read from. */
    struct PeaksSource
    {
        std::array<std::uint64_t, 2> revisions {};
        int length = 0, columns = 0;
        bool mono = false;

        bool operator== (const PeaksSource&) const = default;
    };

    PeaksSource currentPeaksSource() const;
    void takeSnapshot();
    int framesShown() const noexcept;
    int columns() const noexcept;

    LoopBenchHost& host;
    LoopBenchState& state;
    LoopTransportKeys& keys;
    const Tempo& tempo;

    juce::Rectangle<int> tape;
    bool brushChosen = false;

    juce::AudioBuffer<float> snapshot;
    int clipLength = 0, trimStart = 0, trimEnd = 0, appliedTrimStart = 0;
    bool snapshotStereo = false;
    int draggedHandle = noHandle;

    std::array<std::vector<float>, 2> peaks;
    std::optional<PeaksSource> peaksSource;
};

/** The largest magnitude in each of `columns` equal runs of the first `length` frames of a channel, from 0 to 1. */
void computeColumnPeaks (std::vector<float>&, const juce::AudioBuffer<float>&, int channel, int length, int columns);
} // namespace corvan
