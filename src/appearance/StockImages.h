#pragma once

#include "appearance/skins/SkinSlots.h"
#include "support/EmbeddedFile.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Any thread. The built-in picture of a slot, decoded on first use and shared by all: do not draw into it.
    The backdrop and the pan and trim knobs have none, and give an invalid image.
*/
juce::Image stockImage (SkinImageSlot);

/** Any thread. Decodes, side by side, the built-in pictures of every slot but the panels of the device windows, so
    that the face need not wait for them the first time that it shows. Returns once all are decoded.
*/
void decodeFacePictures();

/** The built-in pictures that no skin replaces. */
enum class FixedImage
{
    tapeRoom,
    strumPlateFace,
    strumKnob,
    strumButtonUp,
    strumButtonDown
};

juce::Image stockImage (FixedImage);

/** A file that the painter in resources/artwork made, or an empty one. */
EmbeddedFile artworkFile (std::string_view name);
} // namespace corvan
