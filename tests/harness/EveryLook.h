#pragma once

#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinManager.h"
#include "harness/Messages.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** The five factory skins, then the Minimal UI in its dark and its light theme. */
inline constexpr std::array everyLook { "Fenwick", "Fenwick Zoom", "Garrow", "Halden", "Wexley 16", "dark", "light" };

/** The program's two looks, one of which draws every view, as in the running program. */
struct Looks
{
    ~Looks() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    ModernLookAndFeel minimal;
    CustomLookAndFeel skinned;
};

/** Makes one of them the program's look, as the Appearance menu does, and lets the views follow. */
inline void useLook (const juce::String& look, Looks& looks)
{
    const auto skin = getSkinManager();

    if (look == "dark" || look == "light")
    {
        looks.minimal.palette = ThemePalette::builtIn (look == "dark");
        looks.minimal.applyPaletteToColourIds();
        juce::LookAndFeel::setDefaultLookAndFeel (&looks.minimal);
    }
    else
    {
        if (look == "Fenwick")
            skin->setActive (false);
        else
            ASSERT_TRUE (skin->loadSkin (look).wasOk()) << look;

        juce::LookAndFeel::setDefaultLookAndFeel (&looks.skinned);
    }

    runPendingMessages();
}
} // namespace corvan::test
