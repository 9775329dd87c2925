/*
 * Builds a reverb tail by sending the sound round eight delay lines that feed one another. Each
 * input channel passes a pre-delay and four all-pass diffusers, then enters every second line. On
 * each frame the lines are read, damped, scattered into one another and written back with the new
 * input. After prepare(), setSpace() must run before set() and process(), as it supplies the
 * lengths they depend on.
 */
#include "instruments/effects/DelayNetwork.h"

#include "instruments/effects/Curves.h"

namespace corvan
{
namespace
{
// No two lengths share a factor, so that their echoes never pile up into a pitch.
constexpr float lineMs[] = { 37.1f, 43.7f, 52.3f, 59.9f, 68.3f, 77.9f, 88.1f, 99.7f };
constexpr float diffuserMs[2][4] = { { 4.7f, 3.5f, 12.7f, 9.1f }, { 5.3f, 3.1f, 13.9f, 8.3f } };

constexpr float diffusion = 0.68f;
constexpr float longestMs = 105.0f;

/** Mixes every value into every other and keeps their energy. */
void scatter (std::array<float, 8>& values) noexcept
{
    // Three rounds of sums and differences, over spans of 1, 2 and 4, reach all eight values. Each
    // round doubles the energy, so the factor below is one over the root of 8.
    for (std::size_t span = 1; span < values.size(); span *= 2)
        for (std::size_t i = 0; i < values.size(); ++i)
            if ((i & span) == 0)
                std::tie (values[i], values[i + span]) =
                    std::pair (values[i] + values[i + span], values[i] - values[i + span]);

    for (auto& value : values)
        value *= 0.25f * std::numbers::sqrt2_v<float>;
}
} // namespace

void DelayNetwork::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    setting.reset();
    const auto samplesPerMs = sampleRate / 1000.0;

    // Room for 210 ms, while the longest line at the largest size takes 199.4 ms. The rest is for
    // the wander.
    for (auto& line : lines)
        line.delay.prepare (longestMs * largestSize * samplesPerMs);

    for (std::size_t side = 0; side < entrances.size(); ++side)
    {
        entrances[side].preDelay.prepare (longestMs * samplesPerMs);

        for (std::size_t i = 0; i < numDiffusers; ++i)
            entrances[side].diffusers[i].prepare (diffuserMs[side][i] * largestSize * samplesPerMs);
    }
}

void DelayNetwork::setSpace (const Space& space) noexcept
{
    const auto samplesPerMs = (float) sampleRate / 1000.0f;
    // At least 1, because enter() reads before it pushes and a delay of 0 would not be a past
    // sample.
    preDelaySamples = std::max (1, (int) (space.preDelayMs * samplesPerMs));
    setting.reset();
    wanderSamples = space.wanderMs * samplesPerMs;

    for (std::size_t i = 0; i < numLines; ++i)
    {
        lines[i].delay.reset();
        lines[i].wander.reset();
        // Each line wanders at its own rate, from 0.31 for the first to 0.891 for the last, so
        // they do not drift in step.
        lines[i].wander.setRate (0.31 + 0.083 * (double) i, sampleRate);
        lines[i].lengthSamples = lineMs[i] * space.size * samplesPerMs;
        lines[i].damped = 0.0f;
    }

    for (std::size_t side = 0; side < entrances.size(); ++side)
    {
        entrances[side].preDelay.reset();

        for (std::size_t i = 0; i < numDiffusers; ++i)
        {
            entrances[side].diffusers[i].reset();
            entrances[side].diffuserSamples[i] = (int) (diffuserMs[side][i] * std::sqrt (space.size) * samplesPerMs);
        }
    }
}

void DelayNetwork::set (float decaySeconds, float dampingHz) noexcept
{
    // Skips the powers below when nothing has changed, which lets the caller set this on every
    // block.
    if (std::exchange (setting, std::pair { decaySeconds, dampingHz }) == std::pair { decaySeconds, dampingHz })
        return;

    // Longer lines get a lower gain per trip, so all die away together. For a 2 second decay, 37.1
    // ms gives about 0.88.
    for (auto& line : lines)
        line.feedback = loopGainFor (line.lengthSamples / (float) sampleRate, decaySeconds);

    // A longer tail stores more of a held note. Taking most of that back keeps the decay from acting as a fader.
    const auto kept = juce::square (lines[numLines / 2].feedback);
    // At size 1, a 2 second decay gives about 0.28 and a 30 second one about 0.12.
    inputGain = 0.4f * std::pow (1.0f - kept, 0.35f);
    dampingStep = onePoleStep (dampingHz, sampleRate);
}

float DelayNetwork::enter (Entrance& entrance, float input) const noexcept
{
    auto sample = entrance.preDelay.at (preDelaySamples);
    entrance.preDelay.push (input * inputGain);

    for (std::size_t i = 0; i < numDiffusers; ++i)
        sample = entrance.diffusers[i].diffuse (sample, entrance.diffuserSamples[i], diffusion);

    return sample;
}

Stereo DelayNetwork::process (Stereo input) noexcept
{
    const Stereo entering { enter (entrances[0], input[0]), enter (entrances[1], input[1]) };
    std::array<float, numLines> echoes;
    Stereo output {};

    for (std::size_t i = 0; i < numLines; ++i)
    {
        auto& line = lines[i];
        line.wander.advance();

        const auto arriving = line.delay.read (line.lengthSamples + wanderSamples * line.wander.get());
        // The low-pass sits inside the loop, so the treble loses more on every trip than the bass.
        line.damped += dampingStep * (arriving - line.damped);
        echoes[i] = line.damped * line.feedback;
        // Even lines go left and odd ones right, half of each with the sign turned.
        output[i % 2] += (i & 2) == 0 ? line.damped : -line.damped;
    }

    // Needs the echoes of all the lines, hence the separate loop for writing back.
    scatter (echoes);

    for (std::size_t i = 0; i < numLines; ++i)
        lines[i].delay.push (echoes[i] + entering[i % 2]);

    return output;
}

// Only the wander moves; the contents of the lines stay as they are.
void DelayNetwork::skip (int numSamples) noexcept
{
    for (auto& line : lines)
        line.wander.advance (numSamples);
}
} // namespace corvan
