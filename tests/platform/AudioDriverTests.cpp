/*
 * Checks that an AudioDriver keeps a player running without a device, and hands over when one
 * opens or closes. OneCard offers the device manager a single silent device, while Player records
 * the rate and counts samples since its last start. Each test runs messages until enough samples
 * have arrived.
 */
#include "harness/Messages.h"
#include "platform/AudioDriver.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** A sound card at 96 kHz, as far as the device manager can tell. */
struct OneCard final : juce::AudioIODeviceType
{
    OneCard() : juce::AudioIODeviceType ("None") {}

    void scanForDevices() override {}
    juce::StringArray getDeviceNames (bool) const override { return { "Silence" }; }
    int getDefaultDeviceIndex (bool) const override { return 0; }
    int getIndexOfDevice (juce::AudioIODevice*, bool) const override { return 0; }
    bool hasSeparateInputsAndOutputs() const override { return false; }

    // The device manager takes ownership of the device.
    juce::AudioIODevice* createDevice (const juce::String&, const juce::String&) override
    {
        return new SilentDevice (96000.0);
    }
};

struct Player final : juce::AudioIODeviceCallback
{
    void audioDeviceAboutToStart (juce::AudioIODevice* device) override
    {
        // The exchange returns the previous state, so a second start without a stop between them
        // fails, as does a second stop.
        EXPECT_FALSE (isStarted.exchange (true));
        rate = device->getCurrentSampleRate();
        samples = 0;
    }

    void audioDeviceStopped() override { EXPECT_TRUE (isStarted.exchange (false)); }

    void audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const*, int,
                                           int numSamples, const juce::AudioIODeviceCallbackContext&) override
    {
        EXPECT_TRUE (isStarted);

        // Every input sample must be exactly zero.
        for (const auto* input : std::span (inputs, (std::size_t) numInputs))
            EXPECT_EQ (std::count (input, input + numSamples, 0.0f), numSamples);

        samples += numSamples;
    }

    bool runsAt (double expectedRate) const
    {
        // Waits for 4800 samples, 100 ms at 48 kHz, before comparing the rate.
        return runMessagesUntil ([this] { return isStarted && samples >= 4800; }) && rate == expectedRate;
    }

    std::atomic<bool> isStarted { false };
    std::atomic<int> samples { 0 };
    double rate = 0.0;
};
} // namespace

TEST (AudioDriver, ClocksThePlayerWithoutADeviceAtAnyRateAndNeverAheadOfRealTime)
{
    juce::AudioDeviceManager manager;
    Player player;
    AudioDriver driver (manager, player, 44100.0);
    EXPECT_TRUE (player.runsAt (44100.0));

    const auto startMs = juce::Time::getMillisecondCounterHiRes();
    driver.requestSampleRate (48000.0);
    EXPECT_TRUE (player.runsAt (48000.0));

    // At 48 kHz, 48 samples last 1 ms. A count of 4800, less the allowance of 512, gives about
    // 89.3 ms, which must not exceed the time elapsed since before the request.
    const auto playedMs = (player.samples - 512) / 48.0;
    EXPECT_LE (playedMs, juce::Time::getMillisecondCounterHiRes() - startMs + 1.0);

    EXPECT_EQ (manager.getCurrentAudioDevice(), nullptr);
    EXPECT_EQ (manager.createStateXml(), nullptr);
}

TEST (AudioDriver, GivesWayToADeviceAndTakesOverAtItsRate)
{
    juce::AudioDeviceManager manager;
    manager.addAudioDeviceType (std::make_unique<OneCard>());
    Player player;
    AudioDriver driver (manager, player, 44100.0);

    ASSERT_EQ (manager.initialiseWithDefaultDevices (2, 2), "");
    driver.requestSampleRate (48000.0);
    // The open device's rate wins over the 48 kHz just requested.
    EXPECT_TRUE (player.runsAt (96000.0));
    EXPECT_FALSE (driver.isStandingIn());

    manager.closeAudioDevice();
    // The driver carries on at the closed device's 96 kHz, not at either rate it was given.
    EXPECT_TRUE (player.runsAt (96000.0));
    EXPECT_TRUE (driver.isStandingIn());
}
} // namespace corvan::test
