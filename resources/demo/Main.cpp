#include "Song.h"

#include "instruments/Catalogue.h"
#include "instruments/presets/FactoryBanks.h"
#include "reels/ReelWriter.h"
#include "support/Archives.h"

#include <iostream>

/** Has the built-in instruments play the song onto a reel, mixes it, and packs the reel's folder. */
namespace corvan::demo
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

/** The tape only rounds the peaks at this level. */
constexpr float recordingPeak = 0.4f;

/** Deflating audio any harder takes twice as long and gains next to nothing. */
constexpr int compressionLevel = 1;

std::vector<float> perform (const Player& player)
{
    const auto instrument = makeInstrument (player.instrument);

    if (player.sound != nullptr)
        instrument->readPreset (factoryPreset (player.instrument, player.sound).value());

    instrument->prepare (sampleRate, blockSize);

    const auto score = player.score.toMidi (sampleRate);
    juce::AudioBuffer<float> audio (2, blockSize);
    std::vector<float> take;

    for (int start = 0; start < songSeconds * sampleRate; start += blockSize)
    {
        juce::MidiBuffer midiIn, midiOut;
        midiIn.addEvents (score, start, blockSize, -start);
        audio.clear();
        instrument->render ({ audio, midiIn, midiOut });

        audio.addFrom (0, 0, audio, 1, 0, blockSize);
        take.insert (take.end(), audio.getReadPointer (0), audio.getReadPointer (0) + blockSize);
    }

    return take;
}

/** Through the record amplifier, whose emphasis playback takes out again, but without its grain. */
void record (std::vector<float> take, TapeBuffer& tape)
{
    constexpr auto drive = 1.0f, fadeSamples = (float) sampleRate;
    const auto gain = recordingPeak / std::abs (std::ranges::max (take, {}, [] (float x) { return std::abs (x); }));

    LogCoshSaturator saturator;
    saturator.prepare (sampleRate);
    saturator.settle (drive);

    for (std::size_t i = 0; i < take.size(); ++i)
    {
        const auto fade = std::min (1.0f, (float) (take.size() - i) / fadeSamples);
        take[i] = fade * saturator.process (gain * take[i], drive, false);
    }

    tape.write (0, take);
}

void setUpStrip (Parameters& parameters, int track, const Player& player)
{
    const auto& strip = parameters.track (track);
    strip.monitorTape.setOn (true);
    strip.volume.set (juce::Decibels::decibelsToGain (player.faderDb));
    strip.eqHigh.set (juce::Decibels::decibelsToGain (player.trebleDb));
    strip.pan.set (player.pan);
    strip.aux1Send.set (player.reverbSend);
    strip.aux2Send.set (player.echoSend);
    parameters.setTrackName (track, player.trackName);
}

void setUpMachine (Engine& engine)
{
    constexpr auto dottedEighthMs = (float) (0.75 * 60'000.0 / tempoBpm);
    auto& parameters = engine.parameters;

    engine.metronome.setProjectTempo (tempoBpm, 4, 4);
    parameters.format.set ((float) TapeFormat::halfInchStudio);
    parameters.noise.set (0.25f);
    parameters.echoTimeMs.set (dottedEighthMs);
    parameters.echoFeedback.set (0.35f);
    parameters.aux2Pan.set (-0.4f);
    parameters.parameterTree.state.setProperty ("ShowMaskingTape", true, nullptr);
}

juce::Result writeDemoReel (const juce::File& archive)
{
    // Any processor will do to own the parameters.
    juce::AudioProcessorGraph host;
    const auto engine = std::make_unique<Engine> (host);
    engine->prepare (sampleRate, blockSize);
    setUpMachine (*engine);

    for (int track = 0; const auto& player : band())
    {
        record (perform (player), engine->reel.track (track).getBuffer());
        setUpStrip (engine->parameters, track++, player);
    }

    const auto folder = archive.withFileExtension ({});
    auto result = writeReelFolder (folder, *engine);

    // Without that file, which is as large as the audio, every lane starts flat at its fader.
    automationFileIn (folder).deleteFile();

    if (result.wasOk())
        result = packArchive (archive, entriesOfFolder (folder), compressionLevel);

    folder.deleteRecursively();
    return result;
}
} // namespace
} // namespace corvan::demo

int main (int argc, char* argv[])
{
    if (argc != 2)
        return 2;

    const juce::ScopedJuceInitialiser_GUI messageThread;
    const juce::ScopedNoDenormals noDenormals;
    const auto result = corvan::demo::writeDemoReel (juce::File (argv[1]).getChildFile ("Demo.zip"));

    if (result.failed())
        std::cerr << result.getErrorMessage() << std::endl;

    return result.wasOk() ? 0 : 1;
}
