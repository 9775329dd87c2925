/*
 * Turns a target's id into a function that takes a MIDI value. `resolve` does the lookup by text
 * beforehand, so that the action it returns has little left to do on the audio thread. Keys with
 * longer work merely call `request` on a `DeferredCall`. The actions point to this object or to a
 * parameter, and must not be called after either is gone.
 */
#include "engine/midi/MidiTargets.h"

#include <map>

namespace corvan
{
namespace
{
// A button that sends 127 when pressed and 0 when released acts once, on the press.
constexpr int lowestPress = 64;

constexpr float proportionOf (int value) noexcept
{
    return (float) value / 127.0f;
}

juce::String afterUnderscore (const juce::String& id)
{
    return id.fromFirstOccurrenceOf ("_", false, false);
}
} // namespace

MidiTargets::MidiTargets (Parameters& reelParameters, Transport& keys, LoopPoints& loop, Reel& openReel,
                          Metronome& click, InstrumentRack& instruments, LoopBenches& loopBenches)
    : parameters (reelParameters),
      transport (keys),
      loopPoints (loop),
      reel (openReel),
      metronome (click),
      rack (instruments),
      benches (loopBenches)
{
}

MidiTargets::Action MidiTargets::resolve (const juce::String& target)
{
    if (target.startsWith (instrumentTargetPrefix))
        return resolveInstrumentControl (afterUnderscore (target));

    // Asked before the bench prefix, so an id found here counts as a parameter even if it begins
    // with that prefix.
    if (auto* parameter = parameters.find (target))
        return [parameter] (int value) { parameter->setNormalised (proportionOf (value)); };

    if (target.startsWith (loopBenchTargetPrefix))
        return resolveBenchControl (afterUnderscore (target));

    const auto press = resolveKey (target);

    // Without this check an unknown id would get a wrapper that looks valid and throws at the
    // first press.
    if (press == nullptr)
        return {};

    return [press] (int value)
    {
        if (value >= lowestPress)
            press();
    };
}

MidiTargets::Action MidiTargets::resolveInstrumentControl (const juce::String& typeAndControl)
{
    // "INST_3_filter_cutoff" arrives as "3_filter_cutoff" and gives type 3 and control
    // "filter_cutoff", as only the first underscore splits. Neither is checked here, so this
    // action is never empty.
    const auto type = (InstrumentType) typeAndControl.getIntValue();
    const auto control = afterUnderscore (typeAndControl);
    return [this, type, control] (int value) { rack.applyLearnedValue (type, control, proportionOf (value)); };
}

MidiTargets::Action MidiTargets::resolveBenchControl (const juce::String& name)
{
    // Benches get the raw value from 0 to 127, not a proportion.
    if (const auto control = findLoopBenchControl (name))
        return [this, control] (int value) { benches.postLoopBenchMidi (*control, value); };

    return {};
}

std::function<void()> MidiTargets::resolveKey (const juce::String& target)
{
    // Ids count tracks from 1, the reel from 0: "ARM_3" toggles track 2. Text without a number
    // gives -1.
    if (target.startsWith (armTargetPrefix))
        return [this, track = std::max (afterUnderscore (target).getIntValue(), 0) - 1] { reel.toggleArmed (track); };

    // Built anew at each call; the caller gets a copy of one function, which outlives the table.
    const std::map<juce::String, std::function<void()>> keys {
        { "play_button", [this] { transport.setTransportState (TransportState::play); } },
        { "stop_button", [this] { transport.setTransportState (TransportState::stop); } },
        { "rec_button", [this] { transport.recordButtonPressed(); } },
        { "rew_button", [this] { transport.setTransportState (TransportState::rewind); } },
        { "ff_button", [this] { transport.setTransportState (TransportState::fastForward); } },
        { "rtz_button", [this] { transport.returnToZero(); } },
        { "zero_button", [this] { transport.setZeroHere(); } },
        { "loop_clear", [this] { loopPoints.clearLoop(); } },
        { "loop_in", [this] { loopPoints.setLoopInHere(); } },
        { "loop_out", [this] { loopPoints.setLoopOutHere(); } },
        { "loop_toggle", [this] { loopPoints.toggleLoop(); } },
        { "loop_cut", [this] { loopCut.request(); } },
        { "click_toggle", [this] { clickToggle.request(); } },
        { "clear_defects", [this] { defectClearing.request(); } },
    };

    const auto found = keys.find (target);
    return found != keys.end() ? found->second : nullptr;
}

void MidiTargets::clearDefects()
{
    reel.clearAllDefects();
    parameters.age.set (0.0f);
}
} // namespace corvan
