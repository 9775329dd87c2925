/*
 * Makes sounds by modal synthesis. For each strike a burst of noise excites one decaying resonator
 * per mode; their sum is brought to a peak of 1, some of the noise is added, and the result is
 * panned into a shared stereo buffer. That mix is faded and scaled last, so its peak is the same
 * whatever was struck.
 */
#include "Mechanism.h"

#include <complex>
#include <numbers>

namespace corvan::sounds
{
namespace
{
constexpr float peakLevel = 0.7f;
constexpr double fadeSeconds = 0.05;

/** One firm blow and the grinding that follows it. */
std::vector<double> contactOf (const Body& body, int length, juce::Random& random)
{
    const auto contactSamples = body.contactSeconds * sampleRate;
    std::vector<double> contact ((std::size_t) length);

    for (std::size_t i = 0; i < contact.size(); ++i)
        contact[i] = (random.nextDouble() * 2.0 - 1.0) * std::exp (-(double) i / contactSamples);

    // The blow grows with the square root of the contact time, as the noise's overall strength
    // does, which keeps the two in proportion. For 0.0012 s, 53 samples, it is about 3.6.
    contact.front() = std::sqrt (contactSamples) * 0.5;
    return contact;
}

/** The ringing with a peak of 1, plus the rattle. */
std::vector<double> soundOf (const Body& body, int length, juce::Random& random)
{
    const auto contact = contactOf (body, length, random);
    std::vector<double> sound (contact.size());

    for (const auto& mode : body.modes)
    {
        // One multiplication a sample both turns and shrinks the state: 410 Hz makes a turn in
        // about 108 samples, and a decay of 0.012 s takes 529 samples to reach 1/e.
        const auto pole = std::polar (std::exp (-1.0 / (mode.decaySeconds * sampleRate)),
                                      2.0 * std::numbers::pi * mode.hz / sampleRate);
        std::complex<double> state;

        for (std::size_t i = 0; i < sound.size(); ++i)
        {
            state = state * pole + contact[i];
            sound[i] += state.imag() * mode.level;
        }
    }

    const auto [lowest, highest] = std::ranges::minmax (sound);

    // Sample 0 is left out: the ringing is still zero there, and the blow, which can far exceed
    // the noise, would be heard as a spike.
    for (std::size_t i = 1; i < sound.size(); ++i)
        sound[i] = sound[i] / std::max (-lowest, highest) + contact[i] * body.rattle;

    return sound;
}
} // namespace

juce::AudioBuffer<float> render (double seconds, const std::vector<Strike>& strikes)
{
    const auto length = juce::roundToInt (seconds * sampleRate);
    juce::AudioBuffer<float> audio (2, length);
    audio.clear();
    juce::Random random (1);

    // One generator with a fixed seed runs through all strikes, so repeated blows on a body
    // differ, yet moving or adding a strike changes the noise of those after it.
    for (const auto& strike : strikes)
    {
        // A strike must begin before the end of the buffer, as contactOf writes to the first
        // sample of what is left.
        auto position = juce::roundToInt (strike.atSeconds * sampleRate);

        for (const auto sample : soundOf (strike.body, length - position, random))
        {
            audio.addSample (0, position, (float) (sample * strike.force * (1.0 - strike.pan)));
            audio.addSample (1, position++, (float) (sample * strike.force * (1.0 + strike.pan)));
        }
    }

    const auto fadeLength = juce::roundToInt (fadeSeconds * sampleRate);
    audio.applyGainRamp (length - fadeLength, fadeLength, 1.0f, 0.0f);
    // Measured over both channels and after the fade, so the stereo balance is kept.
    audio.applyGain (peakLevel / audio.getMagnitude (0, length));
    return audio;
}
} // namespace corvan::sounds
