/*
 * Polls the engine for the state of the deck and repaints the moving parts when the change can be
 * seen. Each poll fills the latest pose; once it differs visibly from the shown one, the changed
 * area is marked and the shown pose replaced. The view has to be placed before it can paint, since
 * its bounds and its drawing both come from the deck's geometry.
 */
#include "app/face/DeckView.h"

#include "engine/Engine.h"

namespace corvan
{
namespace
{
constexpr double grainUnitsPerSecond = 120.0;
}

DeckView::DeckView (const Engine& machine) : engine (machine)
{
    setInterceptsMouseClicks (false, false);
}

void DeckView::place (const geometry::DeckGeometry& newDeck)
{
    deck = newDeck;
    setBounds (DeckPainter::areaOfMovingParts (deck));
}

void DeckView::follow()
{
    const auto& parameters = engine.parameters;
    const auto seconds = engine.transport.getCounterSeconds();
    const auto length = engine.reel.getLengthSeconds();
    // Read in low CPU mode too, so that the reels don't leap by the turns they missed when that
    // mode ends.
    const auto lastMotorAngle = std::exchange (motorAngle, engine.deck.getReelAngle());

    // 30 seconds into a reel of 120 give 0.25. A reel without length counts as 0, which avoids the
    // division, and places outside the reel are held at its ends.
    latest.progress = length > 0.0 ? (float) juce::jlimit (0.0, 1.0, seconds / length) : 0.0f;
    latest.headGapMs = parameters.isPunchMode() ? 0.0f : parameters.headGapMs.get();
    latest.running = ! engine.status.is (TransportState::stop);
    latest.reversed = parameters.reverse.isOn();

    if (! parameters.lightGui.isOn())
    {
        latest.turnReels (lastMotorAngle, motorAngle);
        latest.armAngle = (float) engine.deck.getArmPosition();
        latest.tapeTravel = (float) (seconds * grainUnitsPerSecond);
    }

    // Compared with what is on screen, not with the last poll, so slow movements add up until they
    // show.
    if (latest.differsVisiblyFrom (shown))
        showLatest();
}

void DeckView::showLatest()
{
    juce::RectangleList changed (getBounds());

    // The space between the reels changes only with the sign for reversed tape.
    if (latest.reversed == shown.reversed)
        changed.subtract (DeckPainter::areaBetweenReels (deck));

    // The areas are in canvas units, while repaint() expects them from the view's own corner.
    for (auto area : changed)
        repaint (area - getPosition());

    shown = latest;
}

void DeckView::paint (juce::Graphics& g)
{
    if (painter == nullptr)
        painter = DeckPainter::makeFor (*this);

    // Moves the origin back to the canvas corner, because the painter works in canvas units.
    g.setOrigin (-getPosition());
    painter->paintMovingParts (g, deck, shown);
}
} // namespace corvan
