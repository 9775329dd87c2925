/*
 * Renders a loop bench: each frame moves the tape, reads the play and tap heads and records, and
 * what it leaves in a run of at most 64 frames is then filtered and mixed into the output.
 * process() takes up the settings once per block through beginBlock(), calls processFrame() frame
 * by frame and closes each run with finishRun(). Position and transport live in the caller's
 * LoopPass and so carry over between blocks, while tapes and electronics are shared by reference.
 * prepare() has to come first, as it sets the sample rate behind all times and glides.
 */
#include "engine/loop/LoopSignalPath.h"

#include "engine/Headroom.h"

namespace corvan
{
namespace
{
constexpr double gainGlideSeconds = 0.02, echoGlideSeconds = 0.05, joinFadeSeconds = 0.004;
constexpr float fullLevelSpeed = 0.15f, outputCeiling = 1.5f;

/** A capture ends before the erase head reaches round to its beginning. */
constexpr int captureMarginFrames = ElasticWrite::furthestErased + 1;

/** The peak amplitude of the hiss with NOISE turned fully up, by TapeFormat. */
constexpr std::array fullHiss { 0.0012f, 0.002f, 0.003f, 0.006f };

TapeCharacter characterOf (const LoopSettings& settings) noexcept
{
    const auto format = tapeFormatAt (settings.tapeFormat);

    // The table holds amplitudes, while the electronics take a level, hence the division. With
    // NOISE at 0.5 and a full hiss of 0.002, the level is 0.001 / hissPerNoiseLevel.
    return { .format = format,
             .calibration = calibrationAt (settings.calibration),
             .noiseLevel = settings.noise * fullHiss[(size_t) format] / hissPerNoiseLevel,
             .noiseEnabled = true };
}

/** The sound fades as the tape comes to rest. */
float speedFadeAt (double speed) noexcept
{
    const auto share = std::min ((float) std::abs (speed) * (1.0f / fullLevelSpeed), 1.0f);
    // A smoothstep, flat at both ends, so the fade sets in and ends without a kink. A speed of
    // 0.075 gives a share of 0.5 and a fade of 0.25 * 2 = 0.5; from 0.15 on, in either direction,
    // it is 1.
    return share * share * (3.0f - 2.0f * share);
}

float limitSoftly (float sample) noexcept
{
    // The approximation reaches 1 just here.
    constexpr auto furthest = 4.97f;
    const auto scaled = std::clamp (sample * (1.0f / outputCeiling), -furthest, furthest);
    // A sample of 1 becomes 1.5 * tanh (0.667), about 0.87, and however loud the mix, the result
    // stays at about 1.5.
    return outputCeiling * juce::dsp::FastMathApproximations::tanh (scaled);
}

/** A sample that is not a number would stay in the loop for good. */
float inputAt (const float* input, int index) noexcept
{
    return input != nullptr ? sanitised (input[index]) : 0.0f;
}
} // namespace

// Keeps references only, so the settings, tapes and electronics must outlive this object.
LoopSignalPath::LoopSignalPath (const LoopSettings& settingsToFollow, LoopTapes& loop, LoopTapeChannels& electronics)
    : settings (settingsToFollow),
      tapes (loop),
      channels (electronics)
{
}

void LoopSignalPath::prepare (double sampleRate, double capacitySeconds) noexcept
{
    secondsPerFrame = 1.0 / sampleRate;
    capstan.prepare (sampleRate, capacitySeconds);
    recordHead.prepare (sampleRate);

    for (auto& channel : channels)
        channel.prepare (sampleRate);

    for (auto& tap : taps)
        tap.prepare (sampleRate);

    for (auto* gain : { &inputGain, &outputGain })
    {
        gain->reset (sampleRate, gainGlideSeconds);
        gain->setCurrentAndTargetValue (1.0f);
    }

    echoGain.reset (sampleRate, echoGlideSeconds);
    echoState = 0.0f;
}

void LoopSignalPath::settle() noexcept
{
    // The capstan needs the settings before it can settle on them.
    capstan.beginBlock (settings, false);
    capstan.settle();
    outputGain.setCurrentAndTargetValue (settings.outputGain);
}

void LoopSignalPath::halt() noexcept
{
    recordHead.halt();
}

void LoopSignalPath::process (LoopPass& pass, std::array<const float*, 2> inputs,
                              juce::AudioBuffer<float>& output) noexcept
{
    // The heads and the fade at the join count on a position inside the loop, which the caller's
    // may no longer be if the length has changed.
    pass.position = wrapIntoLoop (pass.position, pass.length);
    beginBlock (pass);

    const auto* rightInput = inputs[1] != nullptr ? inputs[1] : inputs[0];
    auto* const left = output.getWritePointer (0);
    auto* const right = output.getWritePointer (1);
    int index = 0;

    while (index < output.getNumSamples() && ! pass.ranOutOfTape)
    {
        const auto runStart = index;
        const auto runEnd = std::min (output.getNumSamples(), runStart + framesPerRun);

        for (; index < runEnd; ++index)
        {
            const auto motion = capstan.next();
            const auto moved = pass.position + motion.speed;

            // Tested before the frame is processed, so the position stays at the last frame that
            // was, and neither head touches the tape beyond it. The frames gathered so far still
            // go through finishRun().
            if (pass.capturing && moved >= pass.length - captureMarginFrames)
            {
                pass.ranOutOfTape = true;
                break;
            }

            processFrame (pass, motion, { inputAt (inputs[0], index), inputAt (rightInput, index) }, index - runStart);

            pass.position = wrapIntoLoop (moved, pass.length);

            // wrapIntoLoop() hands back a position inside the loop unchanged, so any difference
            // means that the join was crossed, in either direction. On a loop of 1000 frames,
            // 1000.5 becomes 0.5. The new transport is left in the pass for the caller.
            if (pass.position != moved && recordHead.stopsAtJoin())
                pass.transport = LoopTransport::play;
        }

        finishRun (index - runStart, left + runStart, right + runStart);
    }

    // Silences what is left of the block when a capture ran out of tape; otherwise nothing is left
    // to clear.
    output.clear (index, output.getNumSamples() - index);
    recordHead.endBlock (std::span (tapes).first (numSides));
}

void LoopSignalPath::beginBlock (const LoopPass& pass) noexcept
{
    const bool mono = settings.mono;
    numSides = mono ? 1 : 2;
    drive = std::clamp (settings.drive.get(), 1.0f, 12.0f);

    capstan.beginBlock (settings, pass.capturing);
    const auto beginsTake = recordHead.beginBlock (settings, pass.transport, pass.position, pass.length);

    for (auto& channel : channels)
    {
        channel.beginBlock (characterOf (settings));

        // The saturator runs only while the record head writes, so what it holds from an earlier
        // take must not leak into the start of a new one.
        if (beginsTake)
            channel.saturator.settle (drive);
    }

    for (size_t tap = 0; tap < taps.size(); ++tap)
        taps[tap].beginBlock (settings.taps[tap], mono, pass.length);

    const auto overdubs = pass.transport == LoopTransport::soundOnSound;
    const auto echo = overdubs ? 0.0f : std::clamp (settings.echoFeedback.get(), 0.0f, 0.5f);
    // The more echo is fed back, the more its highs are damped on each round: 0 gives a factor of
    // 1 and no damping, 0.5 gives 0.1.
    echoDamping = 1.0f - 1.8f * echo;
    echoGain.setTargetValue (echo);
    inputGain.setTargetValue (settings.inputGain);
    outputGain.setTargetValue (settings.outputGain);
}

void LoopSignalPath::processFrame (const LoopPass& pass, const LoopCapstan::Motion& motion, Frame input,
                                   int frame) noexcept
{
    const auto speedFade = speedFadeAt (motion.speed);
    const auto isWriting = recordHead.advance (pass.position, motion, speedFade);
    const auto playPosition = wrapIntoLoop (pass.position + motion.playOffset, pass.length);

    // Comes before the echo is read, so echoState already holds this frame's taps, and before the
    // record head writes, so the taps hear the tape as it was.
    const auto tapped = playTaps (pass, motion);
    const auto echo = echoState * echoGain.getNextValue();
    // Both gains move on even when nothing is written, so that their glides keep time.
    const auto recordGain = inputGain.getNextValue();

    if (numSides == 1)
        input[0] = 0.5f * (input[0] + input[1]);

    // The play head reads before the record head writes, as on the tape, where it may be only a few frames away.
    for (size_t side = 0; side < numSides; ++side)
    {
        readTape (side, frame, playPosition, motion.speed);

        if (isWriting)
            recordHead.write (tapes[side], channels[side].saturate (input[side] * recordGain + echo, drive, true));
    }

    for (size_t side = 0; side < 2; ++side)
        run.tapped[side][(size_t) frame] = tapped[side];

    // Kept for finishRun(), because the played samples are not filtered yet. The join fade follows
    // the record head's position, not the play head's.
    run.gains[(size_t) frame] = outputGain.getNextValue() * speedFade * joinFadeAt (pass);
    run.hissShares[(size_t) frame] = PlaybackAmplifier::hissShareAt (motion.speed);
}

void LoopSignalPath::readTape (std::size_t side, int frame, double position, double speed) noexcept
{
    auto& channel = channels[side];
    const auto recorded = tapes[side].getRecorded();

    // The filters depend on the cell under the head. So the samples gathered in the old cell are
    // filtered before the head moves on to the new one; the other way round they would get the
    // wrong cell's losses.
    if (const auto cell = DefectMap::cellsUpTo (position * secondsPerFrame); ! channel.head.isInCell (cell))
    {
        filterCell (side, frame);
        channel.head.moveToCell (channel.defects, cell);
    }

    run.played[side][(size_t) frame] = channel.head.readUnfiltered ({ recorded, (int) recorded.size() }, position,
                                                                    speed, run.walks[side][(size_t) frame]);
}

void LoopSignalPath::filterCell (std::size_t side, int end) noexcept
{
    auto& start = run.cellStart[side];
    // Takes the samples from the start of the cell up to, but not including, `end`. The new start
    // is stored afterwards, so no sample is filtered twice.
    channels[side].head.filterRun ({ run.played[side].data() + start, (size_t) (end - start) },
                                   run.walks[side].data() + start);
    start = end;
}

void LoopSignalPath::finishRun (int numFrames, float* left, float* right) noexcept
{
    for (size_t side = 0; side < numSides; ++side)
    {
        // The last cell of a run is still open here. Its start then goes back to 0, as the next
        // run fills the arrays from the beginning.
        filterCell (side, numFrames);
        run.cellStart[side] = 0;
        channels[side].amplifier.process ({ run.played[side].data(), (size_t) numFrames }, run.hissShares.data());
    }

    const auto& played = run.played;
    // In MONO both outputs play side 0, but the taps keep their own left and right, so their
    // panning still works.
    const auto rightSide = numSides - 1;

    for (size_t i = 0; i < (size_t) numFrames; ++i)
    {
        left[i] = limitSoftly ((played[0][i] + run.tapped[0][i]) * run.gains[i]);
        right[i] = limitSoftly ((played[rightSide][i] + run.tapped[1][i]) * run.gains[i]);
    }
}

LoopSignalPath::Frame LoopSignalPath::playTaps (const LoopPass& pass, const LoopCapstan::Motion& motion) noexcept
{
    Frame sums {};

    for (auto& tap : taps)
        if (tap.isAudible())
            tap.addTo (sums, tapes, channels[0], pass.position, motion);

    // A one-pole low pass over the mean of both sums. With no tap audible the sums are 0, and the
    // echo dies away instead of stopping dead.
    echoState += echoDamping * (0.5f * (sums[0] + sums[1]) - echoState);
    return sums;
}

float LoopSignalPath::joinFadeAt (const LoopPass& pass) const noexcept
{
    // The distance to the nearer end of the loop, so the sound dips to silence at the join and
    // rises again whichever way the tape runs.
    const auto seconds = std::min (pass.position, pass.length - pass.position) * secondsPerFrame;

    if (seconds >= joinFadeSeconds)
        return 1.0f;

    // Half a cosine wave: 0 at the join, 0.5 after 2 ms and 1 after 4 ms.
    return 0.5f - 0.5f * std::cos (juce::MathConstants<float>::pi * (float) (seconds / joinFadeSeconds));
}
} // namespace corvan
