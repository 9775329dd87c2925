#include "engine/Engine.h"

namespace corvan
{
Engine::Engine (juce::AudioProcessor& host) : parameters (host, changes)
{
    rack.host.playHead = &playHead;
    rack.onInstrumentSlotRemoved = [this] (int slot) { benches.followInstrumentRemoval (slot); };
    midiTargets.onLoopCut = [this] { loopCut(); };

    // The preferences that the settings have put into the parameters are where a session begins, not a change to it.
    parameters.flush();
    changes.clear();
}

void Engine::loopCut()
{
    if (edits.loopCut())
        transport.setZeroHere();
}

void Engine::prepare (double sampleRate, int maxBlockSize)
{
    const ScopedTapeAccess access (locks);

    transport.setTransportState (TransportState::stop);
    prepareTape (sampleRate);

    sounds.prepare (sampleRate);
    clock.prepare (sampleRate);
    rack.prepare (sampleRate, maxBlockSize);
    benches.prepare (sampleRate);
    mixer.prepare (sampleRate, maxBlockSize);
    returns.prepare (sampleRate);
    master.prepare (sampleRate);
    output.restartFadeIn();
}

void Engine::setMayRest (bool shouldRest) noexcept
{
    restAllowed = shouldRest;
    deck.setMayRest (shouldRest);
    mixer.setMayRest (shouldRest);
    returns.setMayRest (shouldRest);
    rack.effects.setMayRest (shouldRest);
}

void Engine::prepareTape (double sampleRate)
{
    if (! reel.prepare (sampleRate, reelSecondsForChoice (parameters.tapeLength.getInt())))
    {
        // The tape that is on runs at another rate, so nothing may be recorded over it.
        status.readOnlyMode = true;
        notices.show ("Out of Memory", "There is not enough memory for the reel at this sample rate.");
    }

    edits.history.clearUndoHistory();
    deck.prepare();
    metronome.renderClickTrack();
}

void Engine::eraseTrack (int track)
{
    if (! reel.hasTrack (track))
        return;

    // Undoing an older splice would bring a piece of the erased audio back.
    edits.history.clearUndoHistory();

    const ScopedTapeAccess access (locks);
    reel.clearTrack (track);
}

void Engine::clearTrackAutomation (int track)
{
    if (! reel.hasTrack (track))
        return;

    automation.flattenAutomationLane (track);
    automation.setAutomationMode (track, AutomationMode::off);
    changes.markDirty();
}
} // namespace corvan
