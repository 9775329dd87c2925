#pragma once

#include "appearance/geometry/ConsoleGeometry.h"
#include "console/controls/ConsoleKeys.h"
#include "console/controls/ParameterSliders.h"
#include "engine/Engine.h"

namespace corvan
{
/** The column of one aux return. Its controls are children of the console, which also has it paint their marks. */
class AuxReturnControls
{
public:
    /** Returns count from 0. */
    AuxReturnControls (int aux, Engine&, juce::Component& console);

    void place (const geometry::AuxReturnLayout&);
    void refresh();
    void paint (juce::Graphics&);

    /** A fader's cap is as large as its width makes it. */
    int getThumbRadius() { return UnityMark::of (fader).thumbRadius; }

private:
    const int aux, channel = maxTracks + aux;
    AutomationLanes& automation;

    AutomationKey autoButton;
    ParameterKey muteButton { "MUTE" };
    ChannelFader fader;
    ParameterKnob panKnob;
};

/** The slot that a fader of the console's left column runs in. */
void drawFaderSlot (juce::Graphics&, juce::Rectangle<int> fader, float width);
} // namespace corvan
