#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "appearance/looks/CustomLookAndFeel.h"
#include "appearance/themes/ThemeController.h"
#include "engine/GlobalSettings.h"

namespace corvan
{
/** The editor's looks. The one that it wears is also the default of every other window, for as long as this lives. */
class FaceLooks : private juce::ChangeListener
{
public:
    /** Starts with the saved palette. */
    FaceLooks (juce::Component& editor, GlobalSettings&, bool minimal);
    ~FaceLooks() override;

    void wear (bool minimal);

    /** The skin or the theme has changed. */
    std::function<void()> onChange;

    ModernLookAndFeel modernLook;
    CustomLookAndFeel skinnedLook;
    ConsoleButtonLook consoleButtonLook;
    FormatDisplayLook formatDisplayLook;

    ThemeController themes;
    const std::shared_ptr<SkinManager> skin = getSkinManager();

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { juce::NullCheckedInvocation::invoke (onChange); }

    juce::Component& editor;
};
} // namespace corvan
