/*
 * Builds three keys as direct children of the editor, gives them the LCD look and hands their
 * clicks to the editor's callbacks: the middle key opens the menu, its neighbours step by -1 or 1.
 */
#include "editors/instruments/PresetBar.h"

namespace corvan
{
namespace
{
const juce::Colour presetText (0xfff2f6ff);
} // namespace

PresetBar::PresetBar (juce::Component& editor, const juce::String& shownName, bool hasKey, bool hasSteps,
                      std::function<void()> openMenu, std::function<void (int)> step)
{
    presetButton.setButtonText (shownName);
    presetButton.onClick = std::move (openMenu);
    prevPresetButton.onClick = [step] { step (-1); };
    nextPresetButton.onClick = [step] { step (1); };
    prevPresetButton.setTooltip ("Previous preset");
    nextPresetButton.setTooltip ("Next preset");

    for (auto* key : { &presetButton, &prevPresetButton, &nextPresetButton })
    {
        key->setLookAndFeel (&lcdLook);
        key->setColour (juce::TextButton::textColourOffId, presetText);
        key->setColour (juce::TextButton::textColourOnId, presetText);
        key->setWantsKeyboardFocus (false);
        key->setMouseClickGrabsKeyboardFocus (false);
        // Added hidden; the flags below decide which keys appear.
        editor.addChildComponent (key);
    }

    presetButton.setVisible (hasKey);
    prevPresetButton.setVisible (hasSteps);
    nextPresetButton.setVisible (hasSteps);
}

PresetBar::~PresetBar()
{
    // Detached while keys and look both live, so that no key refers to a look being destroyed.
    for (auto* key : { &presetButton, &prevPresetButton, &nextPresetButton })
        key->setLookAndFeel (nullptr);
}

void PresetBar::layOut (int right, int y, int height)
{
    // With `right` at 1000 the keys span 730 to 758, 762 to 948 and 952 to 980.
    prevPresetButton.setBounds (right - 270, y, 28, height);
    presetButton.setBounds (right - 238, y, 186, height);
    nextPresetButton.setBounds (right - 48, y, 28, height);
}
} // namespace corvan
