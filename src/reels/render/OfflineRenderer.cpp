/*
 * Plays a range of the tape block by block without the audio device. The constructor silences the
 * callback, parks the tape half a second ahead of the range and prepares the strips; the
 * destructor puts the tape back. In run(), playTape() moves the deck and says how much of the
 * block is still run-up, mix() feeds the strips and the returns, and the destination takes the
 * frames that count. Speed, solo, mute and the choice of monitor are fixed at the start, while
 * other strip and deck settings are read again for each block.
 */
#include "reels/render/OfflineRenderer.h"

namespace corvan
{
namespace
{
/** Lets the filters, the compressors and the tails of the effects arrive at the range as they would in playback. */
constexpr double runUpSeconds = 0.5;

constexpr double shortestRangeSeconds = 0.01;
constexpr int blocksPerProgressReport = 50;

double withinTravel (double seconds) noexcept
{
    // Written so that a NaN fails the comparison and becomes 0.
    return seconds > 0.0 ? std::min (seconds, maxReelSeconds) : 0.0;
}

juce::Range<double> playable (juce::Range<double> range) noexcept
{
    const auto start = withinTravel (range.getStart());
    // A range that is empty or back to front still gets 10 ms: 5 to 3 seconds becomes 5 to 5.01.
    return { start, std::max (withinTravel (range.getEnd()), start + shortestRangeSeconds) };
}
} // namespace

OfflineRenderer::OfflineRenderer (Engine& engineToPlay, Purpose purposeOfRender, juce::Range<double> seconds,
                                  TrackSet excluded)
    : engine (engineToPlay),
      purpose (purposeOfRender),
      range (playable (seconds)),
      speed (purpose == Purpose::bounce ? 1.0 : engine.parameters.signedVarispeed()),
      curve ((std::size_t) blockSize)
{
    // With this setting the range begins where the playback head, not the record head, meets the
    // in point. A bounce plays without the gap, so it has nothing to make up for.
    const auto aligns = purpose != Purpose::bounce && engine.settings.exportAlignToInPoint;
    const auto gapSeconds = aligns ? 0.001 * engine.parameters.headGapMs.get() : 0.0;
    // Backwards, the tape enters the range at its end. For 10 to 20 seconds at speed -1 it is
    // parked at 20.5 and runs down to 20; at speed 1 it is parked at 9.5 and runs up to 10. A gap
    // of 50 ms moves the first frame on to 19.95 or 10.05.
    const auto entrySeconds = speed < 0.0 ? range.getEnd() : range.getStart();

    // The gap may lead past an end of the tape's travel, where the run-up would never arrive.
    firstPositionSamples = withinTravel (entrySeconds + std::copysign (gapSeconds, speed)) * sampleRate;
    engine.reel.locateAllTracks (entrySeconds - std::copysign (runUpSeconds, speed));
    engine.deck.reset();
    engine.rack.effects.setRenderingOffline (true);

    buses.prepare (blockSize);
    returns.prepare (sampleRate, Glide::fadersOnly);
    prepareChannels (excluded);
}

OfflineRenderer::~OfflineRenderer()
{
    // Runs before the members are destroyed, so `access` still keeps the callback out while the
    // deck and the position are restored.
    engine.rack.effects.setRenderingOffline (false);
    engine.deck.reset();
    engine.reel.setPositionSamples (formerPositionSamples);
}

void OfflineRenderer::prepareChannels (TrackSet excluded)
{
    // Taken over all tracks, because a solo on one silences others.
    const auto anySolo = isAnyTrackSoloed (engine.parameters, numTracks);

    for (int track = 0; track < numTracks; ++track)
    {
        const auto& parameters = engine.parameters.track (track);
        auto settings = StripSettings::of (parameters, anySolo);

        // The tape is already at the run-up, so this is the gain the lane has there, and the strip
        // need not glide to it from the fader's own position.
        if (engine.automation.isPlayedBack (track))
            settings.fader.gain = automatedGainAt (track, engine.transport.getCounterSeconds());

        auto& channel = channels[(std::size_t) track];
        channel.strip.prepare (sampleRate, blockSize, settings, Glide::fadersOnly);
        // Decided once and used by mix() for the whole render, so a solo or mute pressed meanwhile
        // changes nothing.
        channel.silenced = settings.silenced || excluded[(std::size_t) track];
        channel.inverted = parameters.phase.isOn();
        channel.monitorsTape = purpose != Purpose::mixdown || parameters.monitorTape.isOn();
    }
}

juce::Result OfflineRenderer::run (Destination& destination, const ProgressCallback& progress)
{
    const juce::ScopedNoDenormals noDenormals;
    // Frames of output, not of tape: 10 seconds at half speed and 48 kHz make 960000.
    const auto totalFrames = std::llround (range.getLength() / std::abs (speed) * sampleRate);

    juce::AudioBuffer<float> noDevice;
    const juce::MidiBuffer noMidi;
    const DeviceChannels deviceChannels;
    Block block { noDevice, noMidi, buses, deviceChannels, blockSize, sampleRate };
    block.time.tempoBpm = engine.tempo.projectTempo;

    for (long long framesDone = 0, blockNumber = 1; framesDone < totalFrames; ++blockNumber)
    {
        const auto runUpFrames = playTape (block);
        // The first block that reaches the range gives what follows its run-up, for example 312 of
        // 512 frames after 200. The last is cut to what remains. A block that is all run-up gives
        // 0, so `framesDone` stands still.
        const auto numFrames = (int) std::min<long long> (blockSize - runUpFrames, totalFrames - framesDone);
        mix (block, destination);

        // Giving up still ends in success here; the caller has to ask the destination why.
        if (! destination.take (block, { runUpFrames, runUpFrames + numFrames }))
            break;

        framesDone += numFrames;

        // Counted in blocks, not frames, so a cancel is also noticed if it comes during the
        // run-up.
        if (progress && blockNumber % blocksPerProgressReport == 0
            && ! progress ((double) framesDone / (double) totalFrames))
            return juce::Result::fail ("The render was cancelled.");
    }

    return juce::Result::ok();
}

DeckSettings OfflineRenderer::deckSettings() const noexcept
{
    auto settings = DeckSettings::forPlayback (engine.parameters);
    // The speed fixed at the start replaces the current one, since `totalFrames` and the direction
    // of the run-up were worked out from it.
    settings.motion.targetSpeed = speed;

    if (purpose == Purpose::stems && settings.motion.autoWear)
        settings.motion.wearRate = engine.parameters.wearRate.get();

    for (std::size_t track = 0; track < channels.size(); ++track)
    {
        settings.channels[track].track.monitorTape = channels[track].monitorsTape;

        if (purpose == Purpose::bounce)
            settings.channels[track].track.headGapMs = 0.0f;
    }

    return settings;
}

/** Returns how many of the block's frames still belong to the run-up. */
int OfflineRenderer::playTape (Block& block) noexcept
{
    const auto from = engine.reel.getPositionSamples();
    // Read before the deck moves, so it is the time of the block's first frame, from which
    // faderCurve() counts.
    block.counterSeconds = engine.transport.getCounterSeconds();

    const DeckSignals signals { buses.trackInputs.getArrayOfWritePointers(),
                                buses.trackOutputs.getArrayOfWritePointers() };
    engine.deck.render (deckSettings(), signals, blockSize);

    // The range has already begun, so the whole block belongs to it.
    if (! firstPositionSamples.has_value())
        return 0;

    // Within one block the speed is as good as steady. A frame is played after its step.
    const auto step = (engine.reel.getPositionSamples() - from) / blockSize;
    // From position 1000 at one sample a step, a first position of 1200 gives 200 - 1 = 199: frame
    // 0 is played at 1001 and frame 199 at 1200, so 199 frames are run-up.
    const auto framesAhead = std::round ((*firstPositionSamples - from) / step) - 1.0;

    // A tape that stands still or moves the wrong way has not arrived. This also catches the
    // infinity or NaN of a zero step before it could be turned into an int.
    if (step * speed <= 0.0 || framesAhead >= blockSize)
        return blockSize;

    // Cleared so that the start is found once; later blocks return 0 above.
    firstPositionSamples.reset();
    // Negative if the tape is already past the point, in which case the block counts from its
    // first frame.
    return (int) std::max (0.0, framesAhead);
}

void OfflineRenderer::mix (Block& block, Destination& destination)
{
    engine.rack.effects.runTrackInserts (block, numTracks);
    buses.mix.clear();
    buses.auxSends.clear();

    for (int track = 0; track < numTracks; ++track)
    {
        auto& channel = channels[(std::size_t) track];
        // Solo is passed as false because the stored `silenced`, which includes the excluded
        // tracks, overrides the result below.
        auto settings = StripSettings::of (engine.parameters.track (track), false);
        // The curve lives in a buffer shared by all faders, so the strip has to process before the
        // next call of faderCurve().
        settings.fader.curve = faderCurve (track, block);
        settings.silenced = channel.silenced;

        if (channel.inverted)
            buses.trackOutputs.applyGain (track, 0, blockSize, -1.0f);

        channel.strip.process (buses.trackOutputs.getReadPointer (track), blockSize, settings,
                               destination.outputsOf (buses, track));
    }

    // Comes after all the tracks, when their sends are complete. The lanes of the returns follow
    // those of the tracks, from maxTracks on.
    for (int aux = 0; aux < numAuxReturns; ++aux)
        returns.render (block, aux, faderCurve (maxTracks + aux, block));
}

float OfflineRenderer::automatedGainAt (int channel, double counterSeconds) const noexcept
{
    // A lane holds positions from 0 to 1, which the fader's own range turns into gain.
    return engine.parameters.fader (channel).ranged.convertFrom0to1 (
        engine.automation.valueAt (channel, counterSeconds));
}

/** nullptr for a fader that is not automated. Good until the next call. */
const float* OfflineRenderer::faderCurve (int channel, const Block& block) noexcept
{
    if (! engine.automation.isPlayedBack (channel))
        return nullptr;

    // No real cell yet, so the first sample looks up its gain.
    auto cell = -1;
    auto gain = 0.0f;

    for (std::size_t i = 0; i < curve.size(); ++i)
    {
        // `speed` is signed, so in reverse the curve reads the lane backwards.
        const auto seconds = block.counterSeconds + speed * (double) i / sampleRate;

        // The lane is looked up when the time enters another cell, and the gain is held until the
        // next one. This spares a lookup per sample.
        if (const auto here = AutomationLanes::cellAt (seconds); here != std::exchange (cell, here))
            gain = automatedGainAt (channel, seconds);

        curve[i] = gain;
    }

    return curve.data();
}
} // namespace corvan
