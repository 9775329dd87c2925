#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** What an editor derives from to tell the looks which of the controls inside it waits for a MIDI message. */
class LearnTargetSource
{
public:
    virtual ~LearnTargetSource() = default;

    /** True while MIDI learn is armed for the control with this component id. */
    virtual bool isLearnTarget (const juce::String& componentId) const = 0;
};

/** Asks the nearest LearnTargetSource among the control's parents. */
bool isLearnTarget (const juce::Component& control);

/** Outlines and tints a button while it is the learn target. */
void drawLearnBox (juce::Graphics&, const juce::Button&, juce::Colour outline, float outlineWidth, float tintAlpha);

/** A button looks pressed while it is held and while it is toggled on. */
inline bool looksPressed (const juce::Button& button, bool down) noexcept
{
    return down || button.getToggleState();
}

/** Halfway between the strongest and the weakest channel is below a half. */
bool isDarkColour (juce::Colour) noexcept;

/** The well that a push key sits in, and what the key looks like once it has sunk into it. */
struct KeyStyle
{
    juce::uint32 well;
    float pressedTop, pressedEdgeAlpha, pressedEdgeWidth;
};

inline constexpr KeyStyle consoleKeyStyle { 0xff151515, 4.0f, 0.3f, 2.0f };
inline constexpr KeyStyle rackKeyStyle { 0xff222222, 3.0f, 0.15f, 1.0f };

/** Fills the button with a bevelled key. */
void drawPushKey (juce::Graphics&, const juce::Button&, juce::Colour face, bool pressed, const KeyStyle&);

/** Where the caption of such a key goes: it sinks with the key. */
juce::Rectangle<int> keyCaptionArea (const juce::Button&, bool pressed);
} // namespace corvan
