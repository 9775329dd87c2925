#pragma once

#include "appearance/skins/SkinManager.h"

/** The knobs and fader caps of the skinned look, drawn from the pictures in force. */
namespace corvan::skinned
{
/** By the start of the id: "EQ_", "TRIM", "PAN" (or "_PAN" at its end) and "AUX". */
SkinImageSlot knobSlotFor (const SkinManager&, const juce::String& componentId);

/** The square of a filmstrip that shows this much of the travel. */
juce::Rectangle<int> filmstripFrame (const juce::Image& strip, float proportion);

/** Angles are clockwise from straight up. */
void drawKnob (juce::Graphics&, const SkinManager&, const juce::Slider&, juce::Rectangle<float> area, float proportion,
               juce::Range<float> travel);

/** A vertical fader's cap is as wide as the fader and keeps its picture's shape. */
float faderCapHeight (const juce::Image& cap, float faderWidth) noexcept;
void drawFaderCap (juce::Graphics&, const juce::Image& cap, const juce::Slider&, juce::Rectangle<float> area);
} // namespace corvan::skinned
