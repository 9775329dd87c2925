/*
 * Gives the appearance tests a live skin manager, along with helpers that encode pictures in
 * memory, write them to scratch files and load them into slots. fill chains these helpers, and
 * restart replaces the manager so that a test sees only what was stored.
 */
#pragma once

#include "appearance/skins/SkinLibrary.h"
#include "appearance/skins/SkinManager.h"
#include "harness/ScratchHome.h"
#include "support/AtomicFile.h"

#include <gtest/gtest.h>

namespace corvan::test
{
template <typename Format = juce::PNGImageFormat>
juce::MemoryBlock pictureBytes (int width, int height, juce::Colour colour = juce::Colours::red)
{
    juce::Image image (juce::Image::RGB, width, height, false);
    image.clear (image.getBounds(), colour);
    juce::MemoryOutputStream out;
    Format().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

inline juce::MemoryBlock bytesOf (std::string_view text)
{
    return { text.data(), text.size() };
}

inline juce::File fileHolding (const juce::File& file, const juce::MemoryBlock& bytes)
{
    EXPECT_TRUE (writeFile (file, bytes).wasOk());
    return file;
}

class SkinFixture : public testing::Test
{
protected:
    void fill (SkinImageSlot slot, juce::Colour colour = juce::Colours::red)
    {
        const auto file = fileHolding (scratchFile ("picture.png"), pictureBytes (8, 8, colour));
        ASSERT_TRUE (skin->loadSlotImage (slot, file).wasOk());
    }

    /** As at the next start of the program. */
    void restart()
    {
        // The old manager has to go first: getSkinManager hands out the existing one while it is
        // alive, so nothing would be read again.
        skin.reset();
        skin = getSkinManager();
    }

    std::shared_ptr<SkinManager> skin = getSkinManager();
};
} // namespace corvan::test
