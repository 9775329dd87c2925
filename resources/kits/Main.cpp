#include "instruments/rhythm/DrumSynth.h"
#include "instruments/sampler/KitLibrary.h"
#include "support/Archives.h"

#include <iostream>

/** Renders the two factory kits from the rhythm machine's drum synthesizer. */
namespace corvan
{
namespace
{
constexpr double sampleRate = 48000.0;

/** A pad at full velocity then peaks at -9 dBFS. */
constexpr float samplePeak = 0.7f;

struct KitSound
{
    const char* name;
    float tuneSemitones, length;

    /** The pad's gain, which sets the kit's balance. */
    float gain;

    /** Scale the drum's pitch bend, the top of its rattle and its saturation. */
    float punch = 1.0f, brightness = 1.0f, drive = 1.0f;
};

/** In the order of the rhythm machine's first eight voices, whose recipes they vary. */
using Kit = std::array<KitSound, numSamplerPads>;

/** Long, low and crisp. */
constexpr Kit deepKit { {
    { "KICK", -1.5f, 0.9f, 1.0f, 0.45f, 0.6f, 0.8f },
    { "SNARE", 1.0f, 0.6f, 0.85f, 0.4f, 1.3f },
    { "CLAP", 1.0f, 0.75f, 0.8f, 1.0f, 1.2f },
    { "RIM", 0.5f, 0.5f, 0.6f, 1.0f, 1.0f, 1.5f },
    { "CLOSED HAT", 1.0f, 0.5f, 0.4f },
    { "OPEN HAT", 1.0f, 0.6f, 0.35f },
    { "CLAVES", 0.5f, 0.55f, 0.5f },
    { "COWBELL", -0.5f, 0.65f, 0.5f, 1.0f, 1.2f },
} };

/** Short, soft and woody, like the rhythm box on top of a home organ. */
constexpr Kit parlourKit { {
    { "KICK", 3.5f, 0.35f, 1.0f, 0.25f, 0.3f, 0.7f },
    { "SNARE", 4.0f, 0.55f, 0.8f, 0.1f, 0.5f, 0.7f },
    { "CLAP", 6.0f, 0.6f, 0.65f, 0.0f, 1.1f, 0.6f },
    { "WOODBLOCK", -3.0f, 0.7f, 0.65f, 1.0f, 0.4f, 0.3f },
    { "CLOSED HAT", -4.0f, 0.6f, 0.4f, 1.0f, 0.7f },
    { "CYMBAL", -5.0f, 0.55f, 0.35f, 1.0f, 0.75f },
    { "CLAVES", -2.5f, 0.45f, 0.5f },
    { "COWBELL", 2.0f, 0.3f, 0.5f, 1.0f, 0.5f },
} };

Sample render (const KitSound& sound, DrumRecipe recipe)
{
    recipe.bend *= sound.punch;
    recipe.lowPassHz *= sound.brightness;
    recipe.drive *= sound.drive;

    DrumSynth synth;
    synth.prepare (sampleRate);
    synth.start (recipe, sound.tuneSemitones, sound.length);

    // A pad fades in over two milliseconds, which would blunt a stroke that began at once.
    std::vector<float> frames ((size_t) (0.001 * sampleRate));

    while (synth.isActive())
        frames.push_back (synth.next());

    Sample sample { .sampleRate = sampleRate, .name = sound.name };
    sample.audio.setSize (1, (int) frames.size());
    sample.audio.copyFrom (0, 0, frames.data(), sample.getLength());
    sample.audio.applyGain (samplePeak / sample.audio.getMagnitude (0, sample.getLength()));
    return sample;
}

juce::Result writeArchive (const Kit& kit, const juce::File& archive)
{
    SamplerPads pads;

    for (size_t i = 0; i < pads.size(); ++i)
    {
        pads[i].assign (render (kit[i], drumRecipes[i]));
        pads[i].gain.set (kit[i].gain);
        pads[i].oneShot.set (true);
        pads[i].note = firstPadNote + (int) i;
    }

    const auto folder = archive.withFileExtension ({});
    auto result = writeKit (pads, true, folder);

    if (result.wasOk())
        result = packArchive (archive, entriesOfFolder (folder));

    folder.deleteRecursively();
    return result;
}
} // namespace
} // namespace corvan

int main (int argc, char* argv[])
{
    using namespace corvan;

    if (argc != 2)
        return 2;

    for (const auto& [kit, name] : { std::pair { deepKit, "deep.zip" }, { parlourKit, "parlour.zip" } })
    {
        if (const auto result = writeArchive (kit, juce::File (argv[1]).getChildFile (name)); result.failed())
        {
            std::cerr << result.getErrorMessage() << std::endl;
            return 1;
        }
    }

    return 0;
}
