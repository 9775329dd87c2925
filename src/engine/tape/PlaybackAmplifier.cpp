/*
 * Sends played samples through five voicing filters and a one-pole low-pass, then adds hiss.
 * beginBlock() takes on a new tape character: a changed format redesigns the filters at once,
 * while noise and bandwidth glide. A run of samples takes a slower path while something glides or
 * a splice bump sounds, and otherwise a fast loop on local copies, which processSideBySide()
 * repeats for several amplifiers in one register. prepare() must come first, as the filter designs
 * and the low-pass depend on the sample rate.
 */
#include "engine/tape/PlaybackAmplifier.h"

#include "engine/tape/Saturators.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double glideSeconds = 0.1;
constexpr float narrowestHz = 2000.0f;
constexpr double shelfQ = 0.707, peakQ = 0.8, highPassQ = 1.5;
} // namespace

void PlaybackAmplifier::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    // An empty format tells beginBlock() that it is the first since prepare(), so that it sets the
    // noise level without a glide and designs the filters.
    format.reset();

    for (auto& filter : filters)
        filter.reset();

    lowPassState = 0.0f;
    noiseLevel.reset (sampleRate, glideSeconds);
    bandwidthHz.reset (sampleRate, glideSeconds);
    bandwidthHz.setCurrentAndTargetValue (TapeCharacter().bandwidthHz);
    lowPassGain = lowPassGainAt (bandwidthHz.getCurrentValue());
}

void PlaybackAmplifier::beginBlock (const TapeCharacter& character) noexcept
{
    // Must precede the exchange below, which fills the format in.
    if (! format.has_value())
        noiseLevel.setCurrentAndTargetValue (character.noiseLevel);

    if (std::exchange (format, character.format) != character.format)
        voice (character.format);

    // finish() renews the gain only while the bandwidth glides, so a change of calibration has to
    // do it here.
    if (std::exchange (calibration, character.calibration) != character.calibration)
        lowPassGain = lowPassGainAt (bandwidthHz.getCurrentValue());

    noiseLevel.setTargetValue (character.noiseLevel);
    bandwidthHz.setTargetValue (character.bandwidthHz);

    for (auto& filter : filters)
        filter.flush();

    JUCE_SNAP_TO_ZERO (lowPassState);
}

void PlaybackAmplifier::process (std::span<float> samples, const float* hissShares) noexcept
{
    // Checked once for the run, so samples after the end of a glide still take this path until the
    // run is over.
    if (bandwidthHz.isSmoothing() || noiseLevel.isSmoothing() || bump > faintestBump)
    {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = finish (voiced (filters, samples[i]), hissShares[i]);

        return;
    }

    // With nothing on the move, the loop makes no calls and its state can stay in registers.
    auto chain = filters;
    auto hiss = random;
    auto smoothed = lowPassState;
    // With no glide under way, the target is the current level.
    const auto gain = lowPassGain, hissLevel = noiseLevel.getTargetValue() * hissPerNoiseLevel;

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        smoothed += (voiced (chain, samples[i]) - smoothed) * gain;
        samples[i] = smoothed + hissShares[i] * hiss.nextBipolar() * hissLevel;
    }

    filters = chain;
    random = hiss;
    lowPassState = smoothed;
}

// Pass only amplifiers for which isSteady() holds, and each just once: levels are read a single
// time, bumps are not applied, and the states are written back lane by lane at the end.
void PlaybackAmplifier::processSideBySide (std::span<PlaybackAmplifier* const, numLanes> amplifiers,
                                           std::span<float* const, numLanes> samples,
                                           std::span<const float* const, numLanes> hissShares,
                                           std::size_t numSamples) noexcept
{
    using Lanes = juce::dsp::SIMDRegister<float>;
    using Values = std::array<float, numLanes>;

    // One filter of the chain, with each lane holding the values of a different amplifier.
    struct Section
    {
        Lanes b0, b1, b2, a1, a2, state1, state2;
    };

    const auto gather = [] (const auto& valueOfLane)
    {
        alignas (Lanes::SIMDRegisterSize) Values values;

        for (std::size_t lane = 0; lane < numLanes; ++lane)
            values[lane] = valueOfLane (lane);

        return Lanes::fromRawArray (values.data());
    };

    const auto scatter = [] (Lanes lanes, const auto& useLane)
    {
        alignas (Lanes::SIMDRegisterSize) Values values;
        lanes.copyToRawArray (values.data());

        for (std::size_t lane = 0; lane < numLanes; ++lane)
            useLane (lane, values[lane]);
    };

    std::array<Section, std::tuple_size_v<Filters>> sections;

    // Turns the layout round, from the seven values of one amplifier to one value of all the
    // amplifiers per register.
    for (std::size_t k = 0; k < sections.size(); ++k)
    {
        const auto part = [&] (auto member)
        { return gather ([&] (std::size_t lane) { return amplifiers[lane]->filters[k].getParts().*member; }); };

        using Parts = Biquad::Parts;
        sections[k] = { part (&Parts::b0), part (&Parts::b1),     part (&Parts::b2),    part (&Parts::a1),
                        part (&Parts::a2), part (&Parts::state1), part (&Parts::state2) };
    }

    // The random generators stay scalar, one per lane, and each is drawn from once per sample, as
    // in process().
    auto hiss = [&]<std::size_t... lane> (std::index_sequence<lane...>)
    {
        return std::array { amplifiers[lane]->random... };
    }
    (std::make_index_sequence<numLanes>());
    auto smoothed = gather ([&] (std::size_t lane) { return amplifiers[lane]->lowPassState; });
    const auto gain = gather ([&] (std::size_t lane) { return amplifiers[lane]->lowPassGain; });
    const auto hissLevel =
        gather ([&] (std::size_t lane) { return amplifiers[lane]->noiseLevel.getTargetValue() * hissPerNoiseLevel; });

    for (std::size_t i = 0; i < numSamples; ++i)
    {
        auto sample = gather ([&] (std::size_t lane) { return samples[lane][i]; });

        // The steps of voiced() and of the fast loop of process(), in the same order, so that they round alike.
        for (auto& section : sections)
        {
            const auto out = section.b0 * sample + section.state1;
            section.state1 = (section.b1 * sample + section.state2) - section.a1 * out;
            section.state2 = section.b2 * sample - section.a2 * out;
            sample = out;
        }

        smoothed = smoothed + (sample - smoothed) * gain;
        const auto noise = gather ([&] (std::size_t lane) { return hissShares[lane][i] * hiss[lane].nextBipolar(); });
        scatter (smoothed + noise * hissLevel, [&] (std::size_t lane, float value) { samples[lane][i] = value; });
    }

    // Only the states go back, since the coefficients have not changed.
    for (std::size_t k = 0; k < sections.size(); ++k)
    {
        alignas (Lanes::SIMDRegisterSize) Values state1, state2;
        sections[k].state1.copyToRawArray (state1.data());
        sections[k].state2.copyToRawArray (state2.data());

        for (std::size_t lane = 0; lane < numLanes; ++lane)
            amplifiers[lane]->filters[k].setState (state1[lane], state2[lane]);
    }

    scatter (smoothed, [&] (std::size_t lane, float value) { amplifiers[lane]->lowPassState = value; });

    for (std::size_t lane = 0; lane < numLanes; ++lane)
        amplifiers[lane]->random = hiss[lane];
}

void PlaybackAmplifier::voice (TapeFormat newFormat) noexcept
{
    using Design = juce::IIRCoefficients;
    const auto corner = [this] (double hz) { return limitCornerHz (hz, sampleRate); };
    const auto [highPassHz, low, peak, high] = voicingOf (newFormat);

    // The order must match the names that voiced() gives to the chain. The first shelf has the
    // reciprocal of emphasisGain, to undo the emphasis.
    filters[0].setCoefficients (emphasisShelf (sampleRate, 1.0f / emphasisGain));
    filters[1].setCoefficients (Design::makeHighPass (sampleRate, corner (highPassHz), highPassQ));
    filters[2].setCoefficients (Design::makeLowShelf (sampleRate, corner (low.hz), shelfQ, low.gain));
    filters[3].setCoefficients (Design::makePeakFilter (sampleRate, corner (peak.hz), peakQ, peak.gain));
    filters[4].setCoefficients (Design::makeHighShelf (sampleRate, corner (high.hz), shelfQ, high.gain));
}

float PlaybackAmplifier::lowPassGainAt (float hz) const noexcept
{
    const auto radians = juce::MathConstants<float>::twoPi * std::max (hz, narrowestHz) / (float) sampleRate;
    // At a sample rate of 48000, 2000 Hz makes 0.262 radians, giving 0.262 for vintage and 0.230
    // otherwise. 15000 Hz makes 1.963 radians: vintage stops at 0.8 and the other reaches 0.860.
    // Neither can pass 1, so the low-pass never overshoots its input.
    return calibration == Calibration::vintage ? std::min (0.8f, radians) : 1.0f - std::exp (-radians);
}

float PlaybackAmplifier::bumped (float sample) noexcept
{
    // The bump shrinks by 0.8 percent a sample and falls to faintestBump after about 860. At size
    // 1 the sample is muted; at 0.5 it is back at 0.875 of its level, with 0.05 added.
    const auto size = std::exchange (bump, bump * 0.992f);
    return (1.0f - size * size * size) * sample + 0.05f * std::sin (juce::MathConstants<float>::pi * size);
}
} // namespace corvan
