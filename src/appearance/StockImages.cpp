/*
 * Decodes embedded PNGs on demand and keeps the images for later calls. A slot or a fixed image
 * becomes an id, which is both the key into one shared table and the name of the file without its
 * extension.
 */
#include "appearance/StockImages.h"

#include "support/SideBySide.h"

#include <future>
#include <map>
#include <mutex>

namespace corvan
{
namespace embedded
{
std::span<const EmbeddedFile> artwork();
}

namespace
{
// Indexed by the value of `FixedImage`, so the two must keep the same order.
constexpr std::array fixedImageIds { "tape_room", "strum_face", "strum_knob", "strum_button_up", "strum_button_down" };

/** A thread that asks for a picture while another decodes it waits for that one. */
juce::Image decodedOnce (std::string_view id)
{
    static std::mutex lock;
    // The keys are views, so the characters of an id must outlive the table.
    static std::map<std::string_view, std::shared_future<juce::Image>> decoded;

    const auto decode = [id]
    {
        const auto file = artworkFile (std::string (id) + ".png");
        return juce::ImageFileFormat::loadFrom (file.data, file.size);
    };

    std::shared_future<juce::Image> picture;

    {
        const std::scoped_lock held (lock);
        const auto [entry, isNew] = decoded.try_emplace (id);

        // A deferred decode runs inside the first `get()`, after the lock is released, so
        // different pictures can decode at the same time.
        if (isNew)
            entry->second = std::async (std::launch::deferred, decode).share();

        picture = entry->second;
    }

    return picture.get();
}
} // namespace

juce::Image stockImage (SkinImageSlot slot)
{
    return decodedOnce (infoOf (slot).id);
}

void decodeFacePictures()
{
    // The panels come last.
    constexpr auto firstPanel = (int) SkinImageSlot::effectPanel;
    runSideBySide (firstPanel, [] (int slot) { stockImage ((SkinImageSlot) slot); });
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
