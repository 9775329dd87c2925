/*
 * Plays one pad's sample, adding it to the audio in parts. `beginBlock` takes over the pad's
 * settings and has to run before `start` or `addTo`; `endBlock` reports back. While `sounding`,
 * each output sample is computed by `nextFrame`, after which `advance` moves envelope and position
 * on and stops the voice when either runs out. `held` only says whether the pad is down. The
 * output runs through the smoothers, which may ring on after a stop.
 */
#include "instruments/sampler/PadVoice.h"

namespace corvan
{
namespace
{
constexpr double attackSeconds = 0.002;
constexpr double releaseSeconds = 0.006;
constexpr double outFadeSeconds = 0.002;
constexpr double gainRampSeconds = 0.01;
constexpr float headroom = 0.5f;
} // namespace

void PadVoice::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    sounding = held = false;

    for (auto& gain : gains)
        gain.reset (sampleRate, gainRampSeconds);

    for (auto& smoother : smoothers)
        smoother.prepare (sampleRate);
}

void PadVoice::beginBlock (SamplerPad& pad, bool monoOut) noexcept
{
    peak = 0.0f;

    // The position was counted in the old sample's frames and means nothing in the new one, hence
    // the stop.
    if (const auto* current = pad.sample.acquire(); current != std::exchange (sample, current))
        stop();

    if (sample == nullptr)
        return;

    inFrame = (double) pad.trimStart.get() * sample->getLength();
    outFrame = (double) pad.trimEnd.get() * sample->getLength();
    // Frames to move per output sample. An octave up, a 44100 Hz sample played at 48000 Hz moves 2
    // * 44100 / 48000 = 1.8375 frames.
    framesPerSample = std::exp2 (pad.pitch.get() / 12.0) * sample->sampleRate / sampleRate;
    loops = pad.loop.isOn();
    playsToEnd = pad.oneShot.isOn() && ! loops;
    sumsToMono = monoOut;

    const auto gain = pad.gain.get() * headroom;
    // Panning only lowers the far side: at 0.5 and gain 1, left aims for 0.25 and right for 0.5.
    // Mono output ignores it.
    const auto pan = monoOut ? 0.0f : pad.pan.get();
    gains[0].setTargetValue (gain * std::min (1.0f, 1.0f - pan));
    gains[1].setTargetValue (gain * std::min (1.0f, 1.0f + pan));

    // A looping voice beyond a moved end may still wrap in `advance`, so just an empty range stops
    // it. That also keeps the divisor of `fmod` above zero.
    if (sounding && outFrame <= std::max (inFrame, loops ? 0.0 : position))
        stop();
}

void PadVoice::endBlock (SamplerPad& pad) const noexcept
{
    pad.playPosition = sounding ? position : -1.0;
    pad.playing = sounding && held;
    pad.outputLevel = peak;
}

void PadVoice::start (float hitVelocity) noexcept
{
    stop();

    if (sample == nullptr || outFrame <= inFrame)
        return;

    sounding = held = true;
    position = inFrame;
    velocity = hitVelocity;
    envelope = 0.0f;

    // A new hit begins at its full gain instead of finishing an earlier ramp.
    for (auto& gain : gains)
        gain.setCurrentAndTargetValue (gain.getTargetValue());
}

void PadVoice::stop() noexcept
{
    // Cuts only a sounding voice, so a further stop leaves a ringing tail alone.
    if (sounding)
        for (auto& smoother : smoothers)
            smoother.cut();

    sounding = held = false;
}

void PadVoice::addTo (juce::AudioBuffer<float>& audio, int startSample, int numSamples) noexcept
{
    auto* const* channels = audio.getArrayOfWritePointers();

    for (auto i = startSample; i < startSample + numSamples; ++i)
    {
        if (! sounding && std::ranges::none_of (smoothers, &CutSmoother::isRinging))
            return;

        const auto frame = sounding ? nextFrame() : std::array<float, 2> {};

        for (size_t channel = 0; channel < frame.size(); ++channel)
        {
            const auto value = smoothers[channel].process (frame[channel]);
            channels[channel][i] += value;
            peak = std::max (peak, std::abs (value));
        }

        if (sounding)
            advance();
    }
}

std::array<float, 2> PadVoice::nextFrame() noexcept
{
    auto left = sample->valueAt (0, position);
    auto right = sample->valueAt (1, position);

    if (sumsToMono)
        left = right = 0.5f * (left + right);

    // Output time left before the end point. With 1 ms left of the 2 ms fade, the level is halved.
    const auto secondsLeft = (outFrame - position) / (framesPerSample * sampleRate);
    const auto outFade = loops ? 1.0f : (float) std::min (1.0, secondsLeft / outFadeSeconds);
    const auto level = velocity * envelope * outFade;

    return { left * level * gains[0].getNextValue(), right * level * gains[1].getNextValue() };
}

void PadVoice::advance() noexcept
{
    // A one-shot keeps rising after its release, so it ends at `outFrame`. At 48000 Hz the
    // envelope climbs by 1/96 a sample and falls by 1/288.
    const auto rising = held || playsToEnd;
    const auto change = 1.0 / ((rising ? attackSeconds : -releaseSeconds) * sampleRate);
    envelope = std::min (1.0f, envelope + (float) change);
    position += framesPerSample;

    // Keeps the overshoot, so the loop stays in time: from 100 to 1100, position 1100.5 becomes
    // 100.5. A released loop does not wrap and ends here at the latest.
    if (position >= outFrame && loops && held)
        position = inFrame + std::fmod (position - outFrame, outFrame - inFrame);

    if (position >= outFrame || envelope <= 0.0f)
        stop();
}
} // namespace corvan
