#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "engine/automation/AutomationLanes.h"

namespace corvan
{
/** A raised key of the console. It never takes the keyboard, which stays with the machine's shortcuts. */
class ConsoleKey : public juce::TextButton
{
public:
    explicit ConsoleKey (const juce::String& caption, const juce::String& tooltip = {});
    ~ConsoleKey() override;

    /** Nothing for the stock face. */
    void setLitFace (std::optional<juce::Colour>);

protected:
    void setCaptionColour (juce::Colour);

private:
    void takeColours();

    const juce::SharedResourcePointer<ConsoleButtonLook> look;
    std::optional<juce::Colour> litFace;
};

/** A key that shows a switch of the reel and flips it. Its `onClick` runs after a click, and for no other change. */
class ParameterKey : public ConsoleKey
{
public:
    using ConsoleKey::ConsoleKey;

    /** Lets go of the parameter it had. The new one's id becomes the component's, which MIDI learn goes by. */
    void attachTo (Parameter&);

private:
    using ConsoleKey::clicked;
    void clicked() override;

    std::optional<juce::ParameterAttachment> attachment;
};

/** Shows a channel's automation mode, and offers the others. */
class AutomationKey : public ConsoleKey
{
public:
    explicit AutomationKey (const juce::String& tooltip = {});

    void show (AutomationMode);

    std::function<void (AutomationMode)> onModeChosen;

private:
    using ConsoleKey::clicked;
    void clicked() override;

    AutomationMode shown = AutomationMode::off;
};

/** A dark key whose caption tells something by its colour. */
class IndicatorKey : public juce::TextButton
{
public:
    IndicatorKey (const juce::String& name, const juce::String& tooltip, juce::Colour face);

    void show (const juce::String& caption, juce::Colour);

private:
    std::optional<juce::Colour> captionColour;
};
} // namespace corvan
