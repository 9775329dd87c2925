/*
 * Picks the four colours of a tool window from the minimal look's palette if there is one, and
 * otherwise from the skin, with fallbacks.
 */
#pragma once

#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
/** The ground of a tool window, the plate that lies on it, and the lettering on each. */
struct ToolColours
{
    static ToolColours inForce()
    {
        if (const auto* look = minimalLook())
        {
            const auto& theme = look->palette;
            // A dark theme gets its plate by lightening the ground, a light one from a palette
            // colour of its own.
            const auto plate = theme.isDark ? theme.cChassis1.brighter (0.12f) : theme.cStrip;
            return { theme.cChassis1, plate, theme.cDark, theme.cDark };
        }

        const auto background = skinColour (SkinColourSlot::benchBackground, juce::Colour (0xff41504a));
        const auto plate = skinColour (SkinColourSlot::benchPlate, juce::Colour (0xff8f9a90));

        // The values follow the order in which the members are declared. Each lettering colour is
        // chosen against the ground it lies on.
        return { background, plate, skinBenchTextColour (background, juce::Colour (0xffe9e2d2)),
                 skinBenchTextColour (plate, juce::Colour (0xd9000000)) };
    }

    juce::Colour background, plate, textOnBackground, textOnPlate;

    bool operator== (const ToolColours&) const = default;
};
} // namespace corvan
