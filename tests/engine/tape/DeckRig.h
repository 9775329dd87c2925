/*
 * Drives a tape deck one block at a time and gathers what it plays. Each block clears the click
 * and the inputs, writes the test signal into one track's input, then lets the deck aim and
 * afterwards run. The clock of the signal, samplesRun, goes on from one run to the next, so a tone
 * carries on without a jump in phase.
 */
#pragma once

#include "engine/tape/TapeDeck.h"
#include "harness/BareProcessor.h"
#include "harness/Signals.h"

namespace corvan::test
{
/** A deck with four tracks and two minutes of steady, quiet tape, and nothing else of the engine. */
struct DeckRig
{
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 240;

    DeckRig()
    {
        for (auto* control : { &parameters.wow, &parameters.flutter, &parameters.digitalFinger, &parameters.noise })
            control->set (0.0f);

        [[maybe_unused]] const auto loaded = reel.replaceTape (4, rate, (int) (120.0 * rate));
        buses.prepare (blockSize);
        deck.prepare();
    }

    void runBlock()
    {
        Block block { device, midi, buses, channels, blockSize, rate };
        buses.click.clear();
        buses.trackInputs.clear();

        for (int i = 0; i < blockSize; ++i, ++samplesRun)
            buses.trackInputs.setSample (inputTrack, i, input ((double) samplesRun / rate));

        deck.aim (block);
        deck.run (block);
    }

    /** Keeps what comes out in `heard` and `click`. */
    void run (double seconds)
    {
        // Starting afresh here drops the run-up that rollFrom plays, so a later run holds just its
        // own sound.
        heard.assign ((std::size_t) reel.getNumTracks(), {});
        click.clear();

        // The time is rounded to whole blocks of 5 ms: 4 seconds make 800 blocks, and 2 ms make
        // none.
        for (auto blocks = std::lround (seconds * rate / blockSize); blocks > 0; --blocks)
        {
            runBlock();
            std::ranges::copy (channelOf (buses.click), std::back_inserter (click));

            for (int track = 0; auto& samples : heard)
                std::ranges::copy (channelOf (buses.trackOutputs, track++), std::back_inserter (samples));
        }
    }

    /** Plays until the speed is steady, and then jumps. */
    void rollFrom (double seconds)
    {
        // The middle of the tape leaves a minute on both sides for the run-up.
        reel.locateAllTracks (60.0);
        status.transportState = TransportState::play;
        run (4.0);
        reel.locateAllTracks (seconds);
    }

    void feedSine (double hz, float amplitude)
    {
        input = [=] (double seconds)
        { return amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * hz * seconds); };
    }

    Samples tapeOf (int track) { return reel.track (track).getBuffer().getSamples(); }

    BareProcessor host;
    ChangeFlag changes;
    Parameters parameters { host, changes };
    TransportStatus status;
    Routing routing;
    Reel reel;
    // Members are built in the order they are declared, so whatever the deck is handed has to
    // stand above it.
    TapeDeck deck { parameters, status, routing, reel };

    juce::AudioBuffer<float> device;
    juce::MidiBuffer midi;
    Buses buses;
    DeviceChannels channels;

    /** The signal of one track, by the seconds since the first block. */
    std::function<float (double)> input = [] (double) { return 0.0f; };
    int inputTrack = 0;
    std::int64_t samplesRun = 0;

    std::vector<std::vector<float>> heard;
    std::vector<float> click;
};
} // namespace corvan::test
