/*
 * Synthesizes the two noises of the machine's keys and writes them as 24-bit stereo WAV files into
 * the folder named by the one argument. Bodies describe how parts ring, in modes of frequency,
 * decay and level; each noise is a list of strikes on them, giving the time, force and pan, which
 * render mixes. A strike refers to its body without copying it, so the bodies are constants that
 * outlast the calls.
 */
#include "Mechanism.h"

#include <juce_audio_formats/juce_audio_formats.h>

using namespace corvan::sounds;

namespace
{
// A key: the plastic cap bottoms out, the latch bar snaps over it, and its spring rings on.
const Body keyCap { .modes = { { 410, 0.012, 0.5 }, { 1130, 0.008, 0.8 }, { 2240, 0.005, 1.0 }, { 3870, 0.003, 0.7 } },
                    .contactSeconds = 0.0012,
                    .rattle = 0.5 };

// The first mode dies to about 37 % in 0.014 s, or 617 samples; the higher ones go sooner.
const Body latch { .modes = { { 1780, 0.014, 0.6 },
                              { 2930, 0.011, 1.0 },
                              { 4610, 0.008, 0.8 },
                              { 6350, 0.005, 0.6 },
                              { 8920, 0.003, 0.4 } },
                   .contactSeconds = 0.0006,
                   .rattle = 0.7 };

// Without a rattle of its own it is heard only as ringing, the longest of the key's parts.
const Body spring { .modes = { { 742, 0.045, 1.0 }, { 1519, 0.035, 0.6 }, { 2377, 0.03, 0.4 } },
                    .contactSeconds = 0.002 };

// Stopping adds the heavy parts: the pinch roller's arm drops back onto the deck plate and the brakes bite.
const Body deckPlate { .modes = { { 74, 0.055, 1.0 },
                                  { 128, 0.045, 0.9 },
                                  { 211, 0.035, 0.7 },
                                  { 347, 0.028, 0.55 },
                                  { 583, 0.02, 0.4 },
                                  { 961, 0.012, 0.3 } },
                       .contactSeconds = 0.003,
                       .rattle = 0.15 };

// The contact lasts about as long as the ringing, so this is more a rub than a knock.
const Body brakeBand { .modes = { { 265, 0.018, 1.0 }, { 690, 0.012, 0.7 }, { 1410, 0.008, 0.4 } },
                       .contactSeconds = 0.012,
                       .rattle = 0.35 };

juce::AudioBuffer<float> keyClick()
{
    // Forces count only against each other, since render scales the mix to a fixed peak. A pan of
    // 0.15 gives 0.85 on the left and 1.15 on the right. The last strike, at 0.104 s, has almost
    // 0.1 s to ring before the closing fade begins at 0.2 s.
    return render (0.25, { { keyCap, 0.001, 0.6, -0.1 },
                           { latch, 0.019, 1.0, 0.15 },
                           { deckPlate, 0.02, 0.22, 0.0 },
                           { spring, 0.021, 0.06, 0.3 },
                           { latch, 0.031, 0.25, 0.2 },
                           { keyCap, 0.104, 0.16, -0.15 } });
}

juce::AudioBuffer<float> stopClunk()
{
    // The deck plate's full force sets the loudness here, where the latch does in the click. The
    // two brakes bite 13 ms apart on opposite sides.
    return render (0.5, { { keyCap, 0.001, 0.45, -0.1 },
                          { latch, 0.014, 0.55, 0.15 },
                          { deckPlate, 0.038, 1.0, 0.0 },
                          { keyCap, 0.04, 0.5, 0.2 },
                          { spring, 0.041, 0.1, 0.3 },
                          { brakeBand, 0.066, 0.3, -0.45 },
                          { brakeBand, 0.079, 0.26, 0.45 },
                          { deckPlate, 0.112, 0.25, 0.05 },
                          { latch, 0.117, 0.1, -0.2 } });
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio)
{
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    const std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.release(), sampleRate, 2, 24, {}, 0));

    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
        return EXIT_FAILURE;

    const juce::File folder (argv[1]);

    // If the first file fails the second is not tried, and the exit code tells the caller's build
    // step.
    const auto written = writeWav (folder.getChildFile ("button_click.wav"), keyClick())
                         && writeWav (folder.getChildFile ("button_stop.wav"), stopClunk());

    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
