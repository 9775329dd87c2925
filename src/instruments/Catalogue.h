#pragma once

#include "instruments/Effect.h"
#include "instruments/Instrument.h"

namespace corvan
{
/** A new engine at its defaults, not yet prepared; nullptr for a number that names no built-in device. */
std::unique_ptr<Instrument> makeInstrument (InstrumentType);
std::unique_ptr<Effect> makeEffect (EffectType);

/** The name on the device's rack unit. Unknown numbers borrow the poly synthesizer's and the tape echo's. */
juce::String displayNameOf (InstrumentType);
juce::String displayNameOf (EffectType);
} // namespace corvan
