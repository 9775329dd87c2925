/*
 * Answers colour and panel questions from the shared skin manager, fetched anew at each call, so
 * callers need not hold it. The caller's fallback stands in where the skin has no colour to give.
 */
#include "appearance/skins/SkinColours.h"

#include "appearance/skins/SkinManager.h"

namespace corvan
{
juce::Colour skinColour (SkinColourSlot slot, juce::Colour fallback)
{
    return getSkinManager()->getColourOr (slot, fallback);
}

juce::Colour skinDeviceTextColour (juce::Colour fallback)
{
    return skinColour (SkinColourSlot::deviceText, fallback);
}

juce::Colour skinBenchColour (SkinColourSlot slot, juce::Colour fallback)
{
    const auto skin = getSkinManager();
    // Without bench colours in the skin, the fallback is returned even if this slot has a colour
    // of its own.
    return skin->hasBenchColours() ? skin->getColourOr (slot, fallback) : fallback;
}

juce::Colour skinBenchTextColour (juce::Colour background, juce::Colour fallback)
{
    return getSkinManager()->benchTextColour (background, fallback);
}

juce::Image skinDevicePanelImage (bool instrument)
{
    const auto skin = getSkinManager();
    // A skin that replaces the effect panel but not the instrument panel has its effect picture
    // used for instruments too, so the two kinds match.
    const auto sharesEffectPanel =
        ! skin->replaces (SkinImageSlot::instrumentPanel) && skin->replaces (SkinImageSlot::effectPanel);

    return skin->imageInForce (instrument && ! sharesEffectPanel ? SkinImageSlot::instrumentPanel
                                                                 : SkinImageSlot::effectPanel);
}
} // namespace corvan
