/*
 * Lists the shortcut actions with their keys and lets the user bind a new key to one. A click on a
 * row's key starts a capture: the key turns red, the tab takes the keyboard focus and the bindings
 * wait for a press. Their callback then redraws that row from the stored binding. The bindings are
 * held by reference and must outlive the tab, whose destructor still calls them.
 */
#include "settings/panel/ShortcutsTab.h"

namespace corvan
{
namespace
{
const juce::Colour keyColour { 0xff222222 }, capturingColour { 0xffff0000 }, headerColour { 0xffffa500 },
    nameColour { 0xffd3d3d3 };

constexpr int firstRowY = 35, rowPitch = 28, rowHeight = 24;
} // namespace

ShortcutsTab::ShortcutsTab (ShortcutBindings& shortcuts) : bindings (shortcuts)
{
    header.setText ("Click a button, then press a key to bind.", juce::dontSendNotification);
    header.setJustificationType (juce::Justification::centred);
    header.setColour (juce::Label::textColourId, headerColour);
    addAndMakeVisible (header);

    for (int row = 0; row < numShortcutActions; ++row)
    {
        const auto action = (ShortcutAction) row;
        // Row 2 starts at 35 + 2 * 28 = 91; a height of 24 leaves 4 pixels between rows. These
        // bounds do not depend on the tab's size, so resized() leaves the rows alone.
        const auto y = firstRowY + rowPitch * row;

        auto& name = names[(std::size_t) row];
        name.setText (nameOf (action), juce::dontSendNotification);
        name.setJustificationType (juce::Justification::centredLeft);
        name.setColour (juce::Label::textColourId, nameColour);
        name.setBounds (30, y, 170, rowHeight);
        addAndMakeVisible (name);

        auto& key = keys[(std::size_t) row];
        key.setColour (juce::TextButton::buttonColourId, keyColour);
        key.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        key.setBounds (210, y, 100, rowHeight);
        key.onClick = [this, action] { startKeyCapture (action); };
        addAndMakeVisible (key);
        refreshKeyButton (action);
    }

    reset.onClick = [this] { resetDefaults(); };
    addAndMakeVisible (reset);

    // It takes the focus for a capture, so that the key passes on to the face.
    setWantsKeyboardFocus (true);
}

ShortcutsTab::~ShortcutsTab()
{
    bindings.cancelLearning();
}

void ShortcutsTab::startKeyCapture (ShortcutAction action)
{
    // An earlier capture may still be waiting with its key red, so every row goes back to its
    // stored binding before this one is marked.
    for (int row = 0; row < numShortcutActions; ++row)
        refreshKeyButton ((ShortcutAction) row);

    auto& key = keys[(std::size_t) action];
    key.setButtonText ("Press Key...");
    key.setColour (juce::TextButton::buttonColourId, capturingColour);

    // A focused button would take Return as a click of its own.
    grabKeyboardFocus();

    bindings.startLearning (action,
                            [this, action, alive = SafePointer (this)]
                            {
                                // The bindings hold this callback and may outlast the tab, so the
                                // safe pointer is checked before anything touches the tab.
                                if (alive != nullptr)
                                    refreshKeyButton (action);
                            });
}

void ShortcutsTab::resetDefaults()
{
    bindings.setDefaultShortcuts();

    for (int row = 0; row < numShortcutActions; ++row)
        refreshKeyButton ((ShortcutAction) row);
}

void ShortcutsTab::refreshKeyButton (ShortcutAction action)
{
    const auto bound = bindings.getKeyOf (action);
    auto& key = keys[(std::size_t) action];
    // An action without a usable key shows "None". The colour below also ends the red of a
    // capture.
    key.setButtonText (bound.isValid() && bound.getKeyCode() != 0 ? bound.getTextDescription() : "None");
    key.setColour (juce::TextButton::buttonColourId, keyColour);
}

void ShortcutsTab::resized()
{
    header.setBounds (0, 10, getWidth(), 20);
    reset.setBounds (getWidth() - 134, getHeight() - 40, 120, 25);
}
} // namespace corvan
