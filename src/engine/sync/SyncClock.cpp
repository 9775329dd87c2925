/*
 * Works out once per block where synced devices are in musical time, and when they should start or
 * find their place again. advance adds the block to the free-running time, lets followTape update
 * the tape's place, and compares the result with the block before. wasRolling, tapeSeconds and
 * syncPosition carry that comparison over, so their order of update matters. nextBarTime reads the
 * last position that advance has published.
 */
#include "engine/sync/SyncClock.h"

#include "engine/sync/HeadGap.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double headGapGlideSeconds = 0.25;

/** Time that moves further than this in one block has jumped. */
constexpr double longestStepInBlocks = 3.0;

constexpr double launchSpeedShare = 0.99;
constexpr double onTheLineSeconds = 0.000001;
} // namespace

SyncClock::SyncClock (const TransportStatus& transportStatus, const Tempo& projectTempo,
                      const Parameters& reelParameters, const GlobalSettings& globalSettings)
    : status (transportStatus),
      tempo (projectTempo),
      parameters (reelParameters),
      settings (globalSettings)
{
    // Remembers the tempo at the start, so that the first block does not report it as a change.
    takeTempoChange();
}

void SyncClock::prepare (double sampleRate) noexcept
{
    headGapSeconds.reset (sampleRateOrFallback (sampleRate), headGapGlideSeconds);
    // Starts at the set gap without a glide. Clearing wasRolling makes the next rolling block
    // count as a start.
    headGapSeconds.setCurrentAndTargetValue (parameters.headGapMs.get() / 1000.0);
    wasRolling = launchPending = false;
}

SyncClock::Cues SyncClock::advance (Block& block, double drivenSpeed) noexcept
{
    const auto rolling = status.isRolling();
    const auto reelLocked = parameters.reelLock.isOn();

    // The tape moved during the block before, which need not have been as short as this one.
    const auto longestStep = longestStepInBlocks * std::max (block.seconds(), lastBlockSeconds);
    lastBlockSeconds = block.seconds();
    elapsedSeconds += block.seconds();

    const auto jumped = followTape (block, rolling, longestStep);
    // Without reel lock, time runs on by itself. With it, time is the tape's while that rolls, and
    // afterwards goes on from where the tape stopped.
    const auto position = ! reelLocked ? elapsedSeconds : rolling ? tapeSeconds : stopOffsetSeconds + elapsedSeconds;
    const auto lastPosition = syncPosition.exchange (position);
    const auto bar = tempo.barSeconds();
    // With bars of 2 seconds, going from 3.99 to 4.01 changes the floor from 1 to 2. Running
    // backwards over the line counts as well.
    const auto inAnotherBar = std::floor (position / bar) != std::floor (lastPosition / bar);

    auto events = decideLaunch (rolling, inAnotherBar, drivenSpeed);
    // takeTempoChange stands first because it must run in every block; behind the || a jump would
    // skip it and the change would be reported late.
    events.resynced = takeTempoChange() || (reelLocked && jumped);
    wasRolling = rolling;

    block.time = { .tempoBpm = tempo.projectTempo,
                   .syncSeconds = position,
                   .varispeed = parameters.varispeed.get(),
                   .rolling = rolling,
                   .recording = status.isRecording(),
                   .tapeLocked = reelLocked && rolling };

    // A jump can land in another bar without playing across its line, so only a short step gives
    // this cue.
    return { events, inAnotherBar && std::abs (position - lastPosition) <= longestStep };
}

bool SyncClock::followTape (const Block& block, bool rolling, double longestStep) noexcept
{
    headGapSeconds.setTargetValue (heardHeadGapSeconds (status, parameters));
    const auto heardSeconds = block.counterSeconds - headGapSeconds.getCurrentValue();
    // Asked before skip, so that a glide which ends within this block is still noticed below.
    const auto wasGliding = headGapSeconds.isSmoothing();
    headGapSeconds.skip (block.numSamples);

    if (! rolling)
    {
        // elapsedSeconds already includes this block. With the tape last at 10.0, 50.01 elapsed
        // and a block of 0.01, the offset is -40.0 and the position 10.01, one block further on.
        if (wasRolling && parameters.reelLock.isOn())
            stopOffsetSeconds = block.seconds() + tapeSeconds - elapsedSeconds;

        return false;
    }

    const auto step = heardSeconds - std::exchange (tapeSeconds, heardSeconds);
    // The steps of a glide may each be too short to count as a jump, so its end is reported as
    // one.
    return ! wasRolling || std::abs (step) > longestStep || (wasGliding && ! headGapSeconds.isSmoothing());
}

SyncEvents SyncClock::decideLaunch (bool rolling, bool inAnotherBar, double drivenSpeed) noexcept
{
    const auto justStarted = rolling && ! wasRolling && settings.transportStartsDevices;

    // Without reel lock, devices launch in the block where the tape starts. Stopping or unlocking
    // also drops a launch that is still waiting.
    if (! rolling || ! parameters.reelLock.isOn())
    {
        launchPending = false;
        return { .launched = justStarted };
    }

    if (justStarted)
    {
        launchPending = true;
        return { .armed = true };
    }

    const auto upToSpeed = std::abs (drivenSpeed) >= launchSpeedShare * parameters.varispeed.get();
    // The exchange stands last, so a launch stays pending over bar lines that come before the tape
    // is up to speed and is used up just once.
    return { .launched = inAnotherBar && upToSpeed && std::exchange (launchPending, false) };
}

bool SyncClock::takeTempoChange() noexcept
{
    const std::tuple now { tempo.projectTempo.get(), tempo.meterNumerator.get(), tempo.meterDenominator.get() };
    return std::exchange (lastTempo, now) != now;
}

double SyncClock::nextBarTime (double minimumSeconds) const noexcept
{
    const auto bar = tempo.barSeconds();
    const double now = syncPosition;
    // With bars of 2 seconds and now at 3.5, the answer is 0.5, or 2.5 when at least 1 second is
    // wanted. The small allowance lets a position just past a line still count as on it, and the
    // result is then 0 rather than a whole bar.
    const auto earliest = now + std::max (minimumSeconds, 0.0) - onTheLineSeconds;
    return std::max (std::ceil (earliest / bar) * bar - now, 0.0);
}
} // namespace corvan
