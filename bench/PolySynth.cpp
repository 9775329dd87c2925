/*
 * Times the poly synth alone, without a Machine, while it renders blocks with 24 notes held.
 */
#include "RealTime.h"

#include "instruments/Catalogue.h"

namespace corvan::bench
{
namespace
{
void polySynth24 (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 256, numVoices = 24;

    const juce::ScopedNoDenormals noDenormals;
    const auto synth = makeInstrument (InstrumentType::polySynth);
    synth->prepare (sampleRate, blockSize);

    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midiIn, midiOut;

    // Notes 36, 38 and so on up to 82, all different, start together at the first sample.
    for (int voice = 0; voice < numVoices; ++voice)
        midiIn.addEvent (juce::MidiMessage::noteOn (1, 36 + 2 * voice, (juce::uint8) 100), 0);

    for ([[maybe_unused]] auto iteration : state)
    {
        audio.clear();
        synth->render ({ audio, midiIn, midiOut });
        // The notes are sent in the first block only. No note-off follows, so later blocks render
        // them as still held.
        midiIn.clear();
        benchmark::DoNotOptimize (audio.getSample (0, 0));
    }

    reportRealTime (state, blockSize / sampleRate);
}
} // namespace

BENCHMARK (polySynth24);
} // namespace corvan::bench
