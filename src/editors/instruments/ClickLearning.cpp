/*
 * Lets a click choose the control that MIDI learn is armed for. Switching the key on shows a glass
 * pane, which catches the clicks; each is traced to the control beneath, whose id is turned into a
 * target and armed. follow() watches the learner and drops the outline once it is no longer armed,
 * while paintOutline() draws it over the editor.
 */
#include "editors/instruments/ClickLearning.h"

namespace corvan
{
ClickLearning::ClickLearning (juce::Component& owner, juce::Button& key, MidiLearn& midiLearn,
                              std::function<std::optional<juce::String> (const juce::String&)> targets)
    : editor (owner),
      learnKey (key),
      learn (midiLearn),
      targetOf (std::move (targets))
{
    // Added hidden; keyClicked() shows it.
    editor.addChildComponent (glassPane);
    glassPane.onMouseDown = [this] (const juce::MouseEvent& event) { learnControlUnderMouse (event); };
}

void ClickLearning::layOut()
{
    glassPane.setBounds (editor.getLocalBounds());
}

void ClickLearning::follow()
{
    if (learn.isArmed())
    {
        learnArmedSeen = true;

        // No notification, so learning armed elsewhere lights the key without running its click
        // handler.
        if (! learnKey.getToggleState())
            learnKey.setToggleState (true, juce::dontSendNotification);
    }
    else if (std::exchange (learnArmedSeen, false))
    {
        // Runs once, on the first tick after learning has ended, because the exchange clears the
        // flag.
        forgetTarget();
    }
}

void ClickLearning::forgetTarget()
{
    // The safe pointer is null if the control has been deleted in the meantime.
    if (auto* old = learnTarget.getComponent())
        old->repaint();

    learnTarget = nullptr;
    editor.repaint();
}

void ClickLearning::keyClicked()
{
    if (learnKey.getToggleState())
    {
        glassPane.setVisible (true);
        learnKey.toFront (false);
        return;
    }

    learn.disarmMidiLearn();
    glassPane.setVisible (false);
    forgetTarget();
}

void ClickLearning::learnControlUnderMouse (const juce::MouseEvent& event)
{
    if (learnKey.getBounds().contains (event.getEventRelativeTo (&editor).getPosition()))
    {
        // Notifies at once, so the key's own handler can end the learning as it does after a
        // direct click.
        learnKey.setToggleState (false, juce::sendNotificationSync);
        return;
    }

    auto* control = glassPane.findControlAt (event);

    if (control == nullptr || control == &learnKey)
        return;

    const auto target = targetOf (control->getComponentID());

    // A click that finds no target leaves any earlier one armed and outlined.
    if (! target)
        return;

    if (auto* old = learnTarget.getComponent())
        old->repaint();

    learnTarget = control;
    control->repaint();
    editor.repaint();
    learn.armMidiLearn (*target);
}

void ClickLearning::paintOutline (juce::Graphics& g) const
{
    auto* target = learnTarget.getComponent();

    if (target == nullptr || ! learn.isArmed())
        return;

    const auto bounds = editor.getLocalArea (target, target->getLocalBounds());
    // Two pixels in on each side; a control narrower than four pixels gets a width of 0, not a
    // negative one.
    const auto box = juce::Rectangle (bounds.getX() + 2, bounds.getY() + 2, std::max (0, bounds.getWidth() - 4),
                                      std::max (0, bounds.getHeight() - 4))
                         .toFloat();

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xcc));
    g.drawRoundedRectangle (box, 6.0f, 2.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x33));
    g.fillRoundedRectangle (box, 6.0f);
}
} // namespace corvan
