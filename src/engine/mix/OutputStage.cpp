/*
 * The finished mix leaves for the device here. fadeIn() ramps both the mix and what is already in
 * the device buffer, and send() adds the click, passes the mix to the master pair and keeps a copy
 * of the device's first two channels.
 */
#include "engine/mix/OutputStage.h"

#include "engine/Headroom.h"

namespace corvan
{
OutputStage::OutputStage (const Routing& outputRouting) : routing (outputRouting) {}

void OutputStage::fadeIn (Block& block) noexcept
{
    constexpr auto fadeSeconds = 0.25;
    // Read once, so both buffers get the same ramp even if another thread restarts the fade
    // meanwhile.
    const float from = fadeLevel;

    if (from >= 1.0f)
        return;

    // A block of 0.01 s adds 0.04, and the next ramp starts where this one ends.
    const auto to = juce::jmin (1.0f, from + (float) (block.seconds() / fadeSeconds));
    block.buses.mix.applyGainRamp (0, block.numSamples, from, to);
    block.device.applyGainRamp (0, block.numSamples, from, to);
    fadeLevel = to;
}

void OutputStage::send (Block& block) noexcept
{
    auto& buses = block.buses;

    for (const auto side : { 0, 1 })
    {
        buses.mix.addFrom (side, 0, buses.click, 0, 0, block.numSamples);
        block.addToOutput (side == 0 ? routing.masterL : routing.masterR, buses.mix.getReadPointer (side));
    }

    // A device with one channel gives it to both sides; with none, nothing is copied.
    if (const auto lastChannel = block.device.getNumChannels() - 1; lastChannel >= 0)
        for (const auto side : { 0, 1 })
            buses.mainOutput.copyFrom (side, 0, block.device, juce::jmin (side, lastChannel), 0, block.numSamples);

    // A bench that listens to it does so in the next block, which may be longer.
    buses.mainOutput.clear (block.numSamples, buses.mainOutput.getNumSamples() - block.numSamples);
}

void sanitiseBuffer (juce::AudioBuffer<float>& audio, int numSamples, float ceiling) noexcept
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (auto& sample : std::span (audio.getWritePointer (channel), (std::size_t) numSamples))
            sample = sanitised (sample, ceiling);
}
} // namespace corvan
