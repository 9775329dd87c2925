#pragma once

#include "appearance/skins/SkinSlots.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The faces of a console key, which a skin's button colour replaces. */
inline const juce::Colour stockKeyFace { 0xffd0c0b0 }, stockKeyFacePressed { 0xffb0a090 };

/** The skin's colour while the skin is on and sets it; otherwise the fallback. */
juce::Colour skinColour (SkinColourSlot, juce::Colour fallback);

/** For text on the windows of built-in instruments and effects. */
juce::Colour skinDeviceTextColour (juce::Colour fallback);

/** The benches keep all their stock colours until the skin sets a bench background or plate. */
juce::Colour skinBenchColour (SkinColourSlot, juce::Colour fallback);
juce::Colour skinBenchTextColour (juce::Colour background, juce::Colour fallback);

/** The background of a built-in instrument's or effect's window. */
juce::Image skinDevicePanelImage (bool instrument);
} // namespace corvan
