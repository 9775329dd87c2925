#include "settings/MidiNames.h"

#include "engine/midi/MidiTargets.h"

#include <map>

namespace corvan
{
namespace
{
constexpr int longestParameterName = 48;
constexpr int octaveOfMiddleC = 3;

juce::String joined (const juce::String& group, const juce::String& name)
{
    return group + juce::String::fromUTF8 ("  \xc2\xb7  ") + name;
}

juce::String describeCode (int code)
{
    static const std::map<int, juce::String> controllers { { 1, "Mod Wheel" },      { 7, "Volume" },
                                                           { 10, "Pan" },           { 11, "Expression" },
                                                           { 64, "Sustain" },       { 66, "Sostenuto" },
                                                           { 67, "Soft Pedal" },    { 120, "All Sound Off" },
                                                           { 123, "All Notes Off" } };

    if (code >= pitchWheelCode)
        return "Pitch Bend";

    if (code >= firstNoteCode)
        return "Note " + juce::MidiMessage::getMidiNoteName (code - firstNoteCode, true, true, octaveOfMiddleC);

    const auto named = controllers.find (code);
    return "CC " + juce::String (code) + (named != controllers.end() ? " (" + named->second + ")" : "");
}

juce::String instrumentName (int type)
{
    static constexpr std::array names { "Mono Bass",   "Rhythm Machine",  "Poly Synth",  "Tannerin",  "Stage Keyboard",
                                        "Pad Sampler", "Arp / Sequencer", "Strum Plate", "Wurlitzer", "Tessit" };

    return type >= 1 && type <= (int) names.size() ? names[(std::size_t) type - 1] : "Instrument";
}

const std::map<juce::String, juce::String>& fixedTargetNames()
{
    static const std::map<juce::String, juce::String> names {
        { "play_button", joined ("Transport", "Play") },
        { "stop_button", joined ("Transport", "Stop") },
        { "rec_button", joined ("Transport", "Record Arm") },
        { "rew_button", joined ("Transport", "Rewind") },
        { "ff_button", joined ("Transport", "Fast Forward") },
        { "rtz_button", joined ("Transport", "Return To Zero") },
        { "zero_button", joined ("Transport", "Reset Counter") },
        { "loop_in", joined ("Loop", "Set In") },
        { "loop_out", joined ("Loop", "Set Out") },
        { "loop_toggle", joined ("Loop", "On / Off") },
        { "loop_clear", joined ("Loop", "Clear") },
        { "loop_cut", joined ("Loop", "Cut Section") },
        { "click_toggle", "Click Track" },
        { "clear_defects", "Clear Tape Defects" },
        { "DIGITAL_FINGER", "Stickiness" },
    };

    return names;
}
} // namespace

juce::String describeMidiSource (MidiLearnKey key)
{
    const auto channel = midiChannelOf (key);
    return joined (channel > 0 ? "Ch " + juce::String (channel) : "Omni", describeCode (midiCodeOf (key)));
}

juce::String describeInstrumentTarget (const juce::String& controlId)
{
    const auto words = controlId.replaceCharacter ('_', ' ').toLowerCase();
    return words.substring (0, 1).toUpperCase() + words.substring (1);
}

juce::String describeMidiTarget (Parameters& parameters, const juce::String& targetId)
{
    const auto afterPrefix = targetId.fromFirstOccurrenceOf ("_", false, false);

    if (targetId.startsWith (instrumentTargetPrefix))
        return joined (instrumentName (afterPrefix.getIntValue()),
                       describeInstrumentTarget (targetId.fromLastOccurrenceOf ("_", false, false)));

    if (targetId.startsWith (loopBenchTargetPrefix))
        return joined ("Loop Bench", describeInstrumentTarget (afterPrefix));

    if (targetId.startsWith (armTargetPrefix))
        return joined ("Track " + afterPrefix, "Record Arm");

    if (const auto fixed = fixedTargetNames().find (targetId); fixed != fixedTargetNames().end())
        return fixed->second;

    if (const auto* parameter = parameters.find (targetId))
        return parameter->ranged.getName (longestParameterName);

    return describeInstrumentTarget (targetId);
}
} // namespace corvan
