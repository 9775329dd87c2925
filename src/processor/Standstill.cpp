/*
 * Decides block by block whether the later stages can be left out. mayCoast() notes the state
 * before those stages run, and ranWholeBlock() uses these notes afterwards to judge whether
 * everything came to rest. Only a whole block can set the resting flag, so after any disturbance
 * at least one must run before coasting resumes.
 */
#include "processor/Standstill.h"

#include "engine/Silence.h"

namespace corvan
{
void Standstill::prepare (double sampleRate) noexcept
{
    resting = false;
    samplesCoasted = 0;
    // At 48 kHz this is 12000 samples: with blocks of 512, 23 may coast, and the 24th would pass
    // the limit and runs whole.
    mostSamplesToCoast = (std::int64_t) (wholeBlockSeconds * sampleRate);
}

bool Standstill::mayCoast (const Block& block, const SyncClock::Cues& cues, bool othersRest) noexcept
{
    // Whatever the block decides, these are what its stages start from.
    inputsWereSilent = inputsAreSilent (block);
    othersRested = othersRest;
    // Taken before the effects' turn, so that ranWholeBlock() can tell whether one ran in between.
    effectRuns = engine.rack.effects.getRunCount();

    // The buses hold only as much as the last whole block left in them.
    if (! resting || block.numSamples != wholeBlockSamples || samplesCoasted + block.numSamples > mostSamplesToCoast)
        return false;

    const auto& events = cues.events;
    // The stages are asked again, although they rested at the last whole block, since a request
    // may have reached one meanwhile.
    resting = inputsWereSilent && othersRest && ! events.armed && ! events.launched && ! events.resynced
              && engine.rack.instruments.wasSilent() && lookOutside() == outside && stagesRest();

    if (resting)
        samplesCoasted += block.numSamples;

    return resting;
}

void Standstill::ranWholeBlock (const Block& block) noexcept
{
    samplesCoasted = 0;
    wholeBlockSamples = block.numSamples;
    // An effect that ran may still have something to sound, so an unchanged count is required.
    resting = inputsWereSilent && othersRested && engine.rack.effects.getRunCount() == effectRuns && stagesRest();

    if (resting)
        outside = lookOutside();
}

Standstill::Outside Standstill::lookOutside() const noexcept
{
    const auto& status = engine.status;

    // The comparison covers every field, so one left out here would keep its default and its
    // changes would go unnoticed.
    return { .parameters = engine.parameters.getRevision(),
             .suspensions = engine.locks.getSuspensionCount(),
             .changes = engine.changes.getRevision(),
             .transport = status.transportState,
             .zeroOffsetSeconds = status.zeroOffsetSeconds,
             .loopInSeconds = status.loopInSeconds,
             .loopOutSeconds = status.loopOutSeconds,
             .autoStopSeconds = status.autoStopSeconds,
             .scrubVelocity = status.scrubVelocity,
             .reelBrake = status.reelBrake,
             .recordReady = status.recordReady,
             .locating = status.locating,
             .loopActive = status.loopActive,
             .tapeHeldByHand = status.tapeHeldByHand };
}

/** The stages that coasting leaves out, each as it stands now, since some take requests from other threads. */
bool Standstill::stagesRest() const noexcept
{
    const auto numTracks = engine.reel.getNumTracks();

    // One busy stage is enough for a whole block. A fade-in, for example, moves on only in
    // finish(), which coasting leaves out.
    return engine.mayRest() && engine.status.autoStopSeconds <= 0.0 && ! engine.offsetProbe.isMeasuring()
           && engine.deck.isIdle() && engine.mixer.isIdle (numTracks) && engine.returns.areResting()
           && engine.benches.isIdle() && engine.master.isSettled() && engine.output.hasFadedIn()
           && engine.sounds.isQuiet() && ! engine.edits.source.isPreviewing();
}

bool Standstill::inputsAreSilent (const Block& block) noexcept
{
    // Inputs without a channel in this block count as silent. This reads the device before the
    // outputs overwrite it.
    for (int input = 0; input < maxDeviceChannels; ++input)
        if (const auto index = block.channels.inputIndex (input);
            juce::isPositiveAndBelow (index, block.device.getNumChannels())
            && ! isSilent ({ block.device.getReadPointer (index), (std::size_t) block.numSamples }))
            return false;

    return true;
}
} // namespace corvan
