/*
 * Builds the ControlSpec values that describe a panel's controls. knob() fills in the common
 * fields, and the other helpers start from it and change the kind, range or unit where theirs
 * differ.
 */
#include "instruments/PanelSpecs.h"

namespace corvan::panel
{
using Kind = ControlSpec::Kind;

ControlSpec knob (juce::String attribute, juce::String learnId, juce::String caption, float initial,
                  juce::NormalisableRange<float> range, juce::String unit)
{
    return { .attribute = std::move (attribute),
             .learnId = std::move (learnId),
             .caption = std::move (caption),
             .range = std::move (range),
             .unit = std::move (unit),
             .initial = initial };
}

ControlSpec choice (juce::String attribute, juce::String learnId, juce::String caption, int initial,
                    juce::StringArray names)
{
    // Values are positions in the list, so four names give 0 to 3 in steps of 1. At least two
    // names are needed, as a range must end above its start. The size is read here, before the
    // names are moved away.
    auto spec = knob (attribute, learnId, caption, (float) initial, { 0.0f, (float) names.size() - 1.0f, 1.0f });
    spec.kind = Kind::integer;
    spec.choices = std::move (names);
    return spec;
}

ControlSpec octaves (juce::String attribute, juce::String learnId, juce::String caption, int initial, float reach)
{
    // A reach of 2 allows the whole octaves from -2 to 2.
    auto spec = knob (attribute, learnId, caption, (float) initial, { -reach, reach, 1.0f }, "oct");
    spec.kind = Kind::integer;
    return spec;
}

ControlSpec cents (juce::String attribute, juce::String learnId, juce::String caption)
{
    return knob (attribute, learnId, caption, 0.0f, { -100.0f, 100.0f }, "ct");
}

ControlSpec toggle (juce::String attribute, juce::String caption, bool initial)
{
    // On and off are the values 1 and 0 within knob()'s default range.
    return with (knob (attribute, {}, caption, initial ? 1.0f : 0.0f), &ControlSpec::kind, Kind::toggle);
}
} // namespace corvan::panel
