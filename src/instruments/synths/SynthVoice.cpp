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
    return std::min (std::max (width, narrowestPulse), 1.0f - narrowestPulse);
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
        // A slide played low enough gives a note below 0, which only a signed number may hold.
        noise.prepare (sampleRate, (std::uint32_t) juce::roundToInt (note * 7919.0f + fromNote));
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

// The calls within it would cost as much as their work.
[[gnu::flatten]] void SynthVoice::render (std::span<SynthVoice* const> voices, const Setup& setup,
                                          std::span<const Frame> frames, float* sums) noexcept
{
    // A filter is one long chain of steps that wait on each other, so the filters of four voices run side by side
    // while each voice's oscillators run on their own.
    constexpr auto width = (std::size_t) LadderLanes::width;
    std::array<FilterFeed, chunkSize> feeds;
    const std::span feedsUsed (feeds.data(), frames.size());
    LadderLanes lanes;

    for (std::size_t first = 0; first < voices.size(); first += width)
    {
        std::array<LadderFilter*, width> filters {};

        for (std::size_t lane = 0; lane < width; ++lane)
        {
            if (first + lane < voices.size())
            {
                auto& voice = *voices[first + lane];
                voice.feed (setup, frames, feedsUsed, lane);
                filters[lane] = &voice.filter;
            }
            else
            {
                for (auto& fed : feedsUsed)
                    fed.input[lane] = fed.gain[lane] = fed.cutoff[lane] = 0.0f;
            }
        }

        lanes.borrow (filters);

        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            const auto& tone = frames[i].tone;
            const auto& fed = feeds[i];
            const auto [low, high, band] = lanes.process (fed.input, fed.cutoff, tone.resonance, setup.followRate);
            auto sum = 0.0f;

            for (std::size_t lane = 0; lane < width; ++lane)
                sum +=
                    fed.gain[lane]
                    * (low[lane] + tone.highPass * (high[lane] - low[lane]) + tone.bandPass * (band[lane] - low[lane]));

            sums[i] += sum;
        }

        lanes.giveBack();
    }
}

void SynthVoice::feed (const Setup& setup, std::span<const Frame> frames, std::span<FilterFeed> feeds,
                       std::size_t lane) noexcept
{
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        const auto& frame = frames[i];
        const auto& tone = frame.tone;

        approach (keyRatio, targetRatio, setup.glideRate);
        const auto touch = 1.0f - tone.velocitySense * (1.0f - approach (force, targetForce, setup.followRate));
        const auto contour = filterEnvelope.next (setup.filterRates);
        feeds[i].input[lane] = nextMix (setup, frame, contour);

        const auto restingHz = tone.cutoffHz * (1.0f + tone.keyTracking * ((float) keyRatio - 1.0f));
        const auto sweep = frame.cutoffRatio * ratioOfOctaves (tone.oscBToCutoffOctaves * outputB);
        const auto cutoffHz = (restingHz + tone.envelopeHz * touch * contour) * sweep;

        // The cutoff is a share of the sample rate.
        feeds[i].cutoff[lane] =
            std::min (std::max (cutoffHz, lowestCutoffHz), setup.highestCutoffHz) * setup.secondsPerSample;
        feeds[i].gain[lane] = touch * ampEnvelope.next (setup.ampRates);
    }
}

} // namespace corvan
