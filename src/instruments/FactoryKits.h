#pragma once

#include "instruments/Instrument.h"

/** Kits as the sampler and the rhythm machine share them. A kit's pads become the machine's first eight voices. */
namespace corvan
{
/** At start-up: installs the factory kits and the rhythm presets that play them, where they are missing or old. */
void installFactoryKits();

/** Writes a factory preset of the rhythm machine that plays a kit from the library. A preset that the user has saved
    under that name is never replaced.
*/
void writeRhythmKitPreset (const juce::String& kitName, const juce::String& presetName, int version,
                           bool onlyWhenOlder);

/** Adds a ".qxkit" or ".zip" archive to the library, with a rhythm preset that plays it. A name that is taken gets a
    number. Returns the kit's folder, or an empty path when the file is no kit.
*/
juce::File importKitFile (const juce::File& archive);

/** Message thread, also while the instrument plays. True if it is one that plays kits, and has taken this one. */
bool loadKitInto (Instrument&, const juce::File& kitFolder);
} // namespace corvan
