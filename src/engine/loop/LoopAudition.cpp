/*
 * Loops a buffer into the device's outputs, carrying the read position from block to block.
 * start() exchanges the buffer while the engine is suspended; stop() only lowers a flag that
 * addTo() checks.
 */
#include "engine/loop/LoopAudition.h"

namespace corvan
{
namespace
{
constexpr float auditionGain = 0.9f;
}

void LoopAudition::start (juce::AudioBuffer<float> newAudio)
{
    const ScopedSuspension suspension (locks);

    // The old audio leaves in the parameter, which outlives the suspension, so it is freed after
    // that ends.
    std::swap (audio, newAudio);
    position = 0;
    // Empty audio must not play: addTo() would take a remainder by zero.
    playing = audio.getNumChannels() > 0 && audio.getNumSamples() > 0;
}

void LoopAudition::addTo (Block& block) noexcept
{
    if (! playing)
        return;

    int next = position;

    for (int done = 0; done < block.numSamples;)
    {
        // From position 200 of 300 frames, a block of 512 is filled by runs of 100, 300 and 112.
        const auto count = std::min (block.numSamples - done, audio.getNumSamples() - next);

        for (int channel = 0; channel < block.device.getNumChannels(); ++channel)
        {
            // Outputs beyond the audio's channels repeat its last one.
            const auto from = std::min (channel, audio.getNumChannels() - 1);
            block.device.addFrom (channel, done, audio, from, next, count, auditionGain);
        }

        done += count;
        next = (next + count) % audio.getNumSamples();
    }

    position = next;
}
} // namespace corvan
