#pragma once

#include "instruments/Instrument.h"

namespace corvan
{
/** Each writes the presets of its bank that are missing, and leaves alone what is there. A failure is silent, since the
    next start tries again.
*/
void writeMonoBassPresets();
void writePolySynthPresets();
void writeSlideSynthPresets();
void writeStageKeyboardPresets();

/** A sound of those banks as it left the factory, whatever has become of its file. */
std::optional<juce::XmlElement> factoryPreset (InstrumentType, juce::StringRef name);
} // namespace corvan
