/*
 * Runs the audio callback in parts no longer than the prepared maximum. In each part the clock and
 * the controls go first, then the instruments, and then the standstill check picks either the
 * whole chain, render() and finish(), or the short coast(). Outgoing events gather over the parts
 * and replace the incoming ones at the end. A block that may not run comes out silent, but its
 * note releases are kept for the next part that runs.
 */
#include "processor/BlockRenderer.h"

namespace corvan
{
namespace
{
constexpr float loadSmoothing = 0.1f;

/** Keeps what waits for the next block well inside the room that was reserved for it. */
constexpr int maxWaitingReleases = 256;

// A note-on with velocity 0 counts as a release too. All the kinds sought take three bytes, so
// longer events such as sysex are passed over without being copied.
bool releasesNotes (const juce::MidiMessageMetadata& event) noexcept
{
    constexpr int channelMessageBytes = 3;

    if (event.numBytes != channelMessageBytes)
        return false;

    const auto message = event.getMessage();
    return message.isNoteOff() || message.isSustainPedalOff() || message.isAllNotesOff();
}
} // namespace

BlockRenderer::BlockRenderer (Engine& engineToRun, LiveBounce& bounce) : engine (engineToRun), liveBounce (bounce)
{
    for (auto* buffer : { &partMidi, &outgoingMidi, &waitingReleases })
        reserveMidi (*buffer);
}

void BlockRenderer::prepare (double newSampleRate, int newMaxBlockSize, const DeviceChannels& newChannels)
{
    sampleRate = newSampleRate;
    maxBlockSize = newMaxBlockSize;
    channels = newChannels;

    buses.prepare (maxBlockSize);
    standstill.prepare (sampleRate);

    if (guest != nullptr)
        guest->prepare (sampleRate, maxBlockSize);
}

void BlockRenderer::setGuest (MixGuest* newGuest)
{
    guest = newGuest;

    // Before the first prepare() and after pause() the block size is 0, which would tell the guest
    // nothing useful.
    if (guest != nullptr)
        guest->prepare (sampleRate, std::max (maxBlockSize, fallbackBlockSize));
}

void BlockRenderer::process (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) noexcept
{
    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    const juce::ScopedNoDenormals noDenormals;
    const ScopedBlockLock lock (engine.locks);

    if (! lock.mayRun() || maxBlockSize == 0)
        return skip (audio, midi);

    const auto numSamples = audio.getNumSamples();
    auto start = 0;

    // An empty block still has its MIDI handled.
    do
    {
        const auto count = std::min (maxBlockSize, numSamples - start);
        renderPart (audio, midi, start, count);
        start += count;
    } while (start < numSamples);

    // No part reaches these channels, so they would still carry their input.
    for (int channel = maxDeviceChannels; channel < audio.getNumChannels(); ++channel)
        audio.clear (channel, 0, numSamples);

    // Not before the loop, since each part reads its own stretch of the incoming events.
    midi.clear();
    midi.addEvents (outgoingMidi, 0, -1, 0);
    outgoingMidi.clear();

    measureLoad (juce::Time::getMillisecondCounterHiRes() - startMs, numSamples);
}

void BlockRenderer::skip (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) noexcept
{
    keepReleasesOf (midi);
    audio.clear();
    midi.clear();
}

/** A key let go while the instruments do not run would otherwise sound for ever. */
void BlockRenderer::keepReleasesOf (const juce::MidiBuffer& midi) noexcept
{
    // All are stamped 0, for the start of the next part. Past the limit, further releases are
    // dropped.
    for (const auto event : midi)
        if (releasesNotes (event) && waitingReleases.getNumEvents() < maxWaitingReleases)
            waitingReleases.addEvent (event.data, event.numBytes, 0);
}

void BlockRenderer::renderPart (juce::AudioBuffer<float>& audio, const juce::MidiBuffer& midi, int start,
                                int numSamples) noexcept
{
    const auto isLastPart = start + numSamples == audio.getNumSamples();
    const auto numChannels = std::min (audio.getNumChannels(), maxDeviceChannels);

    partMidi.clear();
    // Added first, so that at sample 0 an old release comes before a new note on the same key.
    partMidi.addEvents (waitingReleases, 0, -1, 0);
    // Positions become relative to the part: with parts of 512 samples, an event at 600 lands at
    // 88 in the second. The last part also takes events stamped past the end.
    partMidi.addEvents (midi, start, isLastPart ? -1 : numSamples, -start);
    waitingReleases.clear();

    juce::AudioBuffer<float> device (audio.getArrayOfWritePointers(), numChannels, start, numSamples);
    Block block { device, partMidi, buses, channels, numSamples, sampleRate, engine.transport.getCounterSeconds() };
    const auto cues = engine.clock.advance (block, engine.deck.getSmoothedTarget());
    control (block, cues);

    if (numChannels == 0 || numSamples == 0)
    {
        // The later stages are left out here, so the next part may not coast. The instruments do
        // not play either, so releases meant for them wait again.
        coasting = false;
        standstill.wake();
        return keepReleasesOf (buses.instrumentMidi);
    }

    play (block);

    // Asked after play(), since the answer depends on whether the instruments were silent. The
    // guest and the bounce are out of its sight, so the caller vouches for them.
    coasting = standstill.mayCoast (block, cues, guest == nullptr && ! liveBounce.isBouncing());

    if (coasting)
    {
        coast (block);
    }
    else
    {
        render (block);
        finish (block);
        standstill.ranWholeBlock (block);
    }

    outgoingMidi.addEvents (buses.midiOut, 0, -1, start);
}

void BlockRenderer::control (Block& block, const SyncClock::Cues& cues) noexcept
{
    engine.rack.instruments.followTransport (cues.events);
    engine.benches.followTransport (cues.events);

    // Instruments are asked to start only where a bar line was crossed, and the clicks realign
    // only if that returns true.
    if (cues.barLineCrossed && engine.rack.instruments.startOnBarLine())
        engine.benches.realignClicks();

    engine.faders.process (block, engine.reel.getNumTracks(), engine.deck.getSpeed());
    engine.midi.dispatch (block);
}

/** What runs whatever the rest of the block does, since an instrument may be played at any time. */
void BlockRenderer::play (Block& block) noexcept
{
    engine.rack.instruments.render (block);
    engine.padRecorder.listen (block);
}

void BlockRenderer::render (Block& block) noexcept
{
    const auto numTracks = engine.reel.getNumTracks();

    engine.deck.aim (block);
    engine.inputs.gather (block, numTracks);
    engine.offsetProbe.process (block);
    engine.punch.process();
    engine.deck.run (block);
    engine.mixer.sum (block, numTracks);
    engine.benches.render (block);
    engine.returns.addTo (block);
    engine.master.process (block);
}

// The order decides what goes where. The guest joins after the watch for clipping but before the
// levels and the bounce are taken; the sounds, the click and the preview come after the bounce.
// Sanitising is last, so that it covers everything written to the device.
void BlockRenderer::finish (Block& block) noexcept
{
    engine.masterMeters.watchForClipping (block);
    engine.output.fadeIn (block);

    if (guest != nullptr)
        guest->mixInto (block.buses.mix, block.numSamples);

    engine.masterMeters.followLevels (block);
    liveBounce.capture (block);
    engine.sounds.addTo (block);
    engine.output.send (block);
    engine.midiSync.process (block);
    engine.benches.mixDevicesAndClick (block, engine.master.getMonitorGain(), engine.parameters.reelLock.isOn());
    engine.edits.source.addPreviewTo (block);
    sanitiseBuffer (block.device, block.numSamples);
}

/** In place of render() and finish() at a standstill: the buses are silent already, and only what moves at rest
    moves on. The device's outputs are silence, with whatever the benches' monitors and the sync add.
*/
void BlockRenderer::coast (Block& block) noexcept
{
    // The device's channels still hold the inputs, which would otherwise pass through to the
    // outputs.
    block.device.clear (0, block.numSamples);

    engine.deck.coast (block);
    engine.rack.effects.coast (block.numSamples, engine.reel.getNumTracks());
    engine.benches.coast();

    // The meters may still be falling when everything else has come to rest.
    if (! engine.masterMeters.isAtFloor())
        engine.masterMeters.followLevels (block);

    engine.midiSync.process (block);
    engine.benches.mixDevicesAndClick (block, engine.master.getMonitorGain(), engine.parameters.reelLock.isOn());
}

// 2 ms spent on 480 samples at 48 kHz, which last 10 ms, is a load of 20 percent, and moves a
// smoothed 10 to 11. An empty block lasts no time and would divide by zero.
void BlockRenderer::measureLoad (double elapsedMs, int numSamples) noexcept
{
    if (numSamples > 0)
        dspLoadPercent = std::lerp (dspLoadPercent.get(),
                                    (float) (100.0 * elapsedMs * sampleRate / (1000.0 * numSamples)), loadSmoothing);
}
} // namespace corvan
