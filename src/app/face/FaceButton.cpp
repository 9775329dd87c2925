/*
 * Sets up a console key from its spec, puts it on the canvas and lets a click run a command. When
 * a right-click action is set, presses, drags and releases of the right button are kept from the
 * base class, so the key neither goes down nor clicks.
 */
#include "app/face/FaceButton.h"

namespace corvan
{
FaceButton::FaceButton (const FaceContext& face, const Spec& spec)
    : TextButton (spec.caption, spec.tooltip),
      commands (face.commands)
{
    setComponentID (spec.id);
    setClickingTogglesState (spec.toggles);
    setColours (spec.face, stockKeyFacePressed, spec.ink);
    // The look is used by address, so the looks have to outlive the key.
    setLookAndFeel (&face.looks.consoleButtonLook);
    setWantsKeyboardFocus (false);
    setVisible (! spec.hidden);
    face.canvas.addChildComponent (this);
}

void FaceButton::setColours (juce::Colour face, juce::Colour pressedFace, juce::Colour ink)
{
    setColour (buttonColourId, face);
    setColour (buttonOnColourId, pressedFace);
    setColour (textColourOffId, ink);
    setColour (textColourOnId, ink);
}

void FaceButton::runs (int commandId)
{
    // Replaces any earlier click action, so a key runs one command at most.
    onClick = [this, commandId] { commands.handleMainMenuResult (commandId); };
}

void FaceButton::mouseDown (const juce::MouseEvent& event)
{
    if (isForMenu (event))
        onRightClick();
    else
        TextButton::mouseDown (event);
}

void FaceButton::mouseDrag (const juce::MouseEvent& event)
{
    // All three handlers make the same test, so that the base class doesn't get a drag or release
    // without its press.
    if (! isForMenu (event))
        TextButton::mouseDrag (event);
}

void FaceButton::mouseUp (const juce::MouseEvent& event)
{
    if (! isForMenu (event))
        TextButton::mouseUp (event);
}
} // namespace corvan
