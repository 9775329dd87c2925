#pragma once

#include "appearance/skins/SkinManager.h"

/** What the sections of the skin editor are made of. */
namespace corvan::designer
{
inline const juce::Colour panelColour { 0xff1f1f22 };
inline constexpr int headingHeight = 28;

/** In capitals, over a hairline, at the top of the area. */
void drawSectionHeading (juce::Graphics&, const juce::String& text, juce::Rectangle<int> area);

/** Shows the result's message if it failed. */
void report (const juce::Result&);

/** Small grey text that follows its control about, on the control's left. */
class Caption : public juce::Label
{
public:
    Caption (const juce::String& text, juce::Component& control);
};

/** A box to type a number or a colour into. */
class Field : public juce::Label
{
public:
    Field (const juce::String& caption, const juce::String& description, const juce::String& unit);

    /** Leaves a field alone while the user is typing in it. */
    void show (const juce::String& text, std::optional<juce::Colour> background = {});

private:
    Caption caption;
};

class Switch : public juce::ToggleButton
{
public:
    Switch (const juce::String& text, const juce::String& tooltip);
};

/** The switch of one of the skin's options. */
class OptionSwitch : public Switch
{
public:
    OptionSwitch (SkinManager&, bool SkinOptions::*, const juce::String& text, const juce::String& tooltip);

    void refreshFromSkin();

private:
    SkinManager& skin;
    bool SkinOptions::*const option;
};
} // namespace corvan::designer
