#pragma once

#include "Canvas.h"
#include "Palette.h"
#include "appearance/skins/SkinOptions.h"

namespace corvan::artwork
{
enum class Edition
{
    stock,

    /** Smaller pictures: a skin's may not be as tall as the stock filmstrips, and are decoded at every start. */
    skin
};

Canvas paintSlot (SkinImageSlot, const Palette&, Edition);

struct SkinDesign
{
    juce::String name;
    Palette palette;
    SkinOptions options;
    std::vector<SkinImageSlot> slots;
};

std::vector<SkinImageSlot> allSlotsBut (std::initializer_list<SkinImageSlot>);
std::vector<SkinDesign> factorySkins();

/** The same bytes in every run. */
juce::MemoryBlock packSkin (const SkinDesign&);
} // namespace corvan::artwork
