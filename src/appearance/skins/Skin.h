#pragma once

#include "appearance/skins/SkinOptions.h"

namespace corvan
{
struct SkinImage
{
    juce::Image image;

    /** The file it came from, so that saving and exporting change no byte and cost no compression. */
    juce::MemoryBlock png;
};

/** A whole skin in memory. It is read and checked in this form before it replaces anything. */
struct Skin
{
    /** The name of the saved skin that it was last loaded, saved or imported as; empty for none. */
    juce::String name;
    SkinOptions options;
    PerImageSlot<SkinImage> images;

    bool hasImage (SkinImageSlot slot) const noexcept { return images[slot].image.isValid(); }
    bool hasKnobImages() const noexcept;
    int countImages() const noexcept;
};

/** "<id>.png" */
juce::String fileNameOf (SkinImageSlot);

/** A PNG, JPEG or GIF that the user chose for a slot. */
[[nodiscard]] juce::Result readSlotImage (const juce::File&, SkinImage& result);

/** Takes what can be used of a folder: a picture that is missing, damaged or too large leaves its slot empty. */
Skin readSkinFolder (const juce::File&);

/** Reads nothing but the description and the slots' pictures, at the top level or one folder down. */
[[nodiscard]] juce::Result readSkinArchive (const juce::File&, Skin& result);

/** Each replaces its target whole or not at all. */
[[nodiscard]] juce::Result writeSkinImages (const juce::File& folder, const Skin&);
[[nodiscard]] juce::Result writeSkinFolder (const juce::File& folder, const Skin&, const juce::String& name);
[[nodiscard]] juce::Result writeSkinArchive (const juce::File& target, const Skin&, const juce::String& name);
} // namespace corvan
