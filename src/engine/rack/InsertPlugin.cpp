/*
 * Runs one effect over a mono or stereo signal by copying it into a two-sided scratch buffer,
 * processing that and copying the result back. A hosted plug-in takes precedence over a built-in
 * effect, and its channel counts decide how the signal is folded or doubled on the way in and out.
 */
#include "engine/rack/InsertPlugin.h"

#include "engine/Block.h"
#include "engine/Headroom.h"
#include "engine/mix/OutputStage.h"
#include "instruments/Catalogue.h"

namespace corvan
{
namespace
{
using Vector = juce::FloatVectorOperations;

void foldToMono (float* mono, const float* left, const float* right, int numSamples) noexcept
{
    // Halving the sum keeps the level of a signal that is the same on both sides: 0.4 and 0.4 give
    // 0.4, while 0.8 and 0 also give 0.4.
    Vector::add (mono, left, right, numSamples);
    Vector::multiply (mono, 0.5f, numSamples);
}
} // namespace

InsertPlugin::InsertPlugin (EffectType builtInType) : type (builtInType), effect (makeEffect (builtInType))
{
    name = displayNameOf (type);
}

void InsertPlugin::prepare (double sampleRate, int maxBlockSize)
{
    RackEntry::prepare (sampleRate, maxBlockSize);
    reserveMidi (midi);

    if (effect != nullptr)
        effect->prepare (sampleRate, maxBlockSize);
}

void InsertPlugin::processMono (float* samples, int numSamples, double tempoBpm) noexcept
{
    auto& audio = clearedScratch (numSamples);
    audio.copyFrom (0, 0, samples, numSamples);
    audio.copyFrom (1, 0, samples, numSamples);
    run (audio, tempoBpm, nullptr);

    if (getNumOutputs() > 1)
        foldToMono (samples, audio.getReadPointer (0), audio.getReadPointer (1), numSamples);
    else
        Vector::copy (samples, audio.getReadPointer (0), numSamples);
}

void InsertPlugin::processStereo (float* left, float* right, int numSamples, double tempoBpm,
                                  const juce::MidiBuffer* midiIn) noexcept
{
    auto& audio = clearedScratch (numSamples);

    // A plug-in with a mono input would otherwise hear the left side alone.
    if (getNumInputs() == 1)
    {
        foldToMono (audio.getWritePointer (0), left, right, numSamples);
        audio.copyFrom (1, 0, audio, 0, 0, numSamples);
    }
    else
    {
        audio.copyFrom (0, 0, left, numSamples);
        audio.copyFrom (1, 0, right, numSamples);
    }

    run (audio, tempoBpm, midiIn);

    // A plug-in without outputs only listens, so the bus stays as it is.
    if (const auto numOutputs = getNumOutputs(); numOutputs > 0)
    {
        Vector::copy (left, audio.getReadPointer (0), numSamples);
        // With a single output, both sides take channel 0.
        Vector::copy (right, audio.getReadPointer (numOutputs > 1 ? 1 : 0), numSamples);
    }
}

int InsertPlugin::getNumInputs() const noexcept
{
    // Only the main bus counts, so a side chain does not make a mono plug-in look stereo. A
    // built-in effect works on two channels.
    return instance != nullptr ? instance->getMainBusNumInputChannels() : 2;
}

int InsertPlugin::getNumOutputs() const noexcept
{
    return instance != nullptr ? instance->getTotalNumOutputChannels() : 2;
}

void InsertPlugin::run (juce::AudioBuffer<float>& audio, double tempoBpm, const juce::MidiBuffer* midiIn) noexcept
{
    // One bad sample would go round in a reverb or an echo for ever, and silence the whole mix.
    sanitiseBuffer (audio, audio.getNumSamples(), largestInternalSample);

    if (instance != nullptr)
    {
        // The plug-in may write its own events into this buffer, so it gets a private copy of the
        // block's MIDI, and what it left there last time must go first.
        midi.clear();

        if (midiIn != nullptr)
            midi.addEvents (*midiIn, 0, audio.getNumSamples(), 0);

        instance->processBlock (audio, midi);
    }
    else if (effect != nullptr)
    {
        effect->process (audio, tempoBpm);
    }
}
} // namespace corvan
