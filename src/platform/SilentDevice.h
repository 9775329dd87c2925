/*
 * Presents a device with fixed settings: two channels, blocks of 512 samples and the one rate
 * given at construction. open() accepts whatever is asked for and changes nothing, so the settings
 * in force are those that the getters report. Playing is a matter of start() and stop() alone, the
 * latter also serving close() and the destructor.
 */
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <thread>

namespace corvan
{
/** A stereo audio device without hardware: it calls back in real time with silent inputs, and drops what comes out. */
class SilentDevice final : public juce::AudioIODevice
{
public:
    explicit SilentDevice (double sampleRate);
    ~SilentDevice() override;

    void start (juce::AudioIODeviceCallback*) override;
    void stop() override;
    bool isPlaying() override { return callback != nullptr; }

    juce::String open (const juce::BigInteger&, const juce::BigInteger&, double, int) override { return {}; }
    void close() override { stop(); }
    bool isOpen() override { return true; }
    juce::String getLastError() override { return {}; }

    juce::StringArray getInputChannelNames() override { return { "Left", "Right" }; }
    juce::StringArray getOutputChannelNames() override { return getInputChannelNames(); }
    // One bit for each channel: (1 << 2) - 1 is 3, which sets bits 0 and 1.
    juce::BigInteger getActiveInputChannels() const override { return (1 << numChannels) - 1; }
    juce::BigInteger getActiveOutputChannels() const override { return getActiveInputChannels(); }

    juce::Array<double> getAvailableSampleRates() override { return { rate }; }
    double getCurrentSampleRate() override { return rate; }
    juce::Array<int> getAvailableBufferSizes() override { return { blockSize }; }
    int getDefaultBufferSize() override { return blockSize; }
    int getCurrentBufferSizeSamples() override { return blockSize; }
    int getCurrentBitDepth() override { return 32; }
    int getInputLatencyInSamples() override { return 0; }
    int getOutputLatencyInSamples() override { return 0; }

private:
    static constexpr int numChannels = 2, blockSize = 512;

    void run (const std::stop_token&);

    const double rate;
    // Changed only while no thread runs: set before the thread starts and cleared after it has
    // ended, so run() can use it without a lock.
    juce::AudioIODeviceCallback* callback = nullptr;
    std::jthread thread;
};
} // namespace corvan
