#pragma once

#include "support/Relaxed.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace corvan
{
/** Brings a position, in frames, onto a loop of that length. */
inline double wrapIntoLoop (double position, double length) noexcept
{
    if (position >= 0.0 && position < length)
        return position;

    const auto wrapped = position - length * std::floor (position / length);
    return wrapped >= 0.0 && wrapped < length ? wrapped : 0.0;
}

/** One side of a bench's tape, with the peaks that its waveform is drawn from.

    Only the thread that renders the bench writes, and it stores every sample atomically. So others can copy and
    draw a loop while it is being recorded, without taking a block from anybody.
*/
class LoopTape
{
public:
    /** No sample grows beyond this, however long sound on sound builds up. */
    static constexpr float largestSample = 1000.0f;

    LoopTape() = default;

    /** Blank after the material. All of the memory is touched here, so that recording never waits for a page. */
    explicit LoopTape (int capacityFrames, std::span<const float> material = {});

    int capacity() const noexcept { return (int) samples.size(); }

    /** 0 while the tape is blank. */
    Relaxed<int> recordedLength;

    /** Any thread. Copies from the start of the tape. */
    void copyTo (std::span<float> destination) const noexcept;

    /** Any thread. The largest magnitude from `start` up to `end`. */
    float peakBetween (int start, int end) const noexcept;

    /** Any thread. Moves on whenever the peaks may have changed, and no two tapes ever share one, so a view can keep
        what it drew from a tape for as long as this stays the same.
    */
    std::uint64_t getRevision() const noexcept;

    /** Rendering thread, like all that follows. */
    std::span<const float> getRecorded() const noexcept { return { samples.data(), (std::size_t) recordedLength }; }

    /** Interpolates on a loop of `length` frames. */
    float read (double position, int length) const noexcept
    {
        const auto wrapped = wrapIntoLoop (position, length);
        const auto index = (int) wrapped;
        const auto here = samples[(std::size_t) index];
        const auto next = samples[(std::size_t) (index + 1 < length ? index + 1 : 0)];
        return here + (next - here) * (float) (wrapped - index);
    }

    /** Both wrap round the loop, and may start up to a lap outside it. */
    void scale (int start, int count, int length, float factor) noexcept;
    void add (int start, std::span<const float> shape, int length, float gain) noexcept;

    /** To be called for every stretch that was changed. It may lie anywhere, and wraps round the loop. */
    void refreshPeaks (int start, int end, int length) noexcept;

    /** Costs in proportion to what is on the tape. */
    void clear() noexcept;

private:
    static constexpr int framesPerPeak = 128;

    template <typename Change>
    void rewrite (int start, int count, int length, Change) noexcept;

    float load (int index) const noexcept;
    void measure (int start, int end) noexcept;
    void markChanged() noexcept;

    std::vector<float> samples;
    std::vector<Relaxed<float>> peaks;
    Relaxed<std::uint64_t> revision;
};

/** Left and right. In MONO only the left one is used. */
using LoopTapes = std::array<LoopTape, 2>;
} // namespace corvan
