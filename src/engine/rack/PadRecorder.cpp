/*
 * Passes device input to a capture, and the finished take to a pad sampler. Starting remembers the
 * instrument in the slot, listen appends each block while the capture is active, and finishing
 * hands the take to that same instrument.
 */
#include "engine/rack/PadRecorder.h"

namespace corvan
{
namespace
{
PadSamplerEngine* samplerIn (const InstrumentPlugin* entry) noexcept
{
    return entry != nullptr ? dynamic_cast<PadSamplerEngine*> (entry->engine.get()) : nullptr;
}
} // namespace

PadRecorder::PadRecorder (const Rack& rackToRecordInto) : rack (rackToRecordInto) {}

PadSamplerEngine* PadRecorder::getPadSamplerEngine (int slot) const noexcept
{
    return samplerIn (rack.instruments.at (slot));
}

bool PadRecorder::startPadMicRecording (int slot, int pad)
{
    if (getPadSamplerEngine (slot) == nullptr || ! capture.start (pad, rack.host.sampleRate))
        return false;

    sampler = rack.instruments.instrumentSlots[(std::size_t) slot];
    return true;
}

juce::Result PadRecorder::finishPadMicRecording()
{
    // The exchange empties the member for the next take. If the instrument has been destroyed
    // since, lock gives nullptr and finish receives a null sampler.
    const auto entry = std::exchange (sampler, {}).lock();
    return capture.finish (samplerIn (entry.get()));
}

float PadRecorder::getPadMicRecordingSeconds() const noexcept
{
    return (float) (capture.getCapturedCount() / rack.host.sampleRate);
}

void PadRecorder::listen (const Block& block) noexcept
{
    const auto numChannels = block.device.getNumChannels();

    if (! capture.isActive() || numChannels == 0)
        return;

    const auto index = block.channels.inputIndex (capture.input);
    // An index outside the device's channels falls back to the first: with 2 channels, -1 or 5
    // reads channel 0.
    const auto channel = juce::isPositiveAndBelow (index, numChannels) ? index : 0;
    capture.append (block.device.getReadPointer (channel), block.numSamples);
}
} // namespace corvan
