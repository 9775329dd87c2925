#pragma once

#include "support/Control.h"

/** Short ways to write the usual rows of an instrument's table of controls. */
namespace corvan::panel
{
/** The skew of frequencies and times, which gives most of a knob's travel to the low end. */
inline constexpr float lowEndSkew = 0.3f;

ControlSpec knob (juce::String attribute, juce::String learnId, juce::String caption, float initial,
                  juce::NormalisableRange<float> range = { 0.0f, 1.0f }, juce::String unit = {});

ControlSpec choice (juce::String attribute, juce::String learnId, juce::String caption, int initial,
                    juce::StringArray names);

/** Shifts by whole octaves, as far as `reach` either way. */
ControlSpec octaves (juce::String attribute, juce::String learnId, juce::String caption, int initial, float reach);

/** Detunes by up to a semitone either way. */
ControlSpec cents (juce::String attribute, juce::String learnId, juce::String caption);

ControlSpec toggle (juce::String attribute, juce::String caption, bool initial);

/** The same control with one more field filled in. */
template <typename Field, typename Value>
ControlSpec with (ControlSpec spec, Field ControlSpec::*field, Value value)
{
    spec.*field = value;
    return spec;
}
} // namespace corvan::panel
