#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"
#include "settings/ShortcutBindings.h"

namespace corvan
{
/** The skinned look's tabs: beige in front, dark behind. */
class SettingsTabLook : public juce::LookAndFeel_V4
{
public:
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
};

/** What the panel asks of the editor that lays it over the face. */
struct SettingsPanelHooks
{
    /** Takes the panel away on a later turn of the message loop. */
    std::function<void()> close;

    std::function<void()> refreshConsole;
    std::function<void()> chooseLibraryFolder;
};

/** The settings: a panel over the face with the tabs "AUDIO / MIDI", "METRONOME", "SYSTEM" and "SHORTCUTS". Every
    control takes effect at once, so nothing is saved when it closes. Message thread.
*/
class SettingsPanel : public juce::Component
{
public:
    enum Tab
    {
        audioTab,
        metronomeTab,
        systemTab,
        shortcutsTab
    };

    static constexpr int width = 540, height = 770;

    SettingsPanel (SpoolvaneDelayAudioProcessor&, ShortcutBindings&, SettingsPanelHooks, Tab firstTab);
    ~SettingsPanel() override;

    int getCurrentTab() const { return tabs.getCurrentTabIndex(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const SettingsPanelHooks hooks;
    SettingsTabLook tabLook;
    ConsoleButtonLook keyLook;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
    juce::TextButton closeButton { "CLOSE SETTINGS" };
};
} // namespace corvan
