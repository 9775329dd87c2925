#pragma once

#include "app/face/DeckGestures.h"
#include "app/face/DustCoverComponent.h"

namespace corvan
{
/** Hears every press on the face. Those on the bare face or the dust cover are a hand on the deck. */
class FaceMouse : private juce::MouseListener
{
public:
    FaceMouse (Engine&, const FacePlan&, juce::Component& canvas, DustCoverComponent&);
    ~FaceMouse() override;

    /** Comes first, for a press on any control too. True when that was the end of the press. */
    std::function<bool (const juce::MouseEvent&)> onAnyPress;

private:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent& event) override { gestures.drag (placeOf (event)); }
    void mouseUp (const juce::MouseEvent&) override { gestures.release(); }

    juce::Point<float> placeOf (const juce::MouseEvent& event) const
    {
        return event.getEventRelativeTo (&canvas).position;
    }
    void showReverseMenu();

    Engine& engine;
    const FacePlan& plan;
    juce::Component& canvas;
    DustCoverComponent& dustCover;
    DeckGestures gestures { engine, plan };
};
} // namespace corvan
