/*
 * Checks the texts that describe a MIDI binding to the user: the source from its numeric key, and
 * the target from its id with the help of the machine's parameters. Both tests are tables, and the
 * last rows of the target table show what happens to ids without a name of their own.
 */
#include "settings/MidiNames.h"

#include "harness/Machine.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// Turns "|" into a spaced middle dot, given as UTF-8 bytes, so that the tables stay plain ASCII.
juce::String withDots (const char* text)
{
    return juce::String (text).replace ("|", juce::String::fromUTF8 ("  \xc2\xb7  "));
}
} // namespace

TEST (MidiNames, NameTheChannelAndTheSource)
{
    // The key is channel * 1000 + source, with channel 0 shown as Omni. Sources 0 to 127 are
    // controllers, 128 to 255 are notes and 256 is pitch bend. So 3188 is channel 3 and 188 - 128
    // = note 60, shown as C3.
    const std::pair<MidiLearnKey, const char*> cases[] { { 1007, "Ch 1|CC 7 (Volume)" }, { 74, "Omni|CC 74" },
                                                         { 2000, "Ch 2|CC 0" },          { 3188, "Ch 3|Note C3" },
                                                         { 129, "Omni|Note C#-2" },      { 255, "Omni|Note G8" },
                                                         { 16256, "Ch 16|Pitch Bend" } };

    for (const auto& [key, name] : cases)
        EXPECT_EQ (describeMidiSource (key), withDots (name));
}

TEST (MidiNames, NameEveryKindOfTarget)
{
    // A slot number without a known instrument, or no number at all, falls back to "Instrument".
    // An unknown id is made readable: SOME_THING becomes "Some thing".
    const std::pair<const char*, const char*> cases[] { { "INST_3_RESONANCE", "Poly Synth|Resonance" },
                                                        { "INST_11_LFO_RATE", "Instrument|Rate" },
                                                        { "INST_x_TONE", "Instrument|Tone" },
                                                        { "LOOPBENCH_DUB_VOL", "Loop Bench|Dub vol" },
                                                        { "ARM_3", "Track 3|Record Arm" },
                                                        { "rec_button", "Transport|Record Arm" },
                                                        { "DIGITAL_FINGER", "Stickiness" },
                                                        { "VOL_12", "Track 12 Vol" },
                                                        { "SOME_THING", "Some thing" } };
    Machine machine;

    for (const auto& [id, name] : cases)
        EXPECT_EQ (describeMidiTarget (machine.parameters, id), withDots (name));
}
} // namespace corvan::test
