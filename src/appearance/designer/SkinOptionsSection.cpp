/*
 * Binds five switches to members of SkinOptions and offers a button that opens the skins page of
 * the given site. Each switch is built with the manager and the member it stands for, so this
 * class only lays them out and passes refreshes on to them.
 */
#include "appearance/designer/SkinOptionsSection.h"

#include "appearance/designer/SkinFilesSection.h"

namespace corvan::designer
{
namespace
{
juce::String whileSkinIsOn (const juce::String& tooltip)
{
    return tooltip + " Only applies while Use Custom Skin is on.";
}
} // namespace

SkinOptionsSection::SkinOptionsSection (SkinManager& skin, const juce::String& siteAddress)
    : ticks (skin, &SkinOptions::knobTicks, "Draw knob tick marks",
             whileSkinIsOn ("Off = the app stops ringing every knob with tick marks, for chassis art that paints its "
                            "own scales.")),
      knobShadow (skin, &SkinOptions::knobShadow, "Knob shadow",
                  whileSkinIsOn ("Off = the app stops laying a soft shadow under each knob, for knob art that already "
                                 "has one baked in.")),
      screws (skin, &SkinOptions::rackScrews, "Rack screws",
              whileSkinIsOn ("Off = the rack faceplates lose their rack ears and crosshead screws, leaving a plain "
                             "plate. For flat skins where bolted-in hardware looks out of place.")),
      tape (skin, &SkinOptions::tapeStrip, "Masking tape strip",
            whileSkinIsOn ("Off = no tape graphic behind the track names at all, for chassis art that paints its own "
                           "label plates. The names still appear.")),
      reelShadow (skin, &SkinOptions::reelShadow, "Reel shadow",
                  whileSkinIsOn ("Off = no soft shadow under the reel flanges. For flat or pixel-art reels, where a "
                                 "blurred halo looks wrong."))
{
    for (auto* option : switches())
        addAndMakeVisible (option);

    addAndMakeVisible (templates);
    // Without an address the button stays visible but disabled, and gets neither tooltip nor
    // action.
    templates.setEnabled (siteAddress.isNotEmpty());

    if (siteAddress.isNotEmpty())
    {
        // Trailing slashes are trimmed so that the joined address has just one before "skins". The
        // lambda below copies the page, since it runs long after this constructor has returned.
        const auto page = siteAddress.trimCharactersAtEnd ("/") + "/skins";
        templates.setTooltip ("Opens " + page + " -- blank templates to paint over, and finished skins to download.");
        templates.onClick = [page] { juce::URL (page).launchInDefaultBrowser(); };
    }
}

void SkinOptionsSection::refreshFromSkin()
{
    for (auto* option : switches())
        option->refreshFromSkin();
}

void SkinOptionsSection::resized()
{
    constexpr int rowHeight = 26, gap = 10;
    auto row = getLocalBounds().removeFromTop (rowHeight);

    ticks.setBounds (row.removeFromLeft (168));

    // Each step takes the gap along with the width and then trims it off, so after the ticks,
    // which end at 168, the switches start at 178, 316 and 444.
    for (const auto& [option, width] : { std::pair { &knobShadow, 128 }, { &screws, 118 }, { &tape, 168 } })
        option->setBounds (row.removeFromLeft (gap + width).withTrimmedLeft (gap));

    // Taken from what the switches have left, so in a narrow section this button shrinks instead
    // of covering them.
    templates.setBounds (row.removeFromRight (SkinFilesSection::buttonsWidth));
    // The second row hangs from the bottom edge: at the section's height of 56 it starts at 30, 4
    // below the first.
    reelShadow.setBounds (ticks.getBounds().withBottomY (getHeight()));
}
} // namespace corvan::designer
