/*
 * Shows whether a track is armed, as a lit key or as a drawn lamp. A pure function turns the
 * armed, recording and blink states into one light, which is then handed to either component;
 * neither keeps time or changes the arming itself.
 */
#include "console/strip/RecordArm.h"

namespace corvan
{
ArmLight armLightFor (bool armed, bool tapeRecords, bool blinkLit) noexcept
{
    // Recording is tested before the blink, so the light holds steady while the tape runs in
    // record.
    if (! armed)
        return ArmLight::off;

    if (tapeRecords)
        return ArmLight::recording;

    return blinkLit ? ArmLight::bright : ArmLight::dim;
}

ArmKey::ArmKey() : ToggleButton ("R")
{
    setTooltip ("Record Arm: Enables this track for recording.");
    setClickingTogglesState (false);
    setWantsKeyboardFocus (false);
}

void ArmKey::show (ArmLight light, bool flat)
{
    const juce::Colour bright (flat ? 0xffe74c3c : 0xffff0000), dim (flat ? 0xff902f25 : 0xff550000);

    setToggleState (light != ArmLight::off, juce::dontSendNotification);

    // Colours are set only when they change, so a steady light costs nothing. An unlit key takes
    // the bright one.
    if (const auto colour = light == ArmLight::dim ? dim : bright; std::exchange (litColour, colour) != colour)
        for (const auto id : { juce::TextButton::textColourOnId, juce::TextButton::buttonOnColourId })
            setColour (id, colour);
}

RecordLamp::RecordLamp()
{
    setSize (10, 10);
    setInterceptsMouseClicks (false, false);
}

void RecordLamp::show (ArmLight newLight)
{
    if (std::exchange (light, newLight) != newLight)
        repaint();
}

void RecordLamp::paint (juce::Graphics& g)
{
    // Indexed by `ArmLight`, so the order must match the enum: `dim` is 1 and gives 0xff550000.
    constexpr std::array<juce::uint32, 4> glow { 0xff330000, 0xff550000, 0xffff2222, 0xffff0000 };
    const auto socket = getLocalBounds().toFloat();

    g.setColour (juce::Colours::black);
    g.fillEllipse (socket);
    g.setColour (juce::Colour (glow[(std::size_t) light]));
    g.fillEllipse (socket.reduced (1.0f));
    g.setColour (juce::Colours::white.withAlpha (0.4f));
    g.fillEllipse (3.0f, 3.0f, 2.0f, 2.0f);
}
} // namespace corvan
