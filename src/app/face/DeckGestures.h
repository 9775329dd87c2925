#pragma once

#include "app/face/FacePlan.h"

#include <optional>

namespace corvan
{
class Engine;

/** A hand on the deck: it brakes the supply reel, spins the take-up reel, pulls the left tension arm, and turns the
    tape round with a double click. Places are on the canvas.
*/
class DeckGestures
{
public:
    using Point = juce::Point<float>;

    DeckGestures (Engine& machine, const FacePlan& layout) : engine (machine), plan (layout) {}

    bool isOnReel (Point place) const noexcept;
    bool isOnDeck (Point place) const noexcept { return plan.deckArea.toFloat().contains (place); }

    void press (Point, juce::int64 nowMs);
    void drag (Point);

    /** A spin by hand always leaves the transport stopped. */
    void release();

private:
    enum class Held
    {
        nothing,
        supplyReel,
        takeupReel,
        arm
    };

    bool isOnArm (Point) const noexcept;
    bool isOnBareDeck (Point) const noexcept;
    float angleRoundTakeupReel (Point) const noexcept;

    Engine& engine;
    const FacePlan& plan;

    Held held = Held::nothing;
    float lastSpinAngle = 0.0f;
    std::optional<juce::int64> lastPressMs;
};
} // namespace corvan
