/*
 * Builds the tabbed settings panel, its close key and its background in the colours of the active
 * look. The constructor asks minimalLook() once and colours the tabs and the key by the answer,
 * while paint() asks afresh. The pages receive the processor, its engine, the bindings and two of
 * the hooks; the third hook becomes the click of the close key. Setting the size at the end of the
 * constructor runs resized(), which places the tabs above the key.
 */
#include "settings/panel/SettingsPanel.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "settings/panel/AudioTab.h"
#include "settings/panel/ClickTab.h"
#include "settings/panel/SettingsWidgets.h"
#include "settings/panel/ShortcutsTab.h"
#include "settings/panel/SystemTab.h"

namespace corvan
{
namespace
{
constexpr int tabDepth = 30, margin = 10, closeStrip = 50;

const juce::Colour skinnedBack { 0xff181818 }, backTab { 0xff2b2b2b };
} // namespace

void SettingsTabLook::drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool, bool)
{
    const auto area = button.getActiveArea().toFloat();
    const auto isFront = button.getToggleState();

    g.setColour (isFront ? settingsColours::keyFace : backTab);
    // The extra 10 pixels exceed the corner radius of 6, so the lower round corners fall below the
    // active area and the tab looks open towards its page.
    g.fillRoundedRectangle (area.withHeight (area.getHeight() + 10.0f), 6.0f);
    g.setColour (juce::Colours::white.withAlpha (0.1f));
    g.drawRoundedRectangle (area.reduced (1.0f, 0.0f).withTrimmedTop (1.0f).withHeight (area.getHeight() + 10.0f), 6.0f,
                            1.0f);

    g.setColour (isFront ? juce::Colours::black : settingsColours::fieldLabel);
    g.setFont (boldFont (14.0f));
    g.drawText (button.getButtonText(), area, juce::Justification::centred);
}

SettingsPanel::SettingsPanel (SpoolvaneDelayAudioProcessor& processor, ShortcutBindings& shortcuts,
                              SettingsPanelHooks panelHooks, Tab firstTab)
    : hooks (std::move (panelHooks))
{
    const auto* minimal = minimalLook();
    auto tabColour = skinnedBack;

    if (minimal != nullptr)
        tabColour = minimal->palette.cChassis1;
    else
        tabs.setLookAndFeel (&tabLook);

    tabs.setTabBarDepth (tabDepth);
    // The pages must be added in the order of the Tab enum, because setCurrentTabIndex() and
    // getCurrentTab() use its values as indices: metronomeTab is 1, the second page.
    tabs.addTab ("AUDIO / MIDI", tabColour, new AudioTab (processor, hooks.refreshConsole), true);
    tabs.addTab ("METRONOME", tabColour, new ClickTab (processor.engine), true);
    tabs.addTab ("SYSTEM", tabColour, new SystemTab (processor.engine, hooks.chooseLibraryFolder), true);
    tabs.addTab ("SHORTCUTS", tabColour, new ShortcutsTab (shortcuts), true);
    tabs.setCurrentTabIndex (firstTab);
    addAndMakeVisible (tabs);

    closeButton.onClick = hooks.close;

    if (minimal == nullptr)
    {
        closeButton.setLookAndFeel (&keyLook);
        closeButton.setColour (juce::TextButton::buttonColourId, settingsColours::keyFace);
        closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    }

    addAndMakeVisible (closeButton);
    setSize (width, height);
}

SettingsPanel::~SettingsPanel()
{
    // The tabs own their pages, so this deletes them while the hooks and both looks still exist.
    tabs.clearTabs();
    tabs.setLookAndFeel (nullptr);
    closeButton.setLookAndFeel (nullptr);
}

void SettingsPanel::paint (juce::Graphics& g)
{
    if (const auto* minimal = minimalLook())
    {
        g.fillAll (minimal->palette.cChassis1);
        g.setColour (minimal->palette.cDark.withAlpha (0.2f));
    }
    else
    {
        g.fillAll (skinnedBack);
        g.setColour (juce::Colours::white.withAlpha (0.1f));
    }

    g.drawRect (getLocalBounds());
}

void SettingsPanel::resized()
{
    auto area = getLocalBounds();
    closeButton.setBounds (area.removeFromBottom (std::min (getHeight(), closeStrip)).reduced (margin));
    // The 70 is the close strip of 50 plus a margin above and below the tabs: at a height of 770
    // they span 10 to 710 and the key 730 to 760.
    tabs.setBounds (margin, margin, getWidth() - 2 * margin, std::max (0, getHeight() - 70));
}
} // namespace corvan
