#pragma once

#include "instruments/sampler/SamplerPad.h"
#include "support/EmbeddedFile.h"

/** The library of named kits. Each is a folder holding "preset.xml" and its pads' audio files. */
namespace corvan
{
/** The factory kit that a sampler starts with. */
inline constexpr auto standardKitName = "Acetone";

/** What a kit is called when the name it was given cannot be a folder's. */
inline constexpr auto fallbackKitName = "Kit";

/** Created when missing. */
juce::File samplerPresetsFolder();

/** Sorted. */
juce::StringArray listSamplerPresets();

/** The folder for a kit of that name, always directly inside the library. */
juce::File samplerPresetFolder (const juce::String& name);

bool isFactorySamplerPreset (const juce::String& name);

/** Refuses a factory kit, and a name that is not in the library. */
[[nodiscard]] juce::Result deleteSamplerPreset (const juce::String& name);

/** Unpacks an archived kit as a new folder of the library. Fails unless at least one of its pads can be played. */
[[nodiscard]] juce::Result unpackKit (const juce::File& archive, const juce::File& kitFolder);

/** Unpacks a factory kit, unless that version is there already or the user has saved a kit under its name. */
void installFactorySamplerPresets (const EmbeddedFile& archive, const juce::String& name, int version);

/** A kit's "preset.xml" as read, without the pads that name no pad or a file outside the kit's folder. */
struct KitDescription
{
    struct Pad
    {
        /** An empty path for a pad without a sound. */
        juce::File file;
        juce::XmlElement settings;
    };

    static std::optional<KitDescription> read (const juce::File& kitFolder);

    bool monoOut = true;
    std::array<std::optional<Pad>, numSamplerPads> pads;
};

/** Writes the pads as a kit. Whatever the folder holds is replaced, but only once the new kit is complete. */
[[nodiscard]] juce::Result writeKit (const SamplerPads&, bool monoOut, const juce::File& kitFolder);

/** The file in which `writeKit` keeps a pad's audio. */
juce::File padFileInKit (const juce::File& kitFolder, int padIndex);
} // namespace corvan
