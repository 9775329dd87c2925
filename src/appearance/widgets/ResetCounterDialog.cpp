/*
 * Words the question by whether there is automation, then enlarges the alert to fit the message
 * and sets its buttons in a centred row. The answer arrives later through a callback, which holds
 * the caller by a safe pointer.
 */
#include "appearance/widgets/ResetCounterDialog.h"

#include "appearance/Fonts.h"
#include "appearance/widgets/Alerts.h"

namespace corvan
{
namespace
{
// Measures the message as wrapped at this width, rounded up so that a fraction of a pixel does not
// cut the last line.
int heightOf (const juce::String& message, int width)
{
    juce::AttributedString text;
    text.append (message, plainFont (18.0f));
    text.setJustification (juce::Justification::centredTop);

    juce::TextLayout layout;
    layout.createLayout (text, (float) width);
    return (int) std::ceil (layout.getHeight());
}

/** The framework's own layout is too tight for the message in the looks' lettering. */
void layOut (juce::AlertWindow& alert, const juce::String& message)
{
    constexpr int leastWidth = 470, margins = 30, headerAndButtons = 125;
    constexpr int leastButtonWidth = 110, buttonHeight = 30, gap = 14, buttonsAboveBottom = 45;

    const auto width = juce::jmax (alert.getWidth(), leastWidth);
    // An alert 400 wide grows to 470, so its text is measured at 440; text 90 high then asks for a
    // height of 215.
    const auto height = juce::jmax (alert.getHeight(), heightOf (message, width - margins) + headerAndButtons);
    alert.setBounds (alert.getBounds().withSizeKeepingCentre (width, height));

    std::vector<juce::Button*> buttons;
    // Starting at minus one gap leaves no gap after the last button: two of 110 make 234, so in a
    // width of 470 they start at 118 and 242.
    auto rowWidth = -gap;

    for (auto* child : alert.getChildren())
    {
        if (auto* button = dynamic_cast<juce::Button*> (child))
        {
            button->setSize (juce::jmax (button->getWidth(), leastButtonWidth), buttonHeight);
            rowWidth += button->getWidth() + gap;
            buttons.push_back (button);
        }
    }

    auto x = (width - rowWidth) / 2;

    for (auto* button : buttons)
    {
        button->setTopLeftPosition (x, height - buttonsAboveBottom);
        x = button->getRight() + gap;
    }
}
} // namespace

void showResetCounterDialog (juce::Component& caller, bool hasAutomation, std::function<void()> onConfirmed)
{
    // Too large for a signed 32-bit int, and a `juce::var` takes no unsigned one.
    constexpr juce::int64 warningRed = 0xffe0413a;

    const juce::String message = hasAutomation ? "This project has automation, and automation follows the counter.\n\n"
                                                 "Re-zeroing moves it against your audio. There is no undo."
                                               : "Sets the counter to 00:00 at the tape's current position.\n"
                                                 "Your audio is not touched, but every timecode is renumbered.";

    const auto icon = hasAutomation ? juce::MessageBoxIconType::WarningIcon : juce::MessageBoxIconType::QuestionIcon;
    auto alert = std::make_unique<SafeAlertWindow> ("Reset Counter?", message, icon, &caller);
    alert->addConfirmAndCancel ("Reset Counter");
    // Only after the buttons have been added, since it places those that it finds among the
    // children.
    layOut (*alert, message);

    if (hasAutomation)
        alert->getProperties().set ("bodyTextColour", warningRed);

    const auto onAnswer = [asker = juce::Component::SafePointer (&caller), onConfirmed] (int answer)
    {
        if (answer == 1 && asker != nullptr)
            onConfirmed();
    };

    showAlert (std::move (alert), onAnswer);
}
} // namespace corvan
