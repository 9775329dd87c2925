#include "appearance/StockImages.h"

#include <map>

namespace corvan
{
namespace embedded
{
std::span<const EmbeddedFile> artwork();
}

namespace
{
constexpr std::array fixedImageIds { "tape_room", "strum_face", "strum_knob", "strum_button_up", "strum_button_down" };

juce::Image decodedOnce (std::string_view id)
{
    static std::map<std::string_view, juce::Image> decoded;
    const auto [entry, isNew] = decoded.try_emplace (id);

    if (isNew)
    {
        const auto file = artworkFile (std::string (id) + ".png");
        entry->second = juce::ImageFileFormat::loadFrom (file.data, file.size);
    }

    return entry->second;
}
} // namespace

juce::Image stockImage (SkinImageSlot slot)
{
    return decodedOnce (infoOf (slot).id);
}

juce::Image stockImage (FixedImage image)
{
    return decodedOnce (fixedImageIds[(std::size_t) image]);
}

EmbeddedFile artworkFile (std::string_view name)
{
    return findEmbeddedFile (embedded::artwork(), name);
}
} // namespace corvan
