#pragma once

#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/widgets/Sliders.h"
#include "console/controls/ValueTexts.h"
#include "engine/automation/AutomationLanes.h"

namespace corvan
{
/** A knob of the console, which shows its value while it is dragged. */
class ParameterKnob : public RightClickSlider
{
public:
    ParameterKnob();

    /** Lets go of the parameter it had. The new one's id becomes the component's, which MIDI learn goes by. */
    void attachTo (Parameter&, const ValueText&);

    /** While it is, a change of the value is the user's doing. */
    bool isHeld() const noexcept { return held; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    std::optional<juce::SliderParameterAttachment> attachment;
    bool held = false;
};

/** The fader of a track or an aux return. It tells the automation while the user holds it. */
class ChannelFader : public ParameterKnob
{
public:
    ChannelFader (const Parameters&, AutomationLanes&);
    ~ChannelFader() override;

    void bindToChannel (int channel);

    void resized() override;
    void startedDragging() override;
    void stoppedDragging() override;

private:
    bool isTrack() const noexcept { return channel < maxTracks; }

    const Parameters& parameters;
    AutomationLanes& automation;
    int channel = 0;
    bool touching = false;
};

/** The line and the "0" at the left of a fader, where its cap stands at unity gain. */
struct UnityMark
{
    juce::Rectangle<int> fader;
    int thumbRadius = 0;

    /** How far up its travel the fader is then, 0 to 1. */
    float proportion = 0.0f;

    static UnityMark of (juce::Slider&);

    /** Draws nothing for a skin on show that has switched tick marks off. */
    void draw (juce::Graphics&, juce::Colour, float fontHeight = 10.0f) const;
};

/** For a mark on a flat panel, or with nullptr on the chassis. */
juce::Colour unityMarkColour (const ModernLookAndFeel* flat);
} // namespace corvan
