#pragma once

#include "engine/Engine.h"
#include "engine/mix/MixGuest.h"
#include "processor/Standstill.h"
#include "reels/render/LiveBounce.h"

namespace corvan
{
/** The audio callback: runs the engine's stages in the order of the signal path. */
class BlockRenderer
{
public:
    BlockRenderer (Engine&, LiveBounce&);

    /** While nothing renders. */
    void prepare (double sampleRate, int maxBlockSize, const DeviceChannels&);

    /** While nothing renders. Every block is silent until the next prepare(). */
    void pause() noexcept { maxBlockSize = 0; }

    /** Audio thread. Inputs and incoming events are replaced by outputs and outgoing events. */
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&) noexcept;

    /** While nothing renders. The guest is prepared at once and at every later prepare(); nullptr removes it. */
    void setGuest (MixGuest*);

    /** Any thread. The smoothed share of each block's duration that the callback takes. */
    float getDspLoadPercent() const noexcept { return dspLoadPercent; }

    /** Any thread, as of the last block: whether it only moved on what moves at a standstill. */
    bool isCoasting() const noexcept { return coasting; }

private:
    void skip (juce::AudioBuffer<float>&, juce::MidiBuffer&) noexcept;
    void keepReleasesOf (const juce::MidiBuffer&) noexcept;
    void renderPart (juce::AudioBuffer<float>&, const juce::MidiBuffer&, int start, int numSamples) noexcept;

    void control (Block&, const SyncClock::Cues&) noexcept;
    void play (Block&) noexcept;
    void render (Block&) noexcept;
    void finish (Block&) noexcept;
    void coast (Block&) noexcept;

    void measureLoad (double elapsedMs, int numSamples) noexcept;

    Engine& engine;
    LiveBounce& liveBounce;
    Buses buses;
    DeviceChannels channels;
    double sampleRate = fallbackSampleRate;
    int maxBlockSize = 0;

    /** The events of the part in hand, and all that the block will send. */
    juce::MidiBuffer partMidi, outgoingMidi;

    /** Releases that arrived while blocks were being skipped. */
    juce::MidiBuffer waitingReleases;

    Standstill standstill { engine };
    Relaxed<float> dspLoadPercent;
    Relaxed<bool> coasting;
    MixGuest* guest = nullptr;
};
} // namespace corvan
