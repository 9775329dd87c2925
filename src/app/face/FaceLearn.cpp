/*
 * Lets the user pick a control on the face and tie a MIDI source to it. While learning is on, a
 * glass pane over the editor catches the mouse, finds the control beneath and arms the engine's
 * learner with its component ID. The target is remembered here only to ring it, and follow() drops
 * it when the learner's target no longer matches. Menus and alerts answer later, so what they call
 * first checks that this object still exists.
 */
#include "app/face/FaceLearn.h"

#include "appearance/widgets/Alerts.h"
#include "engine/Engine.h"
#include "settings/MidiNames.h"

namespace corvan
{
namespace
{
// Shares one int with the values of MidiLearn::Answer in the conflict alert, so it has to differ
// from all of them.
constexpr int openMapAnswer = 3;

juce::String conflictMessage (Parameters& parameters, MidiLearnKey key, const juce::String& targetId,
                              const juce::StringArray& currentTargets)
{
    // Puts each target on an indented line of its own, the present ones and the new one alike.
    const auto line = [&] (const juce::String& id) { return "\n   " + describeMidiTarget (parameters, id); };

    auto message = describeMidiSource (key) + " is already mapped to:";

    for (const auto& id : currentTargets)
        message << line (id);

    return message + "\n\nYou are now mapping it to:" + line (targetId)
           + "\n\nKeeping both means one control does two things at once.";
}
} // namespace

FaceLearn::FaceLearn (const FaceContext& context, juce::Component& editor)
    : face (context),
      learn (context.engine.midi.learn),
      map (context.engine.midi.map)
{
    midiLearnButton.setColours (stockKeyFace, juce::Colours::white, juce::Colours::black);
    midiLearnButton.onClick = [this] { setLearning (midiLearnButton.getToggleState()); };
    midiLearnButton.onRightClick = [this] { showKeyMenu(); };

    // Goes on the editor rather than the canvas, to cover all of it, and stays hidden until
    // learning is turned on.
    editor.addChildComponent (midiGlassPane);
    midiGlassPane.onMouseDown = [this] (const auto& event) { pressThroughPane (event); };
    midiGlassPane.onPaint = [this] (auto& g) { paintTarget (g); };

    // Holds a plain pointer to this object, which is why the destructor has to take the callback
    // away.
    learn.onMidiLearnConflict = std::bind_front (&FaceLearn::askAboutConflict, this);
}

FaceLearn::~FaceLearn()
{
    // The learner and the map belong to the engine, which could otherwise call into an object that
    // is gone.
    learn.onMidiLearnConflict = nullptr;
    map.onMidiMapChanged = nullptr;
}

void FaceLearn::layOut (const FacePlan& plan, juce::Rectangle<int> editorBounds)
{
    midiLearnButton.setBounds (plan.controls.midiLearn);
    midiGlassPane.setBounds (editorBounds);
}

void FaceLearn::follow()
{
    // The key is lit by either sign of learning, so it also shows a learner that was armed while
    // the pane is hidden.
    midiLearnButton.setLit (midiGlassPane.isVisible() || learn.isArmed());

    // The ring goes as soon as the learner waits for another control or for none. The pointer is
    // null if the control itself has been deleted.
    if (midiLearnTarget != nullptr && midiLearnTarget->getComponentID() != learn.getTarget())
        setTarget (nullptr);
}

void FaceLearn::setLearning (bool on)
{
    if (! on)
        learn.disarmMidiLearn();

    midiGlassPane.setVisible (on);
    // Brings the key's light and the ring up to date at once instead of at the next poll.
    follow();
}

void FaceLearn::pressThroughPane (const juce::MouseEvent& event)
{
    const auto rightButton = event.mods.isRightButtonDown();

    // The pane lies over the learn key as well, so clicks meant for the key arrive here. Without
    // this test learning could not be ended with the key.
    if (midiLearnButton.getLocalBounds().contains (event.getEventRelativeTo (&midiLearnButton).getPosition()))
        return rightButton ? showKeyMenu() : setLearning (false);

    auto* control = midiGlassPane.findControlAt (event);

    // Places without a control, and controls whose ID names no MIDI target, are ignored and leave
    // the present target as it is.
    if (control == nullptr || face.engine.midiTargets.resolve (control->getComponentID()) == nullptr)
        return;

    if (rightButton)
        return showMappingMenu (control->getComponentID());

    // These two belong together: follow() would drop a target whose ID differs from the armed one.
    learn.armMidiLearn (control->getComponentID());
    setTarget (control);
}

void FaceLearn::setTarget (juce::Component* control)
{
    // The looks ring the target too, and a knob keeps its last picture until it is repainted itself.
    for (auto* changed : { midiLearnTarget.getComponent(), control })
        if (changed != nullptr)
            changed->repaint();

    midiLearnTarget = control;
}

void FaceLearn::paintTarget (juce::Graphics& g) const
{
    if (midiLearnTarget == nullptr)
        return;

    constexpr auto corner = 6.0f;
    // Converts from the control through the scaled canvas to the pane, so the ring fits at any
    // zoom.
    const auto box =
        midiGlassPane.getLocalArea (midiLearnTarget, midiLearnTarget->getLocalBounds().toFloat()).reduced (2.0f);

    g.setColour (juce::Colours::white.withAlpha (0.8f));
    g.drawRoundedRectangle (box, corner, 2.0f);
    g.setColour (juce::Colours::white.withAlpha (0.2f));
    g.fillRoundedRectangle (box, corner);
}

// Wraps an action for a menu or alert that may answer after this object has gone; it then does
// nothing. The weak reference is taken now, while the object certainly exists.
std::function<void()> FaceLearn::whileAlive (std::function<void()> action)
{
    return [self = juce::WeakReference (this), action = std::move (action)]
    {
        if (self != nullptr)
            action();
    };
}

void FaceLearn::showKeyMenu()
{
    // Holds nothing but the wrapped action, so the question can still be asked after this object
    // has gone, and its answer is then without effect.
    const auto ask = [clear = whileAlive ([this] { map.clearMidiBindings(); })] {
        askToConfirm ("Clear MIDI Map", "Are you sure you want to clear all learned MIDI assignments?", "Clear", clear);
    };

    juce::PopupMenu menu;
    menu.addSectionHeader ("MIDI Learn");
    menu.addItem ("Clear All MIDI Mappings", ask);
    menu.showMenuAsync ({});
}

void FaceLearn::showMappingMenu (const juce::String& targetId)
{
    // A control with no mapping gets no menu, as there would be nothing to unlearn or show.
    if (std::ranges::count (map.getMidiBindings(), targetId, &MidiBinding::target) == 0)
        return;

    // Takes a copy of the ID, because the menu returns at once and the caller's string may be gone
    // when an item is chosen.
    const auto unlearn = [this, targetId]
    {
        map.removeMidiBindingsForTarget (targetId);
        // Unlearning also ends learn mode, hides the pane and disarms the learner.
        setLearning (false);
    };

    const auto showMap = [this] { face.commands.handleMainMenuResult (command::midiMap); };

    juce::PopupMenu menu;
    menu.addSectionHeader ("MIDI Mapping");
    menu.addItem ("Unlearn this control", whileAlive (unlearn));
    menu.addItem ("Show in MIDI Map...", whileAlive (showMap));
    menu.showMenuAsync ({});
}

void FaceLearn::askAboutConflict (MidiLearnKey key, const juce::String& targetId,
                                  const juce::StringArray& currentTargets)
{
    using enum MidiLearn::Answer;

    const auto message = conflictMessage (face.engine.parameters, key, targetId, currentTargets);
    auto question = showSafeMessageBox ("Already Mapped", message, juce::MessageBoxIconType::QuestionIcon);

    question->addButton ("Replace", (int) replace, juce::KeyPress (juce::KeyPress::returnKey));
    question->addButton ("Keep Both", (int) keepBoth);
    question->addButton ("Cancel", (int) cancel, juce::KeyPress (juce::KeyPress::escapeKey));
    question->addButton ("Open MIDI Map", openMapAnswer);

    // Makes its own check instead of using whileAlive(), whose actions can't receive the answer.
    const auto resolve = [self = juce::WeakReference (this)] (int answer)
    {
        if (self == nullptr)
            return;

        // Opening the map counts as a cancel. The conflict is settled before the command runs, so
        // the learner isn't left waiting for an answer.
        self->learn.resolveMidiLearnConflict (answer == openMapAnswer ? cancel : (MidiLearn::Answer) answer);

        if (answer == openMapAnswer)
            self->face.commands.handleMainMenuResult (command::midiMap);
    };

    showAlert (std::move (question), resolve);
}
} // namespace corvan
