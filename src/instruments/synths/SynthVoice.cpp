#include "instruments/synths/SynthVoice.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr float lowestCutoffHz = 20.0f, cutoffCeilingHz = 20000.0f;
constexpr float narrowestPulse = 0.03f;
constexpr double followMs = 10.0, dcMs = 40.0;

/** Most sounds use no audio-rate modulation, and should not pay for an exponential in every sample. */
float ratioOfOctaves (float octaves) noexcept
{
    return std::abs (octaves) > 1.0e-6f ? std::exp2 (octaves) : 1.0f;
}

float limitWidth (float width) noexcept
{
    return juce::jlimit (narrowestPulse, 1.0f - narrowestPulse, width);
}
} // namespace

SynthVoice::Setup::Setup (const SynthPatch& patchToUse, double sampleRate) noexcept
    : patch (patchToUse),
      filterRates (patch.filterEnvelope, sampleRate),
      ampRates (patch.ampEnvelope, sampleRate),
      glideRate (approachRate (patch.glideMs, sampleRate)),
      followRate (approachRate (followMs, sampleRate)),
      dcRate (approachRate (dcMs, sampleRate)),
      secondsPerSample ((float) (1.0 / sampleRate)),
      highestCutoffHz ((float) limitCornerHz (cutoffCeilingHz, sampleRate))
{
}

void SynthVoice::reset() noexcept
{
    *this = {};
}

void SynthVoice::start (float note, float fromNote, float velocity, double sampleRate) noexcept
{
    if (! isActive())
    {
        // Oscillators that set out together sound the same on every note, where free ones would cancel by chance.
        reset();
        noise.prepare (sampleRate, (std::uint32_t) (note * 7919.0f + fromNote));
        keyRatio = ratioOfSemitones (fromNote - middleC);
        force = velocity * velocity;
    }

    targetForce = velocity * velocity;
    glideTo (note);
    filterEnvelope.start();
    ampEnvelope.start();
}

void SynthVoice::release() noexcept
{
    filterEnvelope.release();
    ampEnvelope.release();
}

// The calls within it would cost as much as their work.
[[gnu::flatten]] float SynthVoice::next (std::span<SynthVoice* const> voices, const Setup& setup,
                                         const Frame& frame) noexcept
{
    // A voice is one long chain of steps that wait on each other. Two short loops let the processor overlap voices.
    for (auto* voice : voices)
        voice->feedFilter (setup, frame);

    auto sum = 0.0f;

    for (auto* voice : voices)
        sum += voice->runFilter (setup, frame.tone);

    return sum;
}

void SynthVoice::feedFilter (const Setup& setup, const Frame& frame) noexcept
{
    const auto& tone = frame.tone;

    approach (keyRatio, targetRatio, setup.glideRate);
    const auto touch = 1.0f - tone.velocitySense * (1.0f - approach (force, targetForce, setup.followRate));
    const auto contour = filterEnvelope.next (setup.filterRates);
    filterInput = nextMix (setup, frame, contour);

    const auto restingHz = tone.cutoffHz * (1.0f + tone.keyTracking * ((float) keyRatio - 1.0f));
    const auto sweep = frame.cutoffRatio * ratioOfOctaves (tone.oscBToCutoffOctaves * outputB);
    const auto cutoffHz = (restingHz + tone.envelopeHz * touch * contour) * sweep;

    cutoff = juce::jlimit (lowestCutoffHz, setup.highestCutoffHz, cutoffHz) * setup.secondsPerSample;
    gain = touch * ampEnvelope.next (setup.ampRates);
}

float SynthVoice::runFilter (const Setup& setup, const SynthTone& tone) noexcept
{
    const auto [low, high, band] = filter.process (filterInput, cutoff, tone.resonance, setup.followRate);
    return gain * (low + tone.highPass * (high - low) + tone.bandPass * (band - low));
}

float SynthVoice::nextMix (const Setup& setup, const Frame& frame, float contour) noexcept
{
    const auto& patch = setup.patch;
    const auto& tone = frame.tone;
    const auto key = (float) keyRatio;

    const auto bendA = ratioOfOctaves ((tone.envelopeToPitchA * contour + tone.oscBToPitchA * outputB) * (1.0f / 12));
    const auto widthA = limitWidth (tone.widthA + frame.widthShift + tone.oscBToWidthA * outputB);
    const auto outputA = oscA.next (patch.waveA, frame.incrementA * key * bendA, widthA);

    outputB =
        oscB.next (patch.waveB, frame.incrementB * (patch.oscBFollowsKeys ? key : 1.0f),
                   limitWidth (tone.widthB + frame.widthShift), patch.syncsBToA ? oscA.getCycleStart() : std::nullopt);

    // Synced and cross-modulated waves are lopsided, which the amplifier would turn into a thump.
    const auto mix = tone.levelA * outputA + tone.levelB * outputB + tone.noise * noise.next();
    return mix - approach (offset, mix, setup.dcRate);
}
} // namespace corvan
