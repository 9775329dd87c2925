/*
 * The console's keys, which turn a state into colours and captions, and clicks into changes.
 * ConsoleKey sets the look and the face that ParameterKey and AutomationKey build on; IndicatorKey
 * stands apart with a plain face. ParameterKey follows its parameter through an attachment, and
 * AutomationKey reports a choice from its menu through onModeChosen. Colours are set again only
 * when what they show has changed.
 */
#include "console/controls/ConsoleKeys.h"

#include "appearance/skins/SkinColours.h"
#include "console/controls/MenuGesture.h"

namespace corvan
{
namespace
{
struct ModeLabel
{
    const char *item, *caption;
    juce::uint32 argb;
};

/** In the order of the modes' values. */
constexpr std::array modeLabels { ModeLabel { "Off", "OFF", 0xff808080 }, ModeLabel { "Read", "READ", 0xff008000 },
                                  ModeLabel { "Touch", "TCH", 0xffff8c00 }, ModeLabel { "Latch", "LTCH", 0xffb8860b },
                                  ModeLabel { "Write (Overwrite)", "WRT", 0xffff0000 } };
} // namespace

ConsoleKey::ConsoleKey (const juce::String& caption, const juce::String& tooltip) : TextButton (caption, tooltip)
{
    setLookAndFeel (&look.get());
    setWantsKeyboardFocus (false);
    takeColours();
}

ConsoleKey::~ConsoleKey()
{
    // The look is a member and may go before the base class does, so the button must drop its
    // pointer to it first.
    setLookAndFeel (nullptr);
}

void ConsoleKey::setLitFace (std::optional<juce::Colour> face)
{
    // exchange returns the former face, so setting the same face again costs no recolouring.
    if (std::exchange (litFace, face) != face)
        takeColours();
}

void ConsoleKey::takeColours()
{
    setColour (buttonColourId, litFace.value_or (stockKeyFace));
    setColour (buttonOnColourId, litFace ? litFace->darker (0.2f) : stockKeyFacePressed);
    setCaptionColour (litFace ? juce::Colours::white : juce::Colours::black);
}

void ConsoleKey::setCaptionColour (juce::Colour colour)
{
    setColour (textColourOffId, colour);
    setColour (textColourOnId, colour);
}

void ParameterKey::attachTo (Parameter& parameter)
{
    setComponentID (parameter.getId());
    // emplace destroys the former attachment before it makes the new one. The state is set without
    // a notification, so that following the parameter does not count as a click.
    attachment.emplace (parameter.ranged,
                        [this] (float value) { setToggleState (value > 0.5f, juce::dontSendNotification); });
    // The attachment reports later changes only; without this the key would not show the value the
    // parameter has now.
    attachment->sendInitialUpdate();
}

void ParameterKey::clicked()
{
    // Writes the opposite of the state shown, and leaves it to the attachment's callback to update
    // the key. attachTo must have been called before the first click.
    attachment->setValueAsCompleteGesture (getToggleState() ? 0.0f : 1.0f);
}

AutomationKey::AutomationKey (const juce::String& tooltip) : ConsoleKey ("AUTO", tooltip)
{
    // The caption "AUTO" matches no mode, so show does not return early here and the key starts
    // out with the colours and caption of off.
    show (shown);
}

void AutomationKey::show (AutomationMode mode)
{
    // A mode beyond the table is shown as off, which keeps the index below in range.
    shown = (std::size_t) mode < modeLabels.size() ? mode : AutomationMode::off;
    const auto& label = modeLabels[(std::size_t) shown];
    const juce::Colour colour (label.argb);

    // The caption serves as the record of what is shown, so no two modes may share one.
    if (getButtonText() == label.caption)
        return;

    // Both looks choose the caption's colour on a lit key themselves, so there the face tells the mode.
    getProperties().set ("litColour", colour.toString());
    setColour (buttonOnColourId, colour.interpolatedWith (stockKeyFace, 0.45f));
    setCaptionColour (colour);
    setButtonText (label.caption);
    setToggleState (shown != AutomationMode::off, juce::dontSendNotification);
}

void AutomationKey::clicked()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Automation Mode");

    for (int value = 0; value < (int) modeLabels.size(); ++value)
    {
        if (value == (int) AutomationMode::write)
            menu.addSeparator();

        // Item ids start at 1 because a popup menu keeps 0 for no choice; choose takes the 1 off
        // again. The table's order must therefore match the modes' values.
        menu.addItem (value + 1, modeLabels[(std::size_t) value].item, true, value == (int) shown);
    }

    const auto choose = [this] (int itemId)
    {
        // The key changes before the owner hears of it. onModeChosen must be set by then, since
        // calling an empty std::function throws.
        show ((AutomationMode) (itemId - 1));
        onModeChosen (shown);
    };

    showMenuFor (*this, menu, choose);
}

IndicatorKey::IndicatorKey (const juce::String& name, const juce::String& tooltip, juce::Colour face)
    : TextButton (name, tooltip)
{
    setWantsKeyboardFocus (false);
    setColour (buttonColourId, face);
}

void IndicatorKey::show (const juce::String& caption, juce::Colour colour)
{
    setButtonText (caption);

    // The caption is set above this test because it can change while the colour stays.
    // captionColour starts empty, so the first call sets the colour whatever it is.
    if (std::exchange (captionColour, colour) == colour)
        return;

    // The minimal look takes a caption's colour from the property alone.
    getProperties().set ("labelColour", colour.toString());
    setColour (textColourOffId, colour);
}
} // namespace corvan
