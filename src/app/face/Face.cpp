/*
 * Builds the page that shows the machine, lays it out and keeps it in step with the engine. One
 * plan, worked out from the variant, the size and the framing, gives every group of controls its
 * place, so layOut() computes it before anything is positioned. Afterwards follow() passes each
 * poll on to the groups.
 */
#include "app/face/Face.h"

#include "appearance/skins/ChassisGround.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
// The controls take the context as they are made, so the plan, the canvas and the context have to
// stay declared before them.
Face::Face (SpoolvaneDelayAudioProcessor& processor, FaceLooks& looks, CommandReceiver& commands, bool dustCoverDown)
    : context { processor, processor.engine, looks, commands, faceContainer },
      dustCover (faceContainer, dustCoverDown)
{
    addAndMakeVisible (scenery);
    addAndMakeVisible (faceContainer);
    markChassisCanvas (faceContainer);
    addChildComponent (crtOverlay);

    // The controls have put themselves on the canvas while the members were made. Index 0 slips
    // the deck in behind them.
    faceContainer.addAndMakeVisible (deck, 0);

    transport.onLocated = [this] (double seconds) { strip.bringIntoView (seconds); };
}

void Face::layOut (FaceVariant variant)
{
    const auto& skin = *context.looks.skin;
    auto framing = skin.optionsInForce().framing;

    // Without an active skin the zoom comes from the view settings instead of the skin's own
    // framing.
    if (! skin.isActive())
        framing.viewZoom = context.processor.view.mainUiZoom;

    plan = planFace (variant, getLocalBounds(), framing);
    // The canvas keeps its own units for the bounds; the transform alone scales it to the editor.
    faceContainer.setBounds (plan.canvas);
    faceContainer.setTransform (plan.toEditor);

    scenery.setBounds (getLocalBounds());
    // Setting the same bounds again repaints nothing, yet skin or colours may have changed.
    scenery.repaint();
    crtOverlay.setBounds (getLocalBounds());
    crtOverlay.setVisible (context.looks.themes.isWireframeMode());
    dustCover.setBounds (plan.canvas);
    dustCover.setFitted (! plan.isMinimal());

    deck.place (plan.deck);
    knobs.layOut (plan);
    transport.layOut (plan);
    tools.layOut (plan);
    strip.layOut (plan);
    desk.layOut (plan);
    reelKeys.layOut (plan);
    // Gets the editor's bounds as well, because its glass pane lies over the whole editor and not
    // on the canvas.
    learn.layOut (plan, getLocalBounds());
}

void Face::follow (juce::uint32 nowMs)
{
    scenery.follow();
    deck.follow();
    knobs.follow();
    transport.follow (nowMs);
    tools.follow();
    strip.follow();
    desk.follow();
    reelKeys.follow (nowMs);
    learn.follow();
}

FaceButton& Face::key (FaceKey which)
{
    switch (which)
    {
        case FaceKey::wave: return tools.wave;
        case FaceKey::loop: return tools.loop;
        case FaceKey::click: return tools.click;
        case FaceKey::monitor: return tools.monitor;
        case FaceKey::wear: return tools.wear;
        case FaceKey::soundOnSound: return tools.soundOnSound;
        case FaceKey::midiLearn: return learn.midiLearnButton;
        // Leaves the switch for the return below, which also gives the function a result after the
        // last case.
        case FaceKey::trackBank: break;
    }

    return desk.trackBankButton;
}
} // namespace corvan
