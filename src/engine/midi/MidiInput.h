#pragma once

#include "engine/midi/IncomingMidiLog.h"
#include "engine/midi/MidiLearn.h"
#include "engine/midi/MidiTargets.h"
#include "engine/midi/RemoteControl.h"

namespace corvan
{
/** Where all incoming MIDI passes first: remote commands, then MIDI learn, then the map, and what is left plays the
    instruments.
*/
class MidiInput
{
    /** A binding, ready for the audio thread. */
    struct Route
    {
        MidiLearnKey key;
        MidiTargets::Action action;
        MidiPassMode passMode;
        bool drivesInstrumentControl;
    };

    RemoteControl& remote;
    MidiTargets& targets;
    const InstrumentRack& rack;
    EngineLocks& locks;

    /** In order of key. Declared before the map, which fills it as it is made. */
    std::vector<Route> routes;

public:
    /** Reads the user's map. */
    MidiInput (RemoteControl&, MidiTargets&, const InstrumentRack&, EngineLocks&);

    MidiMap map;
    MidiLearn learn { map };
    IncomingMidiLog log;

    /** Audio thread, inside the block's lock. Fills the block's `instrumentMidi` afresh from its `midiIn`. */
    void dispatch (Block&) noexcept;

private:
    void rebuildRoutes (const MidiBindings&);
    std::span<const Route> routesOf (MidiLearnKey) const noexcept;

    /** Each returns true when the instruments are not to hear the message. */
    bool take (std::span<const std::uint8_t> message) noexcept;
    bool driveTargets (LearnableMessage) noexcept;
};
} // namespace corvan
