/*
 * Moves the tape by one block and passes its signals through the heads. aim() fixes the target
 * speed and has to come before run(), which judges by it whether the tape may be written. run()
 * lays the live state over cached playback settings and hands both to render(), where the capstan
 * works out the steps of a stretch and the heads then process them. Position and motor readings
 * are kept for the next block and for other threads, and once all is at rest coast() can take the
 * place of the first two.
 */
#include "engine/tape/TapeDeck.h"

#include "engine/mix/ChannelStrip.h"

namespace corvan
{
namespace
{
/** Nothing is written until the reel has reached this share of its speed. */
constexpr double upToSpeedShare = 0.95;

constexpr float wearPerAge = 0.05f;
constexpr float punchMonitorBoost = 2.0f;

/** A recording track is heard at least this far behind its record head, where the writing is complete. */
constexpr float punchGapMs = 1.5f, closedGapMs = 2.5f;

constexpr float hardPunchSeconds = 0.001f;
} // namespace

TapeDeck::TapeDeck (const Parameters& parametersToRead, TransportStatus& transportStatus, const Routing& trackRouting,
                    Reel& reelToPlay)
    : parameters (parametersToRead),
      status (transportStatus),
      routing (trackRouting),
      reel (reelToPlay),
      speedControl (parameters, transportStatus, reel, capstan)
{
    prepare();
}

void TapeDeck::prepare() noexcept
{
    capstan.prepare();
    rememberScrubPosition();
    targetSpeed = 0.0;
    // Keeps isIdle() false until a full block has run, so a new tape is not coasted over on the
    // strength of the old one.
    restedLastBlock = false;
}

void TapeDeck::reset() noexcept
{
    for (auto& track : reel.tracks())
        track.reset();

    prepare();
    // These readings are otherwise refreshed by render(), and would show the old speed until then.
    speed = smoothedTarget = 0.0;
}

void TapeDeck::aim (const Block& block) noexcept
{
    targetSpeed = speedControl.nextTarget (block.seconds());
}

void TapeDeck::run (Block& block) noexcept
{
    // The capstan has yet to be pulled, so this judges by the motor speed that the last block
    // ended with.
    const auto writing = status.isRecording() && isAtRecordingSpeed();
    followParameters();

    // A fresh copy for each block: what the live settings switch off or boost below must not
    // linger in the cached playback settings.
    blockSettings = playback;
    setLiveMotion (blockSettings.motion, writing);

    for (int index = 0; index < reel.getNumTracks(); ++index)
        setLiveChannel (blockSettings.channels[(std::size_t) index], index, writing);

    // The latency of the inputs adds to the user's offset: -100 with 256 gives 156, while -200
    // with 128 would be negative and becomes 0.
    blockSettings.recordOffsetSamples = std::max (0, live.recordOffsetSamples + block.channels.latencySamples);
    blockSettings.defectsFollowAge = ! speedControl.isRecordingRigidly();
    // The click takes the gap of an unarmed track, so during a recording it sounds from the record
    // head, in time with the overdub.
    blockSettings.click.headGapMs = headGapMs (false, writing);
    blockSettings.clickGain = status.isRolling() ? live.clickVolume : 0.0f;
    blockSettings.shuttle = { .rolling = status.isRolling(),
                              .heldByHand = status.is (TransportState::heldByHand),
                              .cueLevel = live.cueLevel };

    const DeckSignals signals { block.buses.trackInputs.getArrayOfWritePointers(),
                                block.buses.trackOutputs.getArrayOfWritePointers(),
                                block.buses.click.getWritePointer (0) };
    const auto startPosition = reel.getPositionSamples();
    render (blockSettings, signals, block.numSamples);
    // Both are needed: a capstan at rest says nothing of a tape that still moved within this
    // block.
    restedLastBlock = capstan.isAtRest() && position == startPosition;

    // A bench may still listen to a track that the reel no longer has.
    for (int index = reel.getNumTracks(); index < maxTracks; ++index)
        block.buses.trackOutputs.clear (index, 0, block.numSamples);
}

/** Reading them all is a large share of a block at rest, so they are read again only once they have moved. */
void TapeDeck::followParameters() noexcept
{
    // Noted before the values are read. A parameter that changes meanwhile raises the count past
    // this one, and the next block reads them all again.
    const auto revision = parameters.getRevision();

    if (revision == playbackRevision)
        return;

    playback = DeckSettings::forPlayback (parameters);

    const auto autoPunch = parameters.autoPunch.isOn();
    // The fade of a recording depends on auto punch: without it the default of the track settings
    // holds, with a crossfade of 10 ms it is 0.01 s, and with the crossfade off it is 1 ms.
    live = { .headGapMs = parameters.headGapMs.get(),
             .recordFadeSeconds = ! autoPunch                        ? TrackSettings().recordFadeSeconds
                                  : parameters.punchCrossfade.isOn() ? 0.001f * parameters.punchCrossfadeMs.get()
                                                                     : hardPunchSeconds,
             .punchMonitorGain = punchMonitorBoost * parameters.punchMonitorVolume.get(),
             .armAngle = parameters.armAngle.get(),
             .wearRate = parameters.wearRate.get(),
             .clickVolume = parameters.clickVolume.get(),
             .cueLevel = parameters.shuttleVolume.get(),
             .recordOffsetSamples = parameters.recordOffsetSamples.getInt(),
             .punchMode = parameters.isPunchMode(),
             .directMonitor = parameters.directMonitor.isOn(),
             .elastic = ! parameters.disableElastic.isOn(),
             .soundOnSound = parameters.soundOnSound.isOn(),
             .punchMuteMonitor = parameters.punchMuteMonitor.isOn(),
             .armGrabbed = parameters.armGrabbed.isOn() };

    for (int index = 0; index < maxTracks; ++index)
        live.inverted[(std::size_t) index] = parameters.track (index).phase.isOn();

    playbackRevision = revision;
}

// Speeds are compared by size, so the test holds in reverse as well: for a target of -1 the motor
// must run faster than 0.95 backwards. The smoothed target has to agree too, as a motor that slows
// down from a wind passes the 0.95 easily.
bool TapeDeck::isAtRecordingSpeed() const noexcept
{
    // With no target, the record key came after aim(), and the tape is not going anywhere yet.
    if (targetSpeed == 0.0)
        return false;

    // Reels that still run down from a wind would carry the erase head over seconds of other music.
    return isPlayingSpeed (capstan.getSmoothedTarget(), targetSpeed)
           && std::abs (capstan.getMotor().getTransportSpeed()) > upToSpeedShare * std::abs (targetSpeed);
}

void TapeDeck::render (const DeckSettings& settings, const DeckSignals& signals, int numSamples) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    capstan.beginBlock (settings.motion);
    heads.beginBlock (settings, signals);

    const auto startPosition = reel.getPositionSamples();

    // A difference means that the tape was moved since the last block, by the loop or a locate for
    // instance, and a fade-out begun at the old place has no business at the new one.
    if (startPosition != position)
        for (auto& track : reel.tracks())
            track.cutFadeOut();

    position = startPosition;

    for (int done = 0; done < numSamples; done += TapeTrack::maxStretch)
    {
        // The last stretch may be shorter, but it is never empty, which back() below relies on. A
        // block of no samples skips the loop.
        const auto stretch =
            std::span (steps).first ((std::size_t) std::min (numSamples - done, TapeTrack::maxStretch));
        capstan.pull (position, stretch);
        heads.process (position, stretch, done);
        position = stretch.back().position;
    }

    // The reel learns of the whole movement once, at the end; until then the stretches go by the
    // local position.
    reel.advance (startPosition, position);

    const auto& motor = capstan.getMotor();
    speed = motor.getTransportSpeed();
    reelAngle = motor.getReelAngle();
    armPosition = motor.getArmPosition();
    smoothedTarget = capstan.getSmoothedTarget();
}

bool TapeDeck::isIdle() const noexcept
{
    // The position is compared again because the tape may have been moved since the last block,
    // and render() must then see the jump.
    return restedLastBlock && speedControl.isSettled() && heads.isResting() && reel.getPositionSamples() == position;
}

void TapeDeck::coast (const Block& block) noexcept
{
    heads.coast (block.numSamples);
}

void TapeDeck::setLiveMotion (MotionSettings& motion, bool writing) const noexcept
{
    if (speedControl.isRecordingRigidly())
    {
        // Steady motion needs these at 0. They are cleared before the wear rate is worked out
        // below, so age adds no wear here either.
        motion.motor.age = motion.motor.wow = motion.motor.flutter = 0.0f;
        motion.wholeSteps = writing && reel.anyTrackArmed();
    }

    motion.targetSpeed = targetSpeed;
    // Under the hand the tape follows at once; a glide would lag behind the knob.
    motion.glidesToTarget = ! status.is (TransportState::heldByHand);
    motion.loop = speedControl.activeLoop();
    motion.motor.armGrabbed = live.armGrabbed;
    motion.motor.armTarget = live.armAngle;
    motion.motor.brake = status.reelBrake;
    motion.tensionWanders = status.isRolling();
    motion.mayRest = mayRest;
    // An age of 0.5 gives 0.025, and automatic wear at a rate of 0.1 brings it to 0.125.
    motion.wearRate = wearPerAge * motion.motor.age + (motion.autoWear ? live.wearRate : 0.0f);
}

void TapeDeck::setLiveChannel (DeckChannel& channel, int index, bool writing) const noexcept
{
    const auto source = routing.sourceOf (index);
    const auto armed = reel.track (index).isArmed();

    // For other kinds of source the feed stays as the playback settings have it.
    if (source.kind == Source::Kind::track)
        channel.feed = { source.unit, feedGain (source.unit, index) };

    channel.hasLatency = source.kind == Source::Kind::hardware;
    channel.inverted = live.inverted[(std::size_t) index];

    auto& track = channel.track;
    track.headGapMs = headGapMs (armed, writing);
    // Direct monitoring mutes hardware inputs alone. A track fed from another track is still heard
    // through the deck.
    track.inputMonitorMuted = channel.hasLatency && live.directMonitor;
    track.recordEnabled = writing;
    track.recordFadeSeconds = live.recordFadeSeconds;
    track.elastic = live.elastic;
    track.soundOnSound = live.soundOnSound;
    track.punchMode = live.punchMode;

    // The boost is for hearing the old take on an armed track before and during a punch. If one
    // condition fails, the gain of the playback settings stands.
    if (track.punchMode && armed && track.monitorTape && ! track.inputMonitorMuted && ! live.punchMuteMonitor)
        channel.punchMonitorGain = live.punchMonitorGain;
}

float TapeDeck::headGapMs (bool armed, bool writing) const noexcept
{
    // Punch mode drops the head gap while nothing is written, so that the tape is heard in place
    // when deciding where to punch.
    const auto gapMs = live.punchMode ? 0.0f : live.headGapMs;

    if (! writing)
        return gapMs;

    // The other tracks play from the record head, so that an overdub lands in time with them.
    if (! armed)
        return 0.0f;

    // For an armed track that is being written, punch mode gives 1.5 ms. Otherwise a gap of 0.05
    // ms counts as closed and becomes 2.5, and one of 40 stays 40.
    return live.punchMode ? punchGapMs : (gapMs < 0.1f ? closedGapMs : gapMs);
}

float TapeDeck::feedGain (int from, int to) const noexcept
{
    // A solo on any track can silence this one, and its feed then falls to 0 with it. A track that
    // feeds itself also gets 0, which prevents a feedback loop.
    const auto strip = StripSettings::of (parameters.track (from), isAnyTrackSoloed (parameters, reel.getNumTracks()));
    return from == to || ! reel.hasTrack (from) || strip.silenced ? 0.0f : parameters.track (from).volume.get();
}
} // namespace corvan
