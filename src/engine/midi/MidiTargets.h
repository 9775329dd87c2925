#pragma once

#include "engine/loop/LoopBenches.h"
#include "engine/rack/InstrumentRack.h"
#include "engine/sync/Metronome.h"
#include "engine/transport/LoopPoints.h"
#include "engine/transport/Transport.h"

namespace corvan
{
inline constexpr const char* instrumentTargetPrefix = "INST_";
inline constexpr const char* armTargetPrefix = "ARM_";

/** Everything that MIDI can be learned to, and how a target's id leads to it. */
class MidiTargets
{
public:
    /** For the audio thread, inside the block's lock. Takes a value from 0 to 127. */
    using Action = std::function<void (int value)>;

    MidiTargets (Parameters&, Transport&, LoopPoints&, Reel&, Metronome&, InstrumentRack&, LoopBenches&);

    /** Called on the message thread when the learned loop-cut key is pressed. */
    std::function<void()> onLoopCut;

    /** Message thread. Empty for an id that names nothing. */
    Action resolve (const juce::String& target);

private:
    Action resolveInstrumentControl (const juce::String& typeAndControl);
    Action resolveBenchControl (const juce::String& name);
    std::function<void()> resolveKey (const juce::String& target);
    void clearDefects();

    Parameters& parameters;
    Transport& transport;
    LoopPoints& loopPoints;
    Reel& reel;
    Metronome& metronome;
    InstrumentRack& rack;
    LoopBenches& benches;

    /** The keys that do more work than a block has time for. */
    DeferredCall clickToggle { [this] { metronome.toggleClickTrack(); } };
    DeferredCall defectClearing { [this] { clearDefects(); } };
    DeferredCall loopCut { [this] { juce::NullCheckedInvocation::invoke (onLoopCut); } };
};
} // namespace corvan
