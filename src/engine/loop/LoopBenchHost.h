#pragma once

#include "engine/EngineLocks.h"
#include "engine/Source.h"
#include "engine/loop/BenchClick.h"
#include "engine/loop/LoopBenchState.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A loop machine with its place in the studio: what it listens to, how it is heard and what it is linked with.

    It is all that a bench's window knows of its bench. LoopBenches makes, enables and disables it.
*/
/** Codes of the two Sources that a bench records. They change together, so they are shared as one value: the audio
    thread never hears a new left with an old right.
*/
struct BenchSources
{
    int left = Source::noneCode;

    /** Below 0 it means the same as the left. */
    int right = Source::noneCode;

    int rightOrLeft() const noexcept { return right < 0 ? left : right; }

    bool operator== (const BenchSources&) const = default;
};

class LoopBenchHost
{
public:
    LoopBenchHost (EngineLocks& locksToUse, int benchIndex) : index (benchIndex), locks (locksToUse) {}

    /** The primary bench is 0. */
    const int index;

    /** The source code of its left output; the right one and their sum follow it. */
    int getBenchId() const noexcept { return Source { Source::Kind::loopBench, index }.toCode(); }

    bool isEnabled() const noexcept { return enabled; }

    LoopBenchState state;
    BenchClick click;

    Relaxed<BenchSources> sources;

    Relaxed<bool> tapeMonitor { true }, inputMonitor;
    Relaxed<float> monitorLevel { 0.9f };
    Relaxed<bool> link, syncTransport { true }, syncSpeed;

    /** Message thread. Empty until the bench's window has been shown. */
    juce::Rectangle<int> windowBounds;

    /** Message thread. What its loop is called in the user's library while its window is open, whatever face that
        window shows; empty before it has one.
    */
    juce::String loopName;

    /** Message thread. True when the bench has had a face before. */
    bool markFaceInitialised() noexcept { return std::exchange (faceInitialised, true); }

    /** Message thread. Stops the bench and makes the audio its loop.

        A trim gives the frames by which it has moved the loop's start, so that defects stay on their material.
    */
    void loadAudio (const juce::AudioBuffer<float>&, int length, bool stereo, int trimmedFrames = 0);

private:
    friend class LoopBenches;

    void render (Block&) noexcept;
    void monitor (Block&, float gain) noexcept;
    void silence() noexcept;

    std::array<const float*, 2> inputsIn (const Buses&) const noexcept;

    EngineLocks& locks;
    std::atomic<bool> enabled { false };
    bool faceInitialised = false;
    float lastTapeGain = 0.0f, lastInputGain = 0.0f;
};
} // namespace corvan
