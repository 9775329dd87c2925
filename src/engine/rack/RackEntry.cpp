/*
 * Sizes one scratch buffer to suit whichever plug-in the entry hosts. prepare and adopt allocate
 * it while nothing renders, and clearedScratch then hands it out block by block within that space.
 */
#include "engine/rack/RackEntry.h"

namespace corvan
{
void RackEntry::prepare (double sampleRate, int maxBlockSize)
{
    if (instance != nullptr)
    {
        instance->setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
        instance->prepareToPlay (sampleRate, maxBlockSize);
    }

    scratchLength = maxBlockSize;
    scratch.setSize (getNumScratchChannels(), scratchLength);
}

void RackEntry::adopt (std::unique_ptr<juce::AudioPluginInstance> plugin, ChangeFlag& changes)
{
    jassert (instance == nullptr);

    instance = std::move (plugin);
    name = instance->getName();
    watcher.emplace (*instance, changes);
    // The plug-in may need more channels than the empty entry did, so the buffer grows here, at
    // the length that prepare kept.
    scratch.setSize (getNumScratchChannels(), scratchLength);
}

juce::AudioBuffer<float>& RackEntry::clearedScratch (int numSamples) noexcept
{
    // The last argument keeps the allocation whenever the new size fits, so a block of up to
    // scratchLength samples allocates nothing.
    scratch.setSize (getNumScratchChannels(), numSamples, false, false, true);

    // Not AudioBuffer::clear, which trusts a flag that a plug-in holding on to the pointers would not lower.
    for (int channel = 0; channel < scratch.getNumChannels(); ++channel)
        juce::FloatVectorOperations::clear (scratch.getWritePointer (channel), numSamples);

    return scratch;
}

int RackEntry::getNumScratchChannels() const noexcept
{
    constexpr int stereo = 2;

    if (instance == nullptr)
        return stereo;

    // A mono plug-in still gets 2 channels; one with 2 inputs and 6 outputs gets 6.
    return juce::jmax (stereo, instance->getTotalNumInputChannels(), instance->getTotalNumOutputChannels());
}
} // namespace corvan
