/*
 * Opens the audio setup window with and without a device manager and closes it in two ways. Both
 * ways must leave the user's choice on disk when there is a manager, while the callback belongs to
 * the close button alone.
 */
#include "settings/SafeAudioSetupWindow.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (AudioSetupWindow, StoresTheChoiceHoweverItIsClosedButCallsBackOnlyForTheButton)
{
    juce::AudioDeviceManager manager;
    juce::XmlElement choice ("DEVICESETUP");
    choice.setAttribute ("deviceType", "JACK");
    choice.setAttribute ("audioOutputDeviceName", "An unplugged device");
    // The last argument forbids falling back to a default device, which would replace the choice
    // of the absent one.
    manager.initialise (0, 0, &choice, false);

    auto calls = 0;
    const auto count = [&] { ++calls; };

    // Without a manager there is nothing to store, but the button still calls back.
    openToolWindow<SafeAudioSetupWindow> (nullptr, count)->closeButtonPressed();
    EXPECT_EQ (calls, 1);
    EXPECT_FALSE (audioDeviceSettingsFile().exists());

    openToolWindow<SafeAudioSetupWindow> (&manager, count);
    closeAllToolWindows();
    EXPECT_EQ (calls, 1);

    const auto stored = readXmlFile (audioDeviceSettingsFile(), "DEVICESETUP");
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (stored->getStringAttribute ("audioOutputDeviceName"), "An unplugged device");
}
} // namespace corvan::test
