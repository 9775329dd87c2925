/*
 * Sorts each block's incoming MIDI into what the bench itself uses and what goes on to the
 * instruments. dispatch() offers each message to take(), which tries remote commands, MIDI learn
 * and the mapped routes, and passes on only what that leaves. The routes are a copy of the map
 * with its targets already resolved, which rebuildRoutes() swaps in while the audio is suspended.
 */
#include "engine/midi/MidiInput.h"

namespace corvan
{
// The map calls back while it is being made, so the members that rebuildRoutes() uses have to be
// declared before it.
MidiInput::MidiInput (RemoteControl& remoteControl, MidiTargets& midiTargets, const InstrumentRack& instruments,
                      EngineLocks& engineLocks)
    : remote (remoteControl),
      targets (midiTargets),
      rack (instruments),
      locks (engineLocks),
      map ([this] (const MidiBindings& bindings) { rebuildRoutes (bindings); })
{
}

void MidiInput::rebuildRoutes (const MidiBindings& bindings)
{
    // Built before the suspension, which then lasts only for a swap. The old routes end up in here
    // and are freed after the suspension has ended, as it was declared later. The order of the
    // bindings is kept, and routesOf() needs it to be by key.
    std::vector<Route> built;

    for (const auto& [key, target, passMode] : bindings)
        built.push_back ({ key, targets.resolve (target), passMode, target.startsWith (instrumentTargetPrefix) });

    const ScopedSuspension suspension (locks);
    routes.swap (built);
}

void MidiInput::dispatch (Block& block) noexcept
{
    auto& passed = block.buses.instrumentMidi;
    passed.clear();

    for (const auto event : block.midiIn)
        if (! take ({ event.data, (std::size_t) event.numBytes }))
            passed.addEvent (event.data, event.numBytes, event.samplePosition);
}

bool MidiInput::take (std::span<const std::uint8_t> bytes) noexcept
{
    const auto message = classifyLearnMessage (bytes);

    if (! message.has_value())
        return remote.parseRemoteSysEx (bytes);

    // A message that MIDI learn captures stops here, so it does not also move a target it is
    // already mapped to.
    const auto taken = learn.capture (message->key) || driveTargets (*message);
    log.recordIncomingMidiEvent (*message, taken);
    return taken;
}

std::span<const MidiInput::Route> MidiInput::routesOf (MidiLearnKey key) const noexcept
{
    return std::ranges::equal_range (routes, key, {}, &Route::key);
}

bool MidiInput::driveTargets (LearnableMessage message) noexcept
{
    auto found = routesOf (message.key);

    // Tried only when nothing is bound to the exact key, so the two kinds of binding never act on
    // the same message.
    if (found.empty())
        found = routesOf (midiCodeOf (message.key));

    if (found.empty())
        return false;

    auto mode = MidiPassMode::automatic;
    auto drivesInstrumentControl = false;

    for (const auto& route : found)
    {
        // A route without an action does nothing, but its pass mode still counts below.
        if (route.action != nullptr)
            route.action (message.value);

        // The order of the routes does not matter: alwaysPass beats everything, and neverPass
        // beats only automatic.
        if (route.passMode == MidiPassMode::alwaysPass
            || (route.passMode == MidiPassMode::neverPass && mode == MidiPassMode::automatic))
            mode = route.passMode;

        drivesInstrumentControl |= route.drivesInstrumentControl;
    }

    return passesMidiEventFilter (message.key, drivesInstrumentControl, rack.anyRackSlotLoaded(), mode);
}
} // namespace corvan
