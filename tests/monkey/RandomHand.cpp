/*
 * Turns random draws into direct calls on JUCE components and into MIDI messages for the machine.
 * Working a control first tries what suits its type, and falls back to raw mouse events. The
 * generator is a reference to the owner's, so draws made here shift everything the owner draws
 * afterwards. Any call may delete the component it is made on, which is why safe pointers guard
 * each later use.
 */
#include "monkey/RandomHand.h"

#include "harness/Messages.h"
#include "harness/Views.h"

namespace corvan::test
{
void RandomHand::answer (juce::AlertWindow& alert)
{
    // The texts go in first, so that the button clicked below acts on them.
    for (auto* box : descendantsOf<juce::TextEditor> (alert))
        box->setText (text());

    const auto buttons = descendantsOf<juce::Button> (alert);

    // The window manager's close button.
    if (buttons.empty() || random.nextInt (4) == 0)
        return static_cast<juce::Component&> (alert).userTriedToCloseWindow();

    // Reached three times in four when there are buttons. The pick needs a list that is not empty,
    // which the check above ensures.
    click (pick (buttons));
}

// The first branch that matches wins. A button that fails its 3 in 4 draw, or a slider that fails
// its even one, matches no later type and gets mouse events instead. A disabled button that passes
// its draw is left alone.
void RandomHand::work (juce::Component& control)
{
    const juce::Component::SafePointer<juce::Component> target (&control);

    if (auto* button = dynamic_cast<juce::Button*> (&control); button != nullptr && random.nextInt (4) != 0)
    {
        if (button->isEnabled())
            click (*button);
    }
    else if (auto* slider = dynamic_cast<juce::Slider*> (&control); slider != nullptr && random.nextBool())
    {
        const auto range = slider->getRange();
        // Scales a draw from 0 up to 1 onto the range: for -60 to 12, a draw of 0.25 gives -42.
        // The synchronous notification makes listeners react before this returns.
        slider->setValue (range.getStart() + random.nextDouble() * range.getLength(), juce::sendNotificationSync);
    }
    else if (auto* box = dynamic_cast<juce::ComboBox*> (&control); box != nullptr && box->getNumItems() > 0)
    {
        box->setSelectedItemIndex (random.nextInt (box->getNumItems()), juce::sendNotificationSync);
    }
    else if (auto* editorBox = dynamic_cast<juce::TextEditor*> (&control);
             editorBox != nullptr && ! editorBox->isReadOnly())
    {
        editorBox->setText (text(), true);
        editorBox->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    }
    else
    {
        pressMouse (control);
    }

    if (target != nullptr)
        runPendingMessages();
}

void RandomHand::pressMouse (juce::Component& control)
{
    const juce::Component::SafePointer<juce::Component> target (&control);
    const auto size = control.getLocalBounds().toFloat();
    // Draws stay below 1, so a point never lies beyond the control's far edges.
    const auto somewhere = [&] {
        return juce::Point { random.nextFloat() * size.getWidth(), random.nextFloat() * size.getHeight() };
    };

    // Repeats act as weights: a plain left button has 3 chances in 6, the others one each.
    static constexpr std::array<int, 6> modifiers {
        juce::ModifierKeys::leftButtonModifier,
        juce::ModifierKeys::leftButtonModifier,
        juce::ModifierKeys::leftButtonModifier,
        juce::ModifierKeys::rightButtonModifier,
        juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier,
        juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier
    };
    const juce::ModifierKeys keys (modifiers[(std::size_t) random.nextInt ((int) modifiers.size())]);
    const auto now = juce::Time::getCurrentTime();

    control.mouseDown (mouseEventOn (control, somewhere(), keys, now));

    // Up to three drags. The pointer is tested before each one, as a handler may have deleted the
    // control.
    for (int moves = random.nextInt (4); --moves >= 0 && target != nullptr;)
        control.mouseDrag (mouseEventOn (control, somewhere(), keys, now));

    if (target != nullptr)
        control.mouseUp (mouseEventOn (control, somewhere(), keys.withoutMouseButtons(), now));

    if (target != nullptr && random.nextInt (6) == 0)
        control.mouseDoubleClick (mouseEventOn (control, somewhere(), keys, now));
}

juce::String RandomHand::text()
{
    // The empty, dotted, tilde and slashed texts test how names become paths, "CON" is reserved on
    // Windows, and 300 letters exceed the 255 that common file systems allow. The accented literal
    // is split because a hex escape swallows every hex digit after it, and "e" is one.
    static const juce::StringArray texts { "",
                                           "Take",
                                           "Take 2",
                                           "..",
                                           "../outside",
                                           "~",
                                           "~/outside",
                                           "/tmp/outside",
                                           "a/b",
                                           "CON",
                                           " ",
                                           "Demo",
                                           "Untitled",
                                           juce::String::repeatedString ("x", 300),
                                           juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f"
                                                                   "e"),
                                           "-3",
                                           "1e9" };
    return texts[random.nextInt (texts.size())];
}

void RandomHand::sendMidi (Machine& machine)
{
    const auto channel = 1 + random.nextInt (16);
    // MIDI data bytes have seven bits, so values stop at 127.
    const auto value = [this] { return (juce::uint8) random.nextInt (128); };

    // Sends 1 to 6 messages, all on the one channel drawn above where they carry a channel.
    for (int count = 1 + random.nextInt (6); --count >= 0;)
    {
        switch (random.nextInt (8))
        {
            case 0: machine.send (juce::MidiMessage::noteOn (channel, value(), value())); break;
            case 1: machine.send (juce::MidiMessage::noteOff (channel, value())); break;
            case 2: machine.send (juce::MidiMessage::controllerEvent (channel, value(), value())); break;
            case 3: machine.send (juce::MidiMessage::programChange (channel, value())); break;
            // Pitch wheel positions have 14 bits, 0 to 16383, with 8192 at the centre.
            case 4: machine.send (juce::MidiMessage::pitchWheel (channel, random.nextInt (16384))); break;
            case 5:
                machine.send (random.nextBool() ? juce::MidiMessage::midiClock() : juce::MidiMessage::midiStart());
                break;
            case 6: machine.send (juce::MidiMessage::allNotesOff (channel)); break;
            default:
            {
                std::vector<juce::uint8> body ((std::size_t) (1 + random.nextInt (40)));
                // The same seven-bit values fill the body, as a higher byte would be a status
                // byte. JUCE adds the opening and closing bytes itself.
                std::ranges::generate (body, value);
                machine.send (juce::MidiMessage::createSysExMessage (body.data(), (int) body.size()));
            }
        }
    }
}
} // namespace corvan::test
