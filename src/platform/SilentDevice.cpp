/*
 * Keeps time with a thread that hands the callback one block, then sleeps until the next is due.
 * start() announces the device before the thread begins, and stop() ends the thread before it says
 * so, so blocks come only between those two notices.
 */
#include "platform/SilentDevice.h"

namespace corvan
{
SilentDevice::SilentDevice (double sampleRate) : juce::AudioIODevice ("Silence", "None"), rate (sampleRate) {}

SilentDevice::~SilentDevice()
{
    stop();
}

void SilentDevice::start (juce::AudioIODeviceCallback* newCallback)
{
    stop();
    callback = newCallback;

    if (callback == nullptr)
        return;

    callback->audioDeviceAboutToStart (this);
    thread = std::jthread ([this] (const std::stop_token& stopToken) { run (stopToken); });
}

void SilentDevice::stop()
{
    // Replacing the thread asks run() to stop and waits for it, so this must not be called from
    // within the callback.
    thread = {};

    if (auto* stopped = std::exchange (callback, nullptr))
        stopped->audioDeviceStopped();
}

void SilentDevice::run (const std::stop_token& stopToken)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto longestCatchUp = std::chrono::milliseconds (250);

    // At 48000 Hz, 512 samples give about 10.67 ms.
    const auto period = std::chrono::round<Clock::duration> (std::chrono::duration<double> (blockSize / rate));
    juce::AudioBuffer<float> inputs (numChannels, blockSize), outputs (numChannels, blockSize);
    inputs.clear();

    for (auto due = Clock::now(); ! stopToken.stop_requested(); std::this_thread::sleep_until (due))
    {
        callback->audioDeviceIOCallbackWithContext (inputs.getArrayOfReadPointers(), numChannels,
                                                    outputs.getArrayOfWritePointers(), numChannels, blockSize, {});

        // A short delay is made up for; after a long one the tape goes on from where it is instead of racing.
        due = std::max (due + period, Clock::now() - longestCatchUp);
    }
}
} // namespace corvan
