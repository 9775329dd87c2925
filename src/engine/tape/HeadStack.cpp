/*
 * Runs the deck's tracks over a stretch of tape, one sample per step, with the settings and
 * signals that beginBlock() keeps. process() first works out where the writes land, then runs
 * whole stretches of the tracks whose feeds are finished, and falls back to sample-by-sample turns
 * for tracks held up by a feedback ring. Shuttle gain, punch monitoring and inversion follow once
 * no track needs another's raw output, and the click is mixed in last. restedAll gathers over the
 * block whether everything rested, which isResting() and then coast() build on.
 */
#include "engine/tape/HeadStack.h"

namespace corvan
{
namespace
{
using Values = std::array<float, TapeTrack::maxStretch>;
using Vectors = juce::FloatVectorOperations;
} // namespace

void HeadStack::beginBlock (const DeckSettings& newSettings, const DeckSignals& newSignals) noexcept
{
    // Set first, as ageNextTrack() and channel() read through this pointer.
    settings = &newSettings;
    signals = newSignals;
    restedAll = true;
    ageNextTrack();

    for (int index = 0; index < reel.getNumTracks(); ++index)
        reel.track (index).beginBlock (channel (index).track);

    if (auto* click = reel.getClickTrack())
        click->beginBlock (settings->click);
}

/** One track a block, since generating a map takes a while. */
void HeadStack::ageNextTrack() noexcept
{
    // The turn passes on even while the defects do not follow age. With 8 tracks, each gets its
    // turn every 8 blocks.
    trackToAge = (trackToAge + 1) % reel.getNumTracks();

    if (settings->defectsFollowAge)
        reel.track (trackToAge).getDefects().updateRandomDefects (settings->motion.motor.age);
}

bool HeadStack::isResting() const noexcept
{
    const auto* click = reel.getClickTrack();

    return restedAll && std::ranges::all_of (reel.tracks(), &TapeTrack::staysAtRest)
           && (click == nullptr || click->staysAtRest());
}

void HeadStack::coast (int numSamples) noexcept
{
    ageNextTrack();

    std::array<TapeTrack*, maxTracks + 1> tracks;
    std::size_t numTracks = 0;

    for (auto& track : reel.tracks())
        tracks[numTracks++] = &track;

    // The same condition as in addClick(), so the click track moves on just when it would have
    // played.
    if (auto* click = reel.getClickTrack(); click != nullptr && signals.click != nullptr)
        tracks[numTracks++] = click;

    TapeTrack::coastSideBySide (std::span (tracks).first (numTracks), (std::size_t) numSamples);
}

void HeadStack::process (double position, std::span<const TapeStep> stepsToTake, int start) noexcept
{
    steps = stepsToTake;
    firstSample = start;
    // Taken before any track runs: for a feed from a later track, takeWholeFeed() needs the output
    // from just before this stretch.
    std::ranges::transform (reel.tracks(), previousOutputs.begin(), &TapeTrack::getLastOutput);

    placeWrites (position);

    if (const auto waiting = runWholeTracks(); waiting.any())
    {
        restedAll = false;
        runInTurns (waiting);
    }

    finishOutputs();
    addClick();
}

bool HeadStack::writesLate (int index) const noexcept
{
    return channel (index).hasLatency && settings->recordOffsetSamples != 0;
}

void HeadStack::placeWrites (double position) noexcept
{
    // One flag for each row of writes, on time and late. Tracks with the same offset share a row,
    // which is worked out once, and a row that no track writes with keeps what it held.
    std::bitset<2> placed;

    for (int index = 0; index < reel.getNumTracks(); ++index)
    {
        const auto late = writesLate (index);

        if (placed[late] || ! reel.track (index).isWriting())
            continue;

        placed.set (late);
        const auto offset = late ? settings->recordOffsetSamples : 0;

        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            // A sample is written from where the tape was before its step. The offset counts
            // samples of time, so the speed turns it into tape: 100 samples at speed 0.5 reach
            // back 50 places.
            const auto before = i == 0 ? position : steps[i - 1].position;
            writes[late][i] = ElasticWrite::at (before - offset * steps[i].speed, steps[i].speed);
        }
    }
}

/** Runs the tracks whose feeds are ready, pass by pass, and returns those that wait for each other in a ring. */
HeadStack::TrackSet HeadStack::runWholeTracks() noexcept
{
    TrackSet waiting ((1u << reel.getNumTracks()) - 1);

    for (;;)
    {
        TrackSet ready;

        for (int index = 0; index < reel.getNumTracks(); ++index)
        {
            const auto& feed = channel (index).feed;
            // A feed with zero gain never holds a track up. A track that feeds itself at any other
            // gain never becomes ready, and so is left for runInTurns().
            const auto mustWait = feed.has_value() && feed->gain != 0.0f && waiting[(std::size_t) feed->track];
            ready[(std::size_t) index] = waiting[(std::size_t) index] && ! mustWait;
        }

        // Either all tracks are done and the set is empty, or those left are in a ring or fed from
        // one. Each of them has a feed, which runInTurns() relies on when it dereferences it.
        if (ready.none())
            return waiting;

        runSideBySide (ready);
        waiting &= ~ready;
    }
}

/** Amplifies the tracks in the lanes of a register, as many at a time as it holds. */
void HeadStack::runSideBySide (TrackSet tracks) noexcept
{
    constexpr auto numLanes = PlaybackAmplifier::numLanes;
    std::array<PlaybackAmplifier*, numLanes> amplifiers;
    std::array<float*, numLanes> samples;
    std::array<const float*, numLanes> hissShares;
    std::size_t filled = 0;
    TrackSet playing;
    const auto mayRest = settings->motion.mayRest && isStill (steps);

    std::array<TapeTrack*, maxTracks> resting;
    std::array<float*, maxTracks> restingOutputs;
    std::size_t numResting = 0;

    for (int index = 0; index < reel.getNumTracks(); ++index)
    {
        if (! tracks[(std::size_t) index])
            continue;

        // Comes before canRest() and playStretch(), which are both given the input that this fills
        // in.
        if (const auto& feed = channel (index).feed; feed.has_value())
            takeWholeFeed (index, *feed);

        auto& track = reel.track (index);

        if (mayRest && track.canRest (inputOf (index), steps.size()))
        {
            resting[numResting] = &track;
            restingOutputs[numResting++] = outputOf (index);
            continue;
        }

        restedAll = false;
        playing.set ((std::size_t) index);
        track.playStretch (steps, std::span (writes[writesLate (index)]).first (steps.size()), inputOf (index));

        if (const auto playback = track.takeSteadyPlayback())
        {
            amplifiers[filled] = playback->amplifier;
            samples[filled] = playback->samples;
            hissShares[filled++] = playback->hissShares;
        }

        // With 4 lanes and 6 steady tracks, four go together here and the last two singly below.
        if (filled == numLanes)
        {
            PlaybackAmplifier::processSideBySide (amplifiers, samples, hissShares, steps.size());
            filled = 0;
        }
    }

    TapeTrack::restSideBySide (std::span (resting).first (numResting), steps,
                               std::span (restingOutputs).first (numResting));

    // Fewer than fill a register go one by one.
    for (std::size_t lane = 0; lane < filled; ++lane)
        amplifiers[lane]->process ({ samples[lane], steps.size() }, hissShares[lane]);

    // Only now are the amplifiers through with the samples, which they change in place.
    for (int index = 0; index < reel.getNumTracks(); ++index)
        if (playing[(std::size_t) index])
            reel.track (index).finishStretch (outputOf (index));
}

void HeadStack::runInTurns (TrackSet tracks) noexcept
{
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        // In a ring of tracks 0 and 1, at step i track 0 hears what track 1 played at step i - 1,
        // while track 1 hears what track 0 has just played at step i.
        for (int index = 0; index < reel.getNumTracks(); ++index)
        {
            if (tracks[(std::size_t) index])
            {
                const auto& feed = *channel (index).feed;
                inputOf (index)[i] = feed.gain * reel.track (feed.track).getLastOutput();
                runTrack (index, i, 1);
            }
        }
    }
}

/** A later track is heard one sample late, as it is when the tracks run in turns. */
void HeadStack::takeWholeFeed (int index, const DeckChannel::Feed& feed) noexcept
{
    auto* input = inputOf (index);

    if (feed.gain == 0.0f)
    {
        Vectors::clear (input, steps.size());
    }
    else if (feed.track < index)
    {
        // The output is still raw here, without the shuttle gain or the inversion of
        // finishOutputs().
        Vectors::copyWithMultiply (input, outputOf (feed.track), feed.gain, steps.size());
    }
    else
    {
        // The first sample has its predecessor in the stretch before, hence previousOutputs. There
        // must be at least one step, or steps.size() - 1 would wrap round.
        input[0] = feed.gain * previousOutputs[(std::size_t) feed.track];
        Vectors::copyWithMultiply (input + 1, outputOf (feed.track), feed.gain, steps.size() - 1);
    }
}

void HeadStack::runTrack (int index, std::size_t firstStep, std::size_t numSteps) noexcept
{
    reel.track (index).process (steps.subspan (firstStep, numSteps),
                                std::span (writes[writesLate (index)]).subspan (firstStep, numSteps),
                                inputOf (index) + firstStep, outputOf (index) + firstStep);
}

void HeadStack::finishOutputs() noexcept
{
    Values shuttleGains;

    // Each step is nearly always as fast as the one before.
    for (std::size_t i = 0; i < steps.size(); ++i)
        shuttleGains[i] = ! settings->shuttle.has_value()                 ? 1.0f
                          : i > 0 && steps[i].speed == steps[i - 1].speed ? shuttleGains[i - 1]
                                                                          : settings->shuttle->gainAt (steps[i].speed);

    for (int index = 0; index < reel.getNumTracks(); ++index)
    {
        const auto& wanted = channel (index);
        auto* output = outputOf (index);

        // The order matters: the shuttle gain touches the tape alone, the punch monitor is added
        // at its own gain, and the inversion turns the sum of both.
        if (wanted.track.monitorTape)
            Vectors::multiply (output, shuttleGains.data(), steps.size());

        if (wanted.punchMonitorGain != 0.0f)
            Vectors::addWithMultiply (output, inputOf (index), wanted.punchMonitorGain, steps.size());

        if (wanted.inverted)
            Vectors::negate (output, output, steps.size());
    }
}

void HeadStack::addClick() noexcept
{
    auto* click = reel.getClickTrack();

    if (click == nullptr || signals.click == nullptr)
        return;

    static constexpr Values silence {};
    Values played;
    // Rests on the same terms as the other tracks, with silence for its input. The result goes
    // through a buffer of its own because the click signal is added to, not replaced.
    if (settings->motion.mayRest && isStill (steps) && click->canRest (silence.data(), steps.size()))
    {
        click->rest (steps, played.data());
    }
    else
    {
        restedAll = false;
        click->process (steps, {}, silence.data(), played.data());
    }
    Vectors::addWithMultiply (signals.click + firstSample, played.data(), settings->clickGain, steps.size());
}
} // namespace corvan
