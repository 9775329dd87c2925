#include "settings/SafeAudioSetupWindow.h"

#include "appearance/looks/ModernLookAndFeel.h"
#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace corvan
{
namespace
{
constexpr int windowWidth = 500, windowHeight = 520;
constexpr int mostChannels = 256;

juce::Colour backgroundInForce()
{
    const auto* minimal = minimalLook();
    return minimal != nullptr ? minimal->palette.cChassis1 : juce::Colour (0xff2b2b2b);
}

/** The selector makes itself as tall as the device's lists need, which may be more than the window has. */
class ScrollingSelector : public juce::Viewport
{
public:
    explicit ScrollingSelector (juce::AudioDeviceManager& manager)
        : selector (manager, 0, mostChannels, 0, mostChannels, true, true, false, false)
    {
        setScrollBarsShown (true, false);
        setViewedComponent (&selector, false);
    }

    void resized() override
    {
        Viewport::resized();
        selector.setSize (getWidth() - getScrollBarThickness(), selector.getHeight());
    }

private:
    juce::AudioDeviceSelectorComponent selector;
};
} // namespace

juce::File audioDeviceSettingsFile()
{
    return settingsFolder().getChildFile ("audio_device_settings.xml");
}

SafeAudioSetupWindow::SafeAudioSetupWindow (juce::AudioDeviceManager* deviceManager, std::function<void()> callback)
    : ToolWindow ({ .title = "Audio Device Settings",
                    .background = backgroundInForce(),
                    .alwaysOnTop = true,
                    .nativeTitleBar = false }),
      manager (deviceManager),
      onClosed (std::move (callback))
{
    if (manager != nullptr)
        setContentOwned (new ScrollingSelector (*manager), false);

    setSize (windowWidth, windowHeight);
    centreWindowOnMainDisplay (*this);
}

SafeAudioSetupWindow::~SafeAudioSetupWindow()
{
    // A choice that cannot be stored still holds for this run.
    if (const auto state = manager != nullptr ? manager->createStateXml() : nullptr)
        std::ignore = writeXmlFile (audioDeviceSettingsFile(), *state);
}

/** It has no native frame, and may be the colour of the page behind it. */
void SafeAudioSetupWindow::paintOverChildren (juce::Graphics& g)
{
    g.setColour (getBackgroundColour().contrasting (0.25f));
    g.drawRect (getLocalBounds());
}

void SafeAudioSetupWindow::closeButtonPressed()
{
    const auto callback = onClosed;
    closeToolWindow();

    if (callback)
        callback();
}

void SafeAudioSetupWindow::interfaceChanged()
{
    setBackgroundColour (backgroundInForce());
    sendLookAndFeelChange();
}
} // namespace corvan
