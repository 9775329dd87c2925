/*
 * Takes a track's input through gain, optional equaliser and saturation, writes it to tape while
 * the record gate is open, reads the tape back at the play head and mixes the two for output.
 * beginBlock() sets ramp targets; playStretch() then fills the shared scratch stretch up to the
 * raw playback, and finishStretch() amplifies, mixes and meters it. The gate decides whether a
 * stretch writes, so it must be settled before the stages that ask isWriting(). A second path
 * replaces all this for tracks that have long been silent over still tape: countQuiet() gathers
 * the evidence, canRest() judges it, and the rest and coast methods merely move the head and
 * amplifier on.
 */
#include "engine/tape/TapeTrack.h"

#include "engine/Headroom.h"
#include "engine/tape/RecordHead.h"

namespace corvan
{
namespace
{
using Vectors = juce::FloatVectorOperations;

constexpr double headGapGlideSeconds = 0.25, driveGlideSeconds = 0.01, monitorFadeSeconds = 0.02;

/** Playback fades in and out over this much of each end of the tape. */
constexpr double leaderSeconds = 0.05;

/** Brings a take made through the log-cosh stage back at the level of its input. */
constexpr float logCoshPlaybackGain = 0.6637f;

constexpr float silentLevel = 1.0e-9f;

/** Longer than any filter of the channel takes to ring out, and to be flushed to nothing. */
constexpr double restAfterSeconds = 0.5;

// Moves the ramp on by one step per value, so a ramp must be filled once per stretch: a second
// fill would make it glide twice as fast.
void fillFrom (juce::SmoothedValue<float>& ramp, std::span<float> values) noexcept
{
    if (ramp.isSmoothing())
        std::ranges::generate (values, [&ramp] { return ramp.getNextValue(); });
    else
        Vectors::fill (values.data(), ramp.getTargetValue(), values.size());
}

// An empty span counts as silent.
bool isSilent (std::span<const float> samples) noexcept
{
    return std::ranges::all_of (samples, [] (float sample) { return std::abs (sample) < silentLevel; });
}

} // namespace

bool isStill (std::span<const TapeStep> steps) noexcept
{
    return std::ranges::all_of (steps, [] (const TapeStep& step)
                                { return step.speed == 0.0 && step.flutterOffset == 0.0f && ! step.wrapped; });
}

// Must come before the first block, since the ramps, the leader and the rest time are all worked
// out from the sample rate. At 48000 Hz, samplesToRest is 24000.
void TapeTrack::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    secondsPerSample = 1.0 / sampleRate;
    samplesToRest = (std::int64_t) (restAfterSeconds * sampleRate);
    armed = false;
    reset();
}

void TapeTrack::reset() noexcept
{
    model.prepare (sampleRate);
    logCosh.prepare (sampleRate);
    equaliser.prepare (sampleRate);
    meter.prepare (sampleRate);

    headGapMs.reset (sampleRate, headGapGlideSeconds);
    drive.reset (sampleRate, driveGlideSeconds);
    tapeShare.reset (sampleRate, monitorFadeSeconds);
    gate.reset (sampleRate, settings.recordFadeSeconds);
    // Resetting a ramp makes it jump to its target, which is 1 in the middle of a take, so the
    // gate has to be shut explicitly afterwards.
    gate.setCurrentAndTargetValue (0.0f);

    justPrepared = true;
    lastOutput = 0.0f;
    quietSamples = 0;
}

void TapeTrack::beginBlock (const TrackSettings& wanted) noexcept
{
    if (wanted.recordFadeSeconds != settings.recordFadeSeconds)
    {
        // Resetting the ramp would jump to its target and click. A gate caught at 0.5 while
        // closing is held at 0.5 instead, and the target set below then starts a glide from there
        // over the whole new fade time.
        const auto opening = gate.getCurrentValue();
        gate.reset (sampleRate, wanted.recordFadeSeconds);
        gate.setCurrentAndTargetValue (opening);
    }

    // Has to compare before the settings are overwritten. Silence under the old settings proves
    // nothing about the new ones.
    if (wanted != settings)
        quietSamples = 0;

    settings = wanted;
    model.beginBlock (settings.character);
    equaliser.set (settings.eq);

    headGapMs.setTargetValue (settings.headGapMs);
    drive.setTargetValue (settings.drive);
    tapeShare.setTargetValue (settings.monitorTape ? 1.0f : 0.0f);
    gate.setTargetValue (settings.recordEnabled && armed ? 1.0f : 0.0f);

    // The gate is left out of this jump, so a take that starts in the very first block still fades
    // in.
    if (std::exchange (justPrepared, false))
    {
        for (auto* ramp : { &headGapMs, &drive, &tapeShare })
            ramp->setCurrentAndTargetValue (ramp->getTargetValue());

        logCosh.settle (settings.drive);
        model.saturator.settle (settings.drive);
    }
}

// The revisions are those countQuiet() last saw, so an edit to tape or defects since then ends the
// rest. The input is scanned last, after the cheaper tests.
bool TapeTrack::canRest (const float* input, std::size_t numSamples) const noexcept
{
    const auto gliding = headGapMs.isSmoothing() || drive.isSmoothing() || tapeShare.isSmoothing();

    return quietSamples >= samplesToRest && ! armed && ! isWriting() && ! gliding && model.amplifier.isSteady()
           && ! model.head.isDisturbed() && tape.getRevision() == quietTape
           && model.defects.getRevision() == quietDefects && isSilent ({ input, numSamples });
}

// Leaves quietSamples as it is, so the track stays eligible until something changes. The ramps
// need no step, as canRest() has ruled out gliding.
void TapeTrack::rest (std::span<const TapeStep> steps, float* output) noexcept
{
    model.head.skip (steps.size());
    restAfterHead (steps, output);
}

// Each output belongs to the track at the same index, so there must be at least as many outputs as
// tracks.
void TapeTrack::restSideBySide (std::span<TapeTrack* const> tracks, std::span<const TapeStep> steps,
                                std::span<float* const> outputs) noexcept
{
    walkSideBySide (tracks, steps.size());

    for (std::size_t index = 0; index < tracks.size(); ++index)
        tracks[index]->restAfterHead (steps, outputs[index]);
}

// Looks at neither the input nor the settings, so the caller must know that both still allow a
// rest.
bool TapeTrack::staysAtRest() const noexcept
{
    return meter.isAtFloor() && ! armed && tape.getRevision() == quietTape
           && model.defects.getRevision() == quietDefects;
}

// Neither writes outputs nor feeds the meter, which is why the meter must already be at its floor.
void TapeTrack::coastSideBySide (std::span<TapeTrack* const> tracks, std::size_t numSamples) noexcept
{
    walkSideBySide (tracks, numSamples);

    for (auto* track : tracks)
        track->model.amplifier.skip (numSamples);
}

void TapeTrack::walkSideBySide (std::span<TapeTrack* const> tracks, std::size_t numSamples) noexcept
{
    constexpr std::size_t groupSize = 8;

    // With 20 tracks the groups are 8, 8 and 4. In the last one the rest of the array is
    // uninitialised, hence the cut to the group's size.
    for (std::size_t first = 0; first < tracks.size(); first += groupSize)
    {
        const auto group = tracks.subspan (first, std::min (groupSize, tracks.size() - first));
        std::array<PlayHead*, groupSize> heads;
        std::ranges::transform (group, heads.begin(), [] (TapeTrack* track) { return &track->model.head; });
        PlayHead::skipSideBySide (std::span (heads).first (group.size()), numSamples);
    }
}

void TapeTrack::restAfterHead (std::span<const TapeStep> steps, float* output) noexcept
{
    model.amplifier.skip (steps.size());

    const std::span silence (output, steps.size());
    std::ranges::fill (silence, 0.0f);
    // Feeding silence lets the reading fall to the floor, which staysAtRest() waits for.
    meter.measure (silence);
    lastOutput = 0.0f;
}

// Leaves a running take alone: a gate whose target is 1 is not touched. Afterwards isWriting() is
// false.
void TapeTrack::cutFadeOut() noexcept
{
    if (gate.getTargetValue() == 0.0f)
        gate.setCurrentAndTargetValue (0.0f);
}

// The input is copied before any output is written, so both may be the same buffer.
void TapeTrack::process (std::span<const TapeStep> steps, std::span<const ElasticWrite> writes, const float* input,
                         float* output) noexcept
{
    playStretch (steps, writes, input);
    finishStretch (output);
}

void TapeTrack::playStretch (std::span<const TapeStep> steps, std::span<const ElasticWrite> writes,
                             const float* input) noexcept
{
    jassert (! steps.empty() && steps.size() <= maxStretch);

    // Comes first because it may shut the gate, and the stages below must agree on whether this
    // stretch writes.
    followTake (steps);

    // Keeps a view, not a copy, so the caller's steps must stay alive and unchanged until
    // finishStretch().
    current.steps = steps;
    current.amplified = false;
    fillFrom (drive, current.used (current.drive));
    fillFrom (headGapMs, current.used (current.headGapMs));

    takeInput (current, input);
    // Judges the input after gain and equaliser, so a filter that still rings keeps the stretch
    // from counting as still.
    current.still = isStill (steps) && isSilent (current.used (current.input));
    saturate (current);
    placePlayHead (current);

    if (isWriting())
        recordAndPlay (current, writes);
    else
        play (current, [view = tape.getView()] (std::size_t) { return view; });

    shareHiss (current);
}

std::optional<TapeTrack::SteadyPlayback> TapeTrack::takeSteadyPlayback() noexcept
{
    // A wrap needs a splice bump in the middle of the stretch, which amplify() handles by
    // splitting it.
    if (current.wraps || current.amplified || ! model.amplifier.isSteady())
        return std::nullopt;

    // From here the caller owes the amplification: finishStretch() will skip it. The pointers lead
    // into the scratch stretch, which the next playStretch() overwrites.
    current.amplified = true;
    return SteadyPlayback { &model.amplifier, current.played.data(), current.hissShares.data() };
}

void TapeTrack::finishStretch (float* output) noexcept
{
    amplify (current);
    monitor (current, { output, current.size() });
    countQuiet (current, { output, current.size() });
    // Relies on the stretch not being empty, or the index would wrap round.
    lastOutput = output[current.size() - 1];
}

void TapeTrack::countQuiet (const Stretch& stretch, std::span<const float> output) noexcept
{
    // Read before the tape itself, so that a change arriving in between shows up as a new revision
    // at the next stretch.
    const auto tapeRevision = tape.getRevision();
    const auto defectsRevision = model.defects.getRevision();
    // Over tape that reads as nothing, every filter has rung out to exactly nothing, where a stretch changes none
    // of them. Anything less would let them pick up somewhat differently after a rest.
    const auto heardTape = stretch.playedGain[0] > 0.0f ? tape.getView().interpolate (stretch.playPosition[0]) : 0.0f;
    const auto quiet = stretch.still && ! isWriting() && heardTape == 0.0f
                       && std::ranges::all_of (output, [] (float sample) { return sample == 0.0f; });

    // A changed revision restarts the count, and this stretch may still be its first. At 48000 Hz,
    // 188 quiet stretches of 128 samples pass the 24000 needed.
    if (! quiet || tapeRevision != quietTape || defectsRevision != quietDefects)
        quietSamples = 0;

    quietTape = tapeRevision;
    quietDefects = defectsRevision;
    quietSamples = quiet ? quietSamples + (std::int64_t) output.size() : 0;
}

/** A wind or a hand that ends a take would drag the fading head back over it, or far beyond it. */
void TapeTrack::followTake (std::span<const TapeStep> steps) noexcept
{
    // After a take at speed 1, a step at 0.5 may carry on the fade, while -0.5 (reversed) or 3
    // (winding) cuts it.
    const auto strays = [this] (const TapeStep& step) { return ! isPlayingSpeed (step.speed, takeSpeed); };

    if (gate.getTargetValue() > 0.0f)
        takeSpeed = steps.back().speed;
    else if (gate.isSmoothing() && std::ranges::any_of (steps, strays))
        cutFadeOut();
}

void TapeTrack::takeInput (Stretch& stretch, const float* input) noexcept
{
    // One bad sample from a plug-in or a feedback loop would otherwise stay in the filters and ruin every later take.
    for (std::size_t i = 0; i < stretch.size(); ++i)
        stretch.input[i] = sanitised (input[i]) * settings.inputGain;

    // The same filters serve here or in monitor(), depending on the setting, so they run once per
    // stretch.
    if (settings.eqBeforeTape)
        equaliser.process (stretch.used (stretch.input));
}

void TapeTrack::saturate (Stretch& stretch) noexcept
{
    const auto input = stretch.used (stretch.input);
    // Already false while a take fades out, though the head still writes then.
    const auto recording = gate.getTargetValue() > 0.0f;
    const auto silent = isSilent (input);

    // An armed track keeps its curve running, so that a punch-in finds the filters in step with the signal.
    if (! isWriting() && (silent || ! armed))
    {
        // On this path the saturated values stay stale. Only recordAndPlay() reads them, and it
        // runs only while writing.
        logCosh.listen (input.first (silent || ! settings.useLogCoshSaturator ? 0 : input.size()),
                        drive.getCurrentValue());
        model.saturator.settle (drive.getCurrentValue());
    }
    else if (settings.useLogCoshSaturator)
    {
        std::ranges::copy (input, stretch.saturated.begin());
        logCosh.process (stretch.used (stretch.saturated), stretch.drive.data(), recording);
    }
    else
    {
        for (std::size_t i = 0; i < input.size(); ++i)
            stretch.saturated[i] = model.saturate (input[i], stretch.drive[i], recording);
    }

    if (logCosh.takeOverload())
        meter.showOverload();
}

void TapeTrack::placePlayHead (Stretch& stretch) const noexcept
{
    const auto samplesPerMs = 0.001 * sampleRate, length = (double) tape.getLength();
    const auto leaderSamples = leaderSeconds * sampleRate;

    for (std::size_t i = 0; i < stretch.size(); ++i)
    {
        const auto& step = stretch.steps[i];
        // The play head trails in the direction of travel. A gap of 100 ms at 48000 Hz is 4800
        // samples: from position 10000 it reads at 5200 forwards and at 14800 backwards.
        const auto gapSamples = std::copysign (stretch.headGapMs[i] * samplesPerMs, step.speed);
        const auto position = step.position - gapSamples + step.flutterOffset;
        const auto toNearerEnd = std::min (position, length - position);

        stretch.playPosition[i] = position;
        // At 48000 Hz the leader is 2400 samples, so 600 samples from an end gives 0.25. Places
        // off the tape come out negative and are held at 0, as is everything on a tape of no
        // length.
        stretch.playedGain[i] =
            toNearerEnd >= leaderSamples ? 1.0f : (float) std::max (0.0, toNearerEnd / leaderSamples);
    }
}

template <typename TapeAt>
void TapeTrack::play (Stretch& stretch, TapeAt tapeAt) noexcept
{
    const auto cellAt = [&] (std::size_t i)
    { return DefectMap::cellsUpTo (stretch.playPosition[i] * secondsPerSample); };

    // Splits the stretch into runs within one defect cell, since the head must be moved to a cell
    // before it reads and filters there. The first step of a run matches its own cell, so the loop
    // always advances.
    for (std::size_t i = 0; i < stretch.size();)
    {
        const auto first = i;
        const auto cell = cellAt (first);
        model.head.moveToCell (model.defects, cell);

        for (; i < stretch.size() && cellAt (i) == cell; ++i)
        {
            // Called even where the gain is 0, because during a take this call also does the
            // writing.
            const auto view = tapeAt (i);
            const auto position = stretch.playPosition[i] + model.head.nextOffset (stretch.steps[i].speed);
            stretch.played[i] = stretch.playedGain[i] > 0.0f ? view.interpolate (position) : 0.0f;
        }

        model.head.filter ({ stretch.played.data() + first, i - first });
    }
}

void TapeTrack::recordAndPlay (Stretch& stretch, std::span<const ElasticWrite> writes) noexcept
{
    RecordHead head (tape, settings.elastic, settings.soundOnSound);
    Stretch::Values opening;
    // The gate's fade moves on here and nowhere else, so it advances only with stretches that
    // write.
    fillFrom (gate, stretch.used (opening));

    // In turns, since the play head can be only a few samples behind the record head, or ahead of it.
    const auto writeStep = [&] (std::size_t i)
    {
        head.write (writes[i], stretch.saturated[i], opening[i]);
        return head.getView();
    };

    play (stretch, writeStep);

    // Playback ducks by as much as the gate is open: an opening of 0.25 leaves 0.75 of it.
    if (settings.punchMode && ! settings.soundOnSound)
        for (std::size_t i = 0; i < stretch.size(); ++i)
            stretch.playedGain[i] *= 1.0f - opening[i];
}

void TapeTrack::shareHiss (Stretch& stretch) const noexcept
{
    stretch.wraps = false;

    for (std::size_t i = 0; i < stretch.size(); ++i)
    {
        stretch.hissShares[i] = PlaybackAmplifier::hissShareAt (stretch.steps[i].speed);
        stretch.wraps = stretch.wraps || stretch.steps[i].wrapped;
    }
}

void TapeTrack::amplify (Stretch& stretch) noexcept
{
    std::size_t done = 0;

    // For a wrap at step 40 of 128, steps 0 to 39 are amplified, the bump starts, and 40 to 127
    // follow. A wrap at step 0 gives an empty first piece.
    const auto amplifyUpTo = [&] (std::size_t end)
    {
        model.amplifier.process ({ stretch.played.data() + done, end - done }, stretch.hissShares.data() + done);
        done = end;
    };

    if (! stretch.amplified)
    {
        for (std::size_t i = 0; i < stretch.size(); ++i)
        {
            if (stretch.steps[i].wrapped)
            {
                amplifyUpTo (i);
                model.amplifier.startSpliceBump();
            }
        }

        amplifyUpTo (stretch.size());
    }

    // Applied after the amplifier, so its hiss fades along with the tape at the ends and under a
    // punch-in.
    Vectors::multiply (stretch.played.data(), stretch.playedGain.data(), stretch.size());

    if (settings.useLogCoshSaturator)
        Vectors::multiply (stretch.played.data(), logCoshPlaybackGain, stretch.size());
}

void TapeTrack::monitor (const Stretch& stretch, std::span<float> output) noexcept
{
    Stretch::Values share;
    fillFrom (tapeShare, stretch.used (share));

    // The direct input is scaled by the drive as well. A share of 0.25 gives a quarter tape and
    // three quarters input.
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = stretch.played[i] * share[i] + stretch.drive[i] * stretch.input[i] * (1.0f - share[i]);

    if (! settings.eqBeforeTape)
        equaliser.process (output);

    // Measured before the loop fade and the mute, so the meter still shows an input that is muted.
    meter.measure (output);

    // Muting scales the whole mix by the tape's share: nothing is heard at 0, and pure tape at 1
    // is unchanged.
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] *= stretch.steps[i].loopFade * (settings.inputMonitorMuted ? share[i] : 1.0f);
}
} // namespace corvan
