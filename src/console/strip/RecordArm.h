#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** An armed track blinks until the tape records. */
enum class ArmLight
{
    off,
    dim,
    bright,
    recording
};

ArmLight armLightFor (bool armed, bool tapeRecords, bool blinkLit) noexcept;

/** A strip's "R". A click leaves it as it is: it shows only what `show` says. */
class ArmKey : public juce::ToggleButton
{
public:
    ArmKey();

    void show (ArmLight, bool flat);

private:
    juce::Colour litColour;
};

/** The lamp that goes with the key where that is a picture, and cannot light up itself. */
class RecordLamp : public juce::Component
{
public:
    RecordLamp();

    void show (ArmLight);
    void paint (juce::Graphics&) override;

private:
    ArmLight light = ArmLight::off;
};
} // namespace corvan
