/*
 * Makes up one row of the locators window, with its keys, a name that can be edited in place and a
 * time. The row does the styling and layout, while the texts and the key handlers come from
 * outside. Its colours arrive through setColours, which has to be called again when they change.
 */
#include "tools/locators/LocatorRow.h"

#include "appearance/Fonts.h"
#include "tools/Card.h"

namespace corvan
{
LocatorRow::LocatorRow (ConsoleButtonLook& keyLook, bool shaded) : isShaded (shaded)
{
    for (auto* key : { &goButton, &setButton, &deleteButton })
    {
        dressAsConsoleKey (*key, keyLook);
        addAndMakeVisible (key);
    }

    nameLabel.setFont (boldFont (15.0f));
    // A double click starts editing, a single click does not, and losing the focus keeps what was
    // typed.
    nameLabel.setEditable (false, true, false);
    nameLabel.setWantsKeyboardFocus (false);
    // The label makes a new editor each time, so the justification has to be set on every showing.
    nameLabel.onEditorShow = [this]
    { nameLabel.getCurrentTextEditor()->setJustification (juce::Justification::centredLeft); };
    addAndMakeVisible (nameLabel);

    timeLabel.setFont (boldFont (14.0f));
    timeLabel.setJustificationType (juce::Justification::centredRight);
    addAndMakeVisible (timeLabel);
}

void LocatorRow::setColours (const ToolColours& colours)
{
    // Stripe and rule are a thin wash of white on a dark plate and of black on a light one.
    shade = colours.plate.getPerceivedBrightness() < 0.5f ? juce::Colours::white : juce::Colours::black;

    nameLabel.setColour (juce::Label::textColourId, colours.textOnPlate);
    nameLabel.setColour (juce::Label::backgroundWhenEditingColourId, findColour (juce::TextEditor::backgroundColourId));
    nameLabel.setColour (juce::Label::textWhenEditingColourId, findColour (juce::TextEditor::textColourId));
    timeLabel.setColour (juce::Label::textColourId, colours.textOnPlate);
    repaint();
}

void LocatorRow::paint (juce::Graphics& g)
{
    if (isShaded)
        g.fillAll (shade.withAlpha (0.043f));

    g.setColour (shade.withAlpha (0.1f));
    g.fillRect (getLocalBounds().removeFromBottom (1));
}

void LocatorRow::resized()
{
    // The name gets what the others leave. In a row 500 wide they and the gaps take 254, so it has
    // 246.
    auto area = getLocalBounds().reduced (12, 4);

    goButton.setBounds (area.removeFromLeft (54));
    deleteButton.setBounds (area.removeFromRight (34));
    area.removeFromRight (6);
    setButton.setBounds (area.removeFromRight (54));
    timeLabel.setBounds (area.removeFromRight (74));
    nameLabel.setBounds (area.withTrimmedLeft (8));
}
} // namespace corvan
