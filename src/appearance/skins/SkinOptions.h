#pragma once

#include "appearance/skins/SkinSlots.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace corvan
{
enum class KnobMode
{
    automatic = 0,
    filmstrip = 1,
    rotate = 2
};

/** How the console, its masking tape and the writing on the tape are placed. Offsets are in design units. */
struct SkinFraming
{
    float viewZoom = 1.0f;
    int panX = 0, panY = 0;
    int tapeX = 0, tapeY = 0;
    float tapeScale = 1.0f;
    int textX = 0, textY = 0;
    float textScale = 1.0f;

    /** With every number held to its range. */
    SkinFraming limited() const noexcept;

    bool operator== (const SkinFraming&) const = default;
};

/** The console fills the window, with the wood cropped away and the tape lifted to match. */
inline constexpr SkinFraming standardFraming { 1.23f, 0, 5, 0, -35, 0.92f, 0, -20, 1.0f };

/** All that a skin holds apart from its pictures. As constructed, it draws what the stock look draws. */
struct SkinOptions
{
    bool knobTicks = true, knobShadow = true, rackScrews = true, reelShadow = true, tapeStrip = true;
    bool autoFrame = true;
    SkinFraming framing;

    /** Empty for the marker pen. */
    juce::String textFont;
    bool textLinked = true, markerEffect = true;

    PerColourSlot<std::optional<juce::Colour>> colours;
    PerImageSlot<KnobMode> knobModes;

    /** The attributes that the state file and a skin's description share. Each stores the knob modes its own way. */
    void writeAttributes (juce::XmlElement&) const;

    /** Knob pictures tend to bring their own shadow, so a file that is silent about it has none drawn under them. */
    void readAttributes (const juce::XmlElement&, bool hasKnobImages);

    bool operator== (const SkinOptions&) const = default;
};

KnobMode knobModeFromStored (int) noexcept;

/** An opaque colour if the text holds exactly six hexadecimal digits, whatever stands between them. */
std::optional<juce::Colour> parseSkinColour (const juce::String&);

/** Six lower-case digits, or empty. */
juce::String skinColourText (std::optional<juce::Colour>);
} // namespace corvan
