/*
 * Connects the bench's controls with MIDI in both directions: it arms learning for a control the
 * user clicks, and applies to the controls what learned controllers have sent. The component id
 * links the two, serving both as the name of the mapping's target and as the key by which the
 * control is found on the face. While the key is lit, a pane over the face catches the clicks, so
 * that they choose controls instead of working them. Incoming values wait in the state's inbox
 * until `tick` compares its counters with those seen last.
 */
#include "loopbench/face/BenchLearn.h"

namespace corvan
{
namespace
{
juce::String targetOf (const juce::String& componentId)
{
    return loopBenchTargetPrefix + componentId;
}

// Searches depth first, trying each child before its own children, and returns the first match;
// ids should therefore be unique on a face.
juce::Component* findById (juce::Component& parent, const juce::String& id)
{
    for (auto* child : parent.getChildren())
    {
        if (child->getComponentID() == id)
            return child;

        if (auto* found = findById (*child, id))
            return found;
    }

    return nullptr;
}

/** CLICK, COUNT IN and INPUT MONITOR change their state before they act; the other keys act as a click would. */
bool flipsFirst (LoopControl control)
{
    using enum LoopControl;
    return control == click || control == countIn || control == inputMonitor;
}
} // namespace

void BenchLearn::Key::mouseDown (const juce::MouseEvent& event)
{
    // A right press is kept from the button, which would otherwise toggle and so switch learning
    // on or off. `mouseUp` holds back the matching release.
    if (! event.mods.isPopupMenu())
        return TextButton::mouseDown (event);

    if (onRightPress)
        onRightPress();
}

void BenchLearn::Key::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isPopupMenu())
        TextButton::mouseUp (event);
}

BenchLearn::BenchLearn (BenchParts& benchParts, juce::Component& faceToLearn) : parts (benchParts), face (faceToLearn)
{
    key.setButtonText ("MIDI LEARN");
    key.setClickingTogglesState (true);
    key.setColour (juce::TextButton::buttonColourId, juce::Colour (0xffd0c0b0));
    key.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffffffff));
    key.setColour (juce::TextButton::textColourOffId, juce::Colours::black);
    key.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
    key.setLookAndFeel (&parts.keyLook);
    key.setTooltip ("Click to arm, then click a control here and move something on your controller to map it. "
                    "Right-click a control to unlearn it, or right-click this button to clear them all.");
    key.onClick = [this] { keyClicked(); };
    key.onRightPress = [this] { showMidiLearnMenu(); };

    pane.onPaint = [this] (juce::Graphics& g) { paintHighlight (g); };
    pane.onMouseDown = [this] (const juce::MouseEvent& event) { learnControl (event); };
    face.addChildComponent (pane);
    key.setAlwaysOnTop (true);
    face.addAndMakeVisible (key);

    // What arrived before the face opened is not played back.
    for (size_t index = 0; index < seen.size(); ++index)
    {
        const auto entry = parts.state.midiInbox.read ((LoopControl) index);
        seen[index] = { entry.changeCount, entry.pressCount };
    }
}

BenchLearn::~BenchLearn()
{
    // The look belongs to `parts`, so the key lets go of it before it is destroyed itself.
    key.setLookAndFeel (nullptr);
}

void BenchLearn::setBounds (juce::Rectangle<int> faceArea)
{
    pane.setBounds (faceArea);
    key.setBounds (746, 64, 100, 28);
}

void BenchLearn::keyClicked()
{
    // The key has already toggled when this runs, so its state is the new one. It goes to the
    // front after the pane, since it must stay clickable to switch learning off again.
    if (key.getToggleState())
    {
        pane.setVisible (true);
        pane.toFront (false);
        key.toFront (false);
        return;
    }

    parts.processor.engine.midi.learn.disarmMidiLearn();
    pane.setVisible (false);
    setLearnHighlight (nullptr);
}

void BenchLearn::setLearnHighlight (juce::Component* control)
{
    highlighted = control;
    pane.repaint();
}

void BenchLearn::learnControl (const juce::MouseEvent& event)
{
    auto* control = pane.findControlAt (event);

    if (control == nullptr || control == &key)
        return;

    const auto id = control->getComponentID();

    // Only controls with a known id can be mapped; a click on anything else leaves an armed
    // control as it was.
    if (! findLoopBenchControl (id).has_value())
        return;

    auto& learn = parts.processor.engine.midi.learn;

    // A right click unlearns the control, and ends any learning under way, even for another
    // control.
    if (event.mods.isPopupMenu())
    {
        parts.processor.engine.midi.map.removeMidiBindingsForTarget (targetOf (id));
        learn.disarmMidiLearn();
        return setLearnHighlight (nullptr);
    }

    setLearnHighlight (control);
    learn.armMidiLearn (targetOf (id));
}

void BenchLearn::clearLoopBenchMappings()
{
    for (const auto* name : loopControlNames)
        parts.processor.engine.midi.map.removeMidiBindingsForTarget (targetOf (name));

    parts.processor.engine.midi.learn.disarmMidiLearn();
    setLearnHighlight (nullptr);
}

void BenchLearn::showMidiLearnMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1, "Clear all Loop Bench MIDI mappings");
    // The menu returns at once and answers later. The key is a member, so if it is gone then so is
    // `this`, and nothing may be touched. A dismissed menu answers 0.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&key),
                        [safe = juce::Component::SafePointer (&key), this] (int chosen)
                        {
                            if (safe != nullptr && chosen == 1)
                                clearLoopBenchMappings();
                        });
}

void BenchLearn::paintHighlight (juce::Graphics& g)
{
    auto* control = highlighted.getComponent();

    if (control == nullptr || ! parts.processor.engine.midi.learn.isArmed())
        return;

    // The control may sit deep inside other components, so its bounds are converted to the pane's
    // coordinates.
    const auto area = pane.getLocalArea (control, control->getLocalBounds()).toFloat().expanded (3.0f);
    g.setColour (juce::Colour (0x38ffffff));
    g.fillRoundedRectangle (area, 7.0f);
    g.setColour (juce::Colour (0xf2ffffff));
    g.drawRoundedRectangle (area, 7.0f, 2.5f);
}

void BenchLearn::tick()
{
    const auto armed = parts.processor.engine.midi.learn.isArmed();

    // Acts only on the change from armed to disarmed, as when a controller has been learned; the
    // frame is not cleared again on later ticks.
    if (std::exchange (armedSeen, armed) && ! armed)
        setLearnHighlight (nullptr);

    for (size_t index = 0; index < seen.size(); ++index)
    {
        const auto control = (LoopControl) index;
        const auto entry = parts.state.midiInbox.read (control);
        auto& last = seen[index];

        if (entry.changeCount == last.changes && entry.pressCount == last.presses)
            continue;

        // Only the latest value is applied, however many came since the last tick. Likewise a
        // press count that went from 3 to 5 makes one click, not two.
        const auto pressed = entry.pressCount != last.presses;
        last = { entry.changeCount, entry.pressCount };
        applyMidiControl (control, entry.value, pressed);
    }
}

juce::Component* BenchLearn::findControl (LoopControl control) const
{
    return findById (face, loopControlNames[(size_t) control]);
}

void BenchLearn::applyMidiControl (LoopControl control, int value, bool pressed)
{
    auto* target = findControl (control);

    if (auto* knob = dynamic_cast<juce::Slider*> (target))
    {
        // 0 to 127 covers the length of the knob's travel, not its value range, so a skewed knob
        // moves evenly: 127 gives the far end and 64 a little over half way.
        knob->setValue (knob->proportionOfLengthToValue (std::clamp (value / 127.0, 0.0, 1.0)),
                        juce::sendNotificationSync);
        return;
    }

    auto* button = dynamic_cast<juce::Button*> (target);

    // Buttons answer to presses only, so a falling controller value does nothing. A control
    // missing from the face also ends here, as both casts give null.
    if (button == nullptr || ! pressed || ! button->isEnabled())
        return;

    if (flipsFirst (control))
        button->setToggleState (! button->getToggleState(), juce::dontSendNotification);

    // Copied first: a click may close what holds it.
    if (const auto action = button->onClick)
        action();
}
} // namespace corvan
