#pragma once

#include "engine/Engine.h"

/** The engine's settings as XML: all that a reel stores but its audio. Message thread. */
namespace corvan
{
/** The parameters and the reel's free properties, under the root "PARAMETERS". */
std::unique_ptr<juce::XmlElement> writeParameterState (Engine&);

/** Also takes the tempo from them, and forgets the undo history. The rack and the automation are left alone. */
void readParameterState (Engine&, const juce::XmlElement&);

/** One document with the parameters, the rack and the automation. */
std::unique_ptr<juce::XmlElement> writeEngineState (Engine&);

/** Restores whichever of the three the document holds. The tapes, the transport and the benches stay as they are. */
void readEngineState (Engine&, const juce::XmlElement&);
} // namespace corvan
