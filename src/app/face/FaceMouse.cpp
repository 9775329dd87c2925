/*
 * Turns presses on the canvas into deck gestures, a menu on the reels or a lowered dust cover. The
 * listener also hears the canvas's children, so mouseDown sorts bare-face presses from those on
 * controls.
 */
#include "app/face/FaceMouse.h"

#include "engine/Engine.h"

namespace corvan
{
FaceMouse::FaceMouse (Engine& machine, const FacePlan& layout, juce::Component& faceCanvas, DustCoverComponent& cover)
    : engine (machine),
      plan (layout),
      canvas (faceCanvas),
      dustCover (cover)
{
    canvas.addMouseListener (this, true);
}

FaceMouse::~FaceMouse()
{
    canvas.removeMouseListener (this);
}

void FaceMouse::mouseDown (const juce::MouseEvent& event)
{
    const auto onFace = event.eventComponent == &canvas || event.eventComponent == &dustCover;
    const auto place = placeOf (event);

    if ((onAnyPress != nullptr && onAnyPress (event)) || ! onFace)
        return;

    // The reels are tested before the deck, so a right click on a reel opens the menu even where
    // the two areas overlap.
    if (! event.mods.isRightButtonDown())
        gestures.press (place, event.eventTime.toMilliseconds());
    else if (gestures.isOnReel (place))
        showReverseMenu();
    else if (gestures.isOnDeck (place) && ! plan.isMinimal())
        dustCover.lowerDustCover();
}

void FaceMouse::showReverseMenu()
{
    auto& reverse = engine.parameters.reverse;

    juce::PopupMenu menu;
    menu.addSectionHeader ("Tape Transport");
    menu.addItem ("Reverse Tape", true, reverse.isOn(), [&reverse] { reverse.toggle(); });
    // The deletion check ties the open menu to the canvas, because its action holds a reference to
    // an engine parameter.
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (canvas));
}
} // namespace corvan
