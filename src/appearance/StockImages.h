#pragma once

#include "appearance/skins/SkinSlots.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Message thread. The built-in picture of a slot, decoded on first use and shared by all: do not draw into it.
    The backdrop and the pan and trim knobs have none, and give an invalid image.
*/
juce::Image stockImage (SkinImageSlot);
} // namespace corvan
