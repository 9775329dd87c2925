#pragma once

#include "app/commands/CommandDispatcher.h"
#include "app/shell/Menus.h"
#include "support/SharedTimer.h"

namespace corvan
{
/** The main window's menu bar for as long as it lives. It also keeps the window's title in step with the reel. */
class MainAppMenuBar : public juce::MenuBarModel
{
public:
    MainAppMenuBar (SpoolvaneDelayAudioProcessor&, EditorServices&, CommandDispatcher&, juce::DocumentWindow&);
    ~MainAppMenuBar() override;

    juce::StringArray getMenuBarNames() override { return menus.getNames(); }
    juce::PopupMenu getMenuForIndex (int, const juce::String& name) override { return menus.build (name); }
    void menuItemSelected (int commandId, int menuIndex) override;

private:
    void tick();

    SpoolvaneDelayAudioProcessor& processor;
    CommandDispatcher& commands;
    juce::DocumentWindow& window;
    const Menus menus;
    SharedTimer ticks { [this] { tick(); } };
};

/** As in "QVZ Corvan - Song  [SLOT 2]*". */
juce::String windowTitleFor (const SpoolvaneDelayAudioProcessor&);
} // namespace corvan
