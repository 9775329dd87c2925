#include "appearance/StockImages.h"

#include "support/EmbeddedFile.h"

namespace corvan
{
namespace
{
juce::Image decode (SkinImageSlot slot)
{
    const auto file = findEmbeddedFile ({}, std::string (infoOf (slot).id) + ".png");
    return juce::ImageFileFormat::loadFrom (file.data, file.size);
}
} // namespace

juce::Image stockImage (SkinImageSlot slot)
{
    static PerImageSlot<std::optional<juce::Image>> decoded;

    if (! decoded[slot])
        decoded[slot] = decode (slot);

    return *decoded[slot];
}
} // namespace corvan
