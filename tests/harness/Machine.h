#pragma once

#include "harness/Signals.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan::test
{
/** The real processor behind a fake stereo device, whose blocks the test pushes through by hand. */
class Machine
{
public:
    explicit Machine (double rate = 48000.0, int samplesPerBlock = 256) { startDevice (rate, samplesPerBlock); }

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

            processor.processBlock (block, midi);
            midiSent.addEvents (midi, 0, -1, start);
            midi.clear();
        }

        return audio;
    }

    /** Arrives with the next block. */
    void send (const juce::MidiMessage& message) { midi.addEvent (message, 0); }

    /** Arms the track on the first input, records from where the tape stands, stops, and lets the reels run down. */
    void record (int track, Samples input)
    {
        engine.routing.tracks[(std::size_t) track].inputSource = 0;
        engine.reel.track (track).setArmed (true);
        engine.transport.setTransportState (TransportState::record);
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

    /** Brings the reels up to speed first, so that all of what comes back is at pitch. */
    juce::AudioBuffer<float> playFrom (double tapeSeconds, double seconds)
    {
        engine.transport.setTransportState (TransportState::play);
        run (settlingSeconds);
        engine.reel.locateAllTracks (tapeSeconds);
        return run (seconds);
    }

    void stop()
    {
        engine.transport.setTransportState (TransportState::stop);
        run (settlingSeconds);
    }

    SpoolvaneDelayAudioProcessor processor;
    Engine& engine = processor.engine;
    Parameters& parameters = engine.parameters;

    double sampleRate = 0.0;
    int blockSize = 0;

    /** What the last run() sent, timed from its start. */
    juce::MidiBuffer midiSent;

private:
    static constexpr double settlingSeconds = 3.0;

    juce::MidiBuffer midi;
};
} // namespace corvan::test
