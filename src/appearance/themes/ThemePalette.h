#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The colours of the Minimal UI. The members are named as their attributes in theme files. */
struct ThemePalette
{
    juce::Colour cBg, cChassis1, cChassis2, cKnob, cFaderCap, cFaderTrack, cSlot, cScreen, cTape, cVU, cMeter, cReel;
    juce::Colour cButton, cTransport, cStrip;

    /** `cDark` is the general text colour, which is light in a dark theme. */
    juce::Colour cDark, cLabel2, cRackText, cButtonText;
    juce::Colour cAccent, cRed, cSolo, cSend;
    bool isDark = false;

    static ThemePalette builtIn (bool dark);

    /** The green of the CRT display mode. */
    static ThemePalette phosphor();

    /** The colours alone, without the dark flag. */
    void writeColours (juce::XmlElement&) const;

    /** A missing colour stays as it is, except that button captions then follow the text, as in older themes. */
    void readColours (const juce::XmlElement&);

    bool operator== (const ThemePalette&) const = default;
};

using ThemeColour = juce::Colour ThemePalette::*;

/** The dark flag and the colours. */
void writeThemeColours (juce::XmlElement&, const ThemePalette&);
void readThemeElement (const juce::XmlElement&, ThemePalette&);

/** The presets that come with the program, by name. */
std::vector<std::pair<juce::String, ThemePalette>> stockThemes();

/** What the CRT display mode draws with, and on. */
inline const juce::Colour phosphorGreen { 0xff35ff8a }, phosphorGround { 0xff0b140e };
} // namespace corvan
