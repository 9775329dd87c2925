#pragma once

#include "engine/Parameters.h"
#include "engine/midi/MidiLearnKey.h"

/** The two ends of a MIDI binding, in words. */
namespace corvan
{
/** The channel, then the controller, the note or the wheel. */
juce::String describeMidiSource (MidiLearnKey);

/** "LFO_RATE" reads "Lfo rate". */
juce::String describeInstrumentTarget (const juce::String& controlId);

juce::String describeMidiTarget (Parameters&, const juce::String& targetId);
} // namespace corvan
