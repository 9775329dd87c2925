#pragma once

#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinManager.h"
#include "harness/Messages.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** The five factory skins, then the Minimal UI in its dark and its light theme. */
inline constexpr std::array everyLook { "Fenwick", "Fenwick Zoom", "Garrow", "Halden", "Wexley 16", "dark", "light" };

/** Makes one of them the program's look, as the Appearance menu does, and lets the views follow. */
inline void useLook (const juce::String& look, ModernLookAndFeel& minimal)
{
    const auto skin = getSkinManager();

    if (look == "Fenwick")
        skin->setActive (false);
    else if (look == "dark" || look == "light")
    {
        minimal.palette = ThemePalette::builtIn (look == "dark");
        minimal.applyPaletteToColourIds();
        juce::LookAndFeel::setDefaultLookAndFeel (&minimal);
    }
    else
        ASSERT_TRUE (skin->loadSkin (look).wasOk()) << look;

    runPendingMessages();
}
} // namespace corvan::test
