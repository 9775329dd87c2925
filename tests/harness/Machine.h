#pragma once

#include "harness/Allocations.h"
#include "harness/Signals.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

#include <deque>

namespace corvan::test
{
/** The real processor behind a fake stereo device, whose blocks the test pushes through by hand. */
class Machine
{
public:
    explicit Machine (double rate = 48000.0, int samplesPerBlock = 256)
    {
        reserveMidi (midi);
        startDevice (rate, samplesPerBlock);
    }

    void startDevice (double rate, int samplesPerBlock)
    {
        sampleRate = rate;
        blockSize = samplesPerBlock;
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    /** Takes away what would blur a measurement: key sounds, wow, flutter, hiss and the gap between the heads. */
    void makeTapeIdeal()
    {
        parameters.disableSfx.setOn (true);
        parameters.disableNoise.setOn (true);

        for (auto* parameter :
             { &parameters.wow, &parameters.flutter, &parameters.digitalFinger, &parameters.headGapMs })
            parameter->set (0.0f);
    }

    /** A cable from the right output to the first input. The round trip is at least a block long; 0 unplugs it. */
    void plugInLoopback (int roundTripSamples) { cable.assign ((std::size_t) roundTripSamples, 0.0f); }

    /** Runs the device and returns its outputs. `input` goes to the first input, followed by silence. */
    juce::AudioBuffer<float> run (double seconds, Samples input = {})
    {
        juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));
        audio.clear();
        std::copy_n (input.begin(), std::min ((int) input.size(), audio.getNumSamples()), audio.getWritePointer (0));
        midiSent.clear();

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            const auto count = std::min (blockSize, audio.getNumSamples() - start);
            juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, start, count);
            runBlock (block, start);
        }

        return audio;
    }

    /** One callback, of any shape. What it sends is added to `midiSent` from `timeSamples` on. */
    void runBlock (juce::AudioBuffer<float>& block, int timeSamples = 0)
    {
        const auto cabled = cable.empty() ? 0 : block.getNumSamples();

        for (int i = 0; i < cabled; ++i, cable.pop_front())
            block.addSample (0, i, cable.front());

        heapCalls += heapCallsIn ([&] { processor.processBlock (block, midi); });

        for (int i = 0; i < cabled; ++i)
            cable.push_back (block.getSample (1, i));

        midiSent.addEvents (midi, 0, -1, timeSamples);
        midi.clear();
    }

    /** Arrives with the next block. */
    void send (const juce::MidiMessage& message, int sampleInBlock = 0) { midi.addEvent (message, sampleInBlock); }

    void press (TransportState key) { engine.transport.setTransportState (key); }

    /** On the first input, unless another source is named. */
    void arm (int track, Source source = { Source::Kind::hardware })
    {
        engine.routing.tracks[(std::size_t) track].inputSource = source.toCode();
        engine.reel.track (track).setArmed (true);
    }

    /** Arms the track on the first input, records from where the tape stands, stops, and lets the reels run down. */
    void record (int track, Samples input)
    {
        arm (track);
        press (TransportState::record);
        run ((double) input.size() / sampleRate, input);
        stop();
    }

    /** Lays audio on a track as it is, past the record electronics, and has the track monitor its tape. */
    void putOnTape (int track, Samples audio, double atSeconds = 0.0)
    {
        const ScopedTapeAccess access (engine.locks);
        engine.reel.track (track).getBuffer().write (juce::roundToInt (atSeconds * sampleRate), audio);
        parameters.track (track).monitorTape.setOn (true);
    }

    std::vector<float> tapeOf (int track, double startSeconds, double endSeconds) const
    {
        std::vector<float> samples ((std::size_t) juce::roundToInt ((endSeconds - startSeconds) * sampleRate));
        engine.reel.track (track).getBuffer().read (juce::roundToInt (startSeconds * sampleRate), samples);
        return samples;
    }

    /** Leaves the tape playing at full speed, with the heads at this place. */
    void rollFrom (double tapeSeconds)
    {
        press (TransportState::play);
        run (settlingSeconds);
        engine.reel.locateAllTracks (tapeSeconds);
    }

    /** Brings the reels up to speed first, so that all of what comes back is at pitch. */
    juce::AudioBuffer<float> playFrom (double tapeSeconds, double seconds)
    {
        rollFrom (tapeSeconds);
        return run (seconds);
    }

    void stop()
    {
        press (TransportState::stop);
        run (settlingSeconds);
    }

    SpoolvaneDelayAudioProcessor processor;
    Engine& engine = processor.engine;
    Parameters& parameters = engine.parameters;

    double sampleRate = 0.0;

    /** The length of the blocks that run() pushes, which a test may change without telling the processor. */
    int blockSize = 0;

    /** What the last run() sent, timed from its start. */
    juce::MidiBuffer midiSent;

    /** How often the callback has allocated or freed memory. */
    int heapCalls = 0;

private:
    static constexpr double settlingSeconds = 3.0;

    juce::MidiBuffer midi;
    std::deque<float> cable;
};
} // namespace corvan::test
