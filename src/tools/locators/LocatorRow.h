#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "tools/ToolColours.h"

namespace corvan
{
/** One line of the locators window. Its owner fills the labels and answers the keys. */
class LocatorRow : public juce::Component
{
public:
    static constexpr int height = 44;

    LocatorRow (ConsoleButtonLook&, bool shaded);

    void setColours (const ToolColours&);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextButton goButton { "GO", "Locate the transport to this position" };
    juce::TextButton setButton { "SET", "Move this locator to the current tape position" };
    juce::TextButton deleteButton { "X", "Delete this locator" };
    juce::Label nameLabel, timeLabel;

private:
    const bool isShaded;
    juce::Colour shade;
};
} // namespace corvan
