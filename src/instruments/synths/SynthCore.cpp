/*
 * Renders a group of voices against one shared patch, LFO and pitch bend. Each sample first
 * advances a Frame of smoothed settings, the voices read those frames in chunks, and their mono
 * sum is added to both channels. Call prepare before setPatch, as the patch's rates are worked out
 * from the sample rate.
 */
#include "instruments/synths/SynthCore.h"

#include "support/Constants.h"

#include <bit>

namespace corvan
{
namespace
{
/** Rounds the edges of the square and sawtooth LFO just enough that they do not click. */
constexpr double lfoEdgeMs = 1.0;

const float middleCHz = hzOfNote (middleC);

// Views the tone as a plain row of floats to smooth every field alike. This holds only while
// SynthTone has nothing but float members.
SynthTone approachTone (const SynthTone& tone, const SynthTone& target, float rate) noexcept
{
    using Fields = std::array<float, sizeof (SynthTone) / sizeof (float)>;

    auto values = std::bit_cast<Fields> (tone);
    const auto targets = std::bit_cast<Fields> (target);

    for (std::size_t i = 0; i < values.size(); ++i)
        approach (values[i], targets[i], rate);

    return std::bit_cast<SynthTone> (values);
}
} // namespace

// Resets the patch and bend as well, so both have to be set again afterwards.
void SynthCore::prepare (double newSampleRate) noexcept
{
    *this = {};
    sampleRate = sampleRateOrFallback (newSampleRate);
    smoothingRate = approachRate (controlSmoothingMs, sampleRate);
    lfoEdgeRate = approachRate (lfoEdgeMs, sampleRate);
}

void SynthCore::setPatch (const SynthPatch& patch) noexcept
{
    setup = { patch, sampleRate };
    lfo.setRate (patch.lfoHz, sampleRate);
}

void SynthCore::render (std::span<SynthVoice* const> voices, juce::AudioBuffer<float>& audio, int start,
                        int count) noexcept
{
    // Tests the previous block and stores this one's state in a single step, so the first block
    // with voices still snaps to the latest settings.
    if (std::exchange (wasSilent, voices.empty()))
    {
        frame.tone = setup.patch.tone;
        bend = targetBend;
    }

    if (voices.empty())
    {
        // The LFO keeps its phase moving through silence, while its fade-in age stands still.
        lfo.advance (count);
        return;
    }

    auto* left = audio.getWritePointer (0, start);
    auto* right = audio.getWritePointer (1, start);
    std::array<SynthVoice::Frame, SynthVoice::chunkSize> frames;
    std::array<float, SynthVoice::chunkSize> gains, sums;

    for (int done = 0; done < count;)
    {
        const auto length = std::min (SynthVoice::chunkSize, count - done);

        for (int i = 0; i < length; ++i)
        {
            advanceFrame();
            frames[(size_t) i] = frame;
            // Kept per sample because the next pass overwrites the frame.
            gains[(size_t) i] = frame.tone.gain * tremoloGain (lfoValue, frame.tone.lfoToGain);
            sums[(size_t) i] = 0.0f;
        }

        SynthVoice::render (voices, setup, { frames.data(), (size_t) length }, sums.data());

        for (int i = 0; i < length; ++i)
        {
            const auto sum = gains[(size_t) i] * sums[(size_t) i];
            left[done + i] += sum;
            right[done + i] += sum;
        }

        done += length;
    }
}

void SynthCore::render (SynthVoice& voice, juce::AudioBuffer<float>& audio, int start, int count) noexcept
{
    auto* const only = &voice;
    render ({ &only, voice.isActive() ? 1u : 0u }, audio, start, count);
}

float SynthCore::nextLfo() noexcept
{
    const auto& patch = setup.patch;

    lfo.advance();
    lfoAgeMs += 1000.0 * setup.secondsPerSample;

    // With a delay of 500 ms and a fade of 1000 ms, an age of 1000 ms gives half depth. The lower
    // limit of 1 ms avoids dividing by zero.
    const auto fade =
        juce::jlimit (0.0f, 1.0f, ((float) lfoAgeMs - patch.lfoDelayMs) / std::max (1.0f, patch.lfoFadeMs));
    return approach (lfoValue, fade * lfo.get (patch.lfoShape), lfoEdgeRate);
}

void SynthCore::advanceFrame() noexcept
{
    frame.tone = approachTone (frame.tone, setup.patch.tone, smoothingRate);

    const auto& tone = frame.tone;
    const auto swing = nextLfo();
    const auto shift = approach (bend, targetBend, smoothingRate) + swing * tone.lfoToPitch;
    const auto increment = middleCHz * setup.secondsPerSample;

    frame.incrementA = increment * ratioOfSemitones (tone.pitchA + shift);
    // An oscillator B that ignores the keys also ignores the wheel and the LFO's vibrato.
    frame.incrementB = increment * ratioOfSemitones (tone.pitchB + (setup.patch.oscBFollowsKeys ? shift : 0.0f));
    frame.widthShift = swing * tone.lfoToWidth;
    frame.cutoffRatio = std::exp2 (swing * tone.lfoToCutoffOctaves);
}
} // namespace corvan
