#pragma once

#include "engine/rack/InsertPlugin.h"
#include "engine/rack/InstrumentPlugin.h"

/** One entry's element in the rack state. Message thread.

    A hosted plug-in is read as a placeholder. A number outside its range is read as if it were missing.
*/
namespace corvan
{
inline constexpr auto hostedInstrumentTag = "INSTRUMENT";
inline constexpr auto builtInInstrumentTag = "BUILTIN_INSTRUMENT";

void writeInstrumentState (juce::XmlElement& container, const InstrumentPlugin&);
std::shared_ptr<InstrumentPlugin> readInstrumentState (const juce::XmlElement&);

/** `hostedTag` names the list's hosted entries; its built-in ones put "BUILTIN_" before it. */
void writeInsertState (juce::XmlElement& container, const InsertPlugin&, const juce::String& hostedTag);
std::shared_ptr<InsertPlugin> readInsertState (const juce::XmlElement&);
int readTargetTrack (const juce::XmlElement&);

int readIntWithin (const juce::XmlElement&, juce::StringRef attribute, int lowest, int highest, int fallback);
} // namespace corvan
