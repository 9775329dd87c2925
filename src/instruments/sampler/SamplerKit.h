#pragma once

#include "instruments/sampler/PadSamplerEngine.h"

/** The working kit: what is on the pads now, kept in the settings folder and shared by every sampler.
    All for the message thread, also while the sampler plays.
*/
namespace corvan
{
/** Fills the pads from the kit file or, when there is none, from the standard factory kit. */
void loadSamplerKit (PadSamplerEngine&);

[[nodiscard]] juce::Result writeSamplerKit (const PadSamplerEngine&);

/** Puts a kit from the library on the pads and saves the kit file. An unreadable kit leaves the pads as they are. */
[[nodiscard]] juce::Result loadSamplerPreset (PadSamplerEngine&, const juce::File& kitFolder);

/** Stores the pads in the library, replacing a kit of that name. A name that cannot be a folder's becomes "Kit". */
[[nodiscard]] juce::Result saveSamplerPresetAs (PadSamplerEngine&, const juce::String& name);

/** Copies the start of an audio file into the working kit and puts it on the pad. Does not save the kit file. */
[[nodiscard]] bool importFileIntoPad (PadSamplerEngine&, int padIndex, const juce::File&);

/** A pad's sound and settings, apart from its note. */
struct PadCopy
{
    std::shared_ptr<const Sample> sample;
    juce::XmlElement settings { "PAD" };
};

PadCopy copyOf (const SamplerPad&);

/** The pad gets an audio file of its own, so that nothing done to the original can change it. Saves the kit file. */
[[nodiscard]] juce::Result pasteIntoPad (PadSamplerEngine&, int padIndex, const PadCopy&);

/** Where the working kit keeps a pad's sound of that name. */
juce::File padFile (int padIndex, const juce::String& soundName);
} // namespace corvan
