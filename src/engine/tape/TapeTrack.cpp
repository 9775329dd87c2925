#include "engine/tape/TapeTrack.h"

#include "engine/tape/RecordHead.h"

namespace corvan
{
namespace
{
constexpr double headGapGlideSeconds = 0.25, driveGlideSeconds = 0.01, monitorFadeSeconds = 0.02;

/** Playback fades in and out over this much of each end of the tape. */
constexpr double leaderSeconds = 0.05;

/** Brings a take made through the log-cosh stage back at the level of its input. */
constexpr float logCoshPlaybackGain = 0.6637f;

constexpr float silentLevel = 1.0e-9f;

void fillFrom (juce::SmoothedValue<float>& ramp, std::span<float> values) noexcept
{
    if (ramp.isSmoothing())
        std::ranges::generate (values, [&ramp] { return ramp.getNextValue(); });
    else
        juce::FloatVectorOperations::fill (values.data(), ramp.getTargetValue(), values.size());
}

bool isSilent (std::span<const float> samples) noexcept
{
    return std::ranges::all_of (samples, [] (float sample) { return std::abs (sample) < silentLevel; });
}
} // namespace

/** What the stages of process() hand on to each other, a value for each step. */
struct TapeTrack::Stretch
{
    using Values = std::array<float, maxStretch>;

    explicit Stretch (std::span<const TapeStep> stepsToTake) : steps (stepsToTake) {}

    std::size_t size() const noexcept { return steps.size(); }
    std::span<float> used (Values& values) const noexcept { return { values.data(), size() }; }

    const std::span<const TapeStep> steps;
    Values input, drive, headGapMs, saturated, played, playedGain;
};

void TapeTrack::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    secondsPerSample = 1.0 / sampleRate;

    model.prepare (sampleRate);
    logCosh.prepare (sampleRate);
    equaliser.prepare (sampleRate);
    meter.prepare (sampleRate);

    headGapMs.reset (sampleRate, headGapGlideSeconds);
    drive.reset (sampleRate, driveGlideSeconds);
    tapeShare.reset (sampleRate, monitorFadeSeconds);
    gate.reset (sampleRate, settings.recordFadeSeconds);
    gate.setCurrentAndTargetValue (0.0f);

    armed = false;
    justPrepared = true;
    lastOutput = 0.0f;
}

void TapeTrack::beginBlock (const TrackSettings& wanted) noexcept
{
    if (wanted.recordFadeSeconds != settings.recordFadeSeconds)
    {
        const auto opening = gate.getCurrentValue();
        gate.reset (sampleRate, wanted.recordFadeSeconds);
        gate.setCurrentAndTargetValue (opening);
    }

    settings = wanted;
    model.beginBlock (settings.character);
    equaliser.set (settings.eq);

    headGapMs.setTargetValue (settings.headGapMs);
    drive.setTargetValue (settings.drive);
    tapeShare.setTargetValue (settings.monitorTape ? 1.0f : 0.0f);
    gate.setTargetValue (settings.recordEnabled && armed ? 1.0f : 0.0f);

    if (std::exchange (justPrepared, false))
    {
        for (auto* ramp : { &headGapMs, &drive, &tapeShare })
            ramp->setCurrentAndTargetValue (ramp->getTargetValue());

        logCosh.settle (settings.drive);
        model.saturator.settle (settings.drive);
    }
}

void TapeTrack::cutFadeOut() noexcept
{
    if (gate.getTargetValue() == 0.0f)
        gate.setCurrentAndTargetValue (0.0f);
}

void TapeTrack::process (std::span<const TapeStep> steps, std::span<const ElasticWrite> writes, const float* input,
                         float* output) noexcept
{
    jassert (! steps.empty() && steps.size() <= maxStretch);

    Stretch stretch (steps);
    fillFrom (drive, stretch.used (stretch.drive));
    fillFrom (headGapMs, stretch.used (stretch.headGapMs));

    takeInput (stretch, input);
    saturate (stretch);

    if (isWriting())
        recordAndPlay (stretch, writes);
    else
        play (stretch);

    amplify (stretch);
    monitor (stretch, { output, steps.size() });
    lastOutput = output[steps.size() - 1];
}

void TapeTrack::takeInput (Stretch& stretch, const float* input) noexcept
{
    // One bad sample from a plug-in would otherwise stay in the filters and ruin the rest of the take.
    for (std::size_t i = 0; i < stretch.size(); ++i)
        stretch.input[i] = std::isfinite (input[i]) ? input[i] * settings.inputGain : 0.0f;

    if (settings.eqBeforeTape)
        equaliser.process (stretch.used (stretch.input));
}

void TapeTrack::saturate (Stretch& stretch) noexcept
{
    const auto input = stretch.used (stretch.input);
    const auto recording = gate.getTargetValue() > 0.0f;
    const auto silent = isSilent (input);

    // An armed track keeps its curve running, so that a punch-in finds the filters in step with the signal.
    if (! isWriting() && (silent || ! armed))
    {
        logCosh.listen (input.first (silent || ! settings.useLogCoshSaturator ? 0 : input.size()),
                        drive.getCurrentValue());
        model.saturator.settle (drive.getCurrentValue());
    }
    else if (settings.useLogCoshSaturator)
    {
        for (std::size_t i = 0; i < input.size(); ++i)
            stretch.saturated[i] = logCosh.process (input[i], stretch.drive[i], recording);
    }
    else
    {
        for (std::size_t i = 0; i < input.size(); ++i)
            stretch.saturated[i] = model.saturate (input[i], stretch.drive[i], recording);
    }

    if (logCosh.takeOverload())
        meter.showOverload();
}

inline void TapeTrack::pickUp (Stretch& stretch, std::size_t index, TapeView view) noexcept
{
    const auto& step = stretch.steps[index];
    const auto gapSamples = stretch.headGapMs[index] * (0.001 * sampleRate);
    const auto position = step.position - (step.speed >= 0.0 ? gapSamples : -gapSamples) + step.flutterOffset;
    const auto toNearerEnd = std::min (position, (double) std::ssize (view.samples) - position);
    const auto onTape = toNearerEnd > 0.0;

    stretch.played[index] =
        onTape ? model.head.read (model.defects, view, position, position * secondsPerSample, step.speed) : 0.0f;
    stretch.playedGain[index] =
        onTape ? std::min (1.0f, (float) (toNearerEnd * secondsPerSample * (1.0 / leaderSeconds))) : 0.0f;
}

void TapeTrack::play (Stretch& stretch) noexcept
{
    const auto view = tape.getView();

    for (std::size_t i = 0; i < stretch.size(); ++i)
        pickUp (stretch, i, view);
}

void TapeTrack::recordAndPlay (Stretch& stretch, std::span<const ElasticWrite> writes) noexcept
{
    RecordHead head (tape, settings.elastic, settings.soundOnSound);
    const auto playbackGivesWay = settings.punchMode && ! settings.soundOnSound;

    // In turns, since the play head can be only a few samples behind the record head, or ahead of it.
    for (std::size_t i = 0; i < stretch.size(); ++i)
    {
        const auto opening = gate.getNextValue();
        head.write (writes[i], stretch.saturated[i], opening);
        pickUp (stretch, i, head.getView());

        if (playbackGivesWay)
            stretch.playedGain[i] *= 1.0f - opening;
    }
}

void TapeTrack::amplify (Stretch& stretch) noexcept
{
    const auto level = settings.useLogCoshSaturator ? logCoshPlaybackGain : 1.0f;

    for (std::size_t i = 0; i < stretch.size(); ++i)
    {
        if (stretch.steps[i].wrapped)
            model.amplifier.startSpliceBump();

        stretch.played[i] =
            model.amplifier.process (stretch.played[i], stretch.steps[i].speed) * stretch.playedGain[i] * level;
    }
}

void TapeTrack::monitor (const Stretch& stretch, std::span<float> output) noexcept
{
    Stretch::Values share;
    fillFrom (tapeShare, stretch.used (share));

    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = stretch.played[i] * share[i] + stretch.drive[i] * stretch.input[i] * (1.0f - share[i]);

    if (! settings.eqBeforeTape)
        equaliser.process (output);

    meter.measure (output);

    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] *= stretch.steps[i].loopFade * (settings.inputMonitorMuted ? share[i] : 1.0f);
}
} // namespace corvan
