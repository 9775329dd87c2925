/*
 * Runs one of two games at a time and passes it the ticks, the drawing and the input. While a game
 * is set as running, tick() and render() go to it; otherwise they do nothing. A held pointer is
 * kept as fractions of the area and merged with the keys at each motocross tick, so it acts until
 * it is released.
 */
#include "console/tapestrip/games/StripGames.h"

#include "console/tapestrip/games/MotocrossView.h"
#include "console/tapestrip/games/ShooterView.h"

namespace corvan
{
namespace
{
constexpr float tickSeconds = 1.0f / 30.0f;

/** A pointer held right of here is the turbo; left of it, it steers. */
constexpr float turboFrom = 0.55f;
} // namespace

GameKeys GameKeys::heldNow()
{
    using Key = juce::KeyPress;
    const auto isDown = Key::isKeyCurrentlyDown;

    return { .up = isDown ('w') || isDown (Key::upKey),
             .down = isDown ('s') || isDown (Key::downKey),
             .left = isDown ('a') || isDown (Key::leftKey),
             .right = isDown ('d') || isDown (Key::rightKey),
             .space = isDown (Key::spaceKey),
             .shift = juce::ModifierKeys::currentModifiers.isShiftDown(),
             .enter = isDown (Key::returnKey) };
}

void StripGames::start (Game game)
{
    // Ending first saves the high score of a motocross game that was running and drops a pointer
    // still held from it.
    end();
    running = game;

    if (game == Game::shooter)
        shooter.start();
    else
        motocross.start();
}

void StripGames::end()
{
    // Clears the running game and tests what it was in one go, so a second call saves nothing
    // again.
    if (std::exchange (running, std::nullopt) == Game::motocross)
        motocross.saveHighScore();

    releasePointer();
}

void StripGames::tick (const GameKeys& keys)
{
    if (running == Game::shooter)
        shooter.update (tickSeconds, { keys.up, keys.down, keys.left, keys.right, keys.space });
    else if (running == Game::motocross)
        motocross.update (tickSeconds, motocrossInputOf (keys));
}

void StripGames::render (juce::Graphics& g, juce::Rectangle<int> area) const
{
    if (area.isEmpty())
        return;

    if (running == Game::shooter)
        renderShooter (g, shooter, area.toFloat());
    else if (running == Game::motocross)
        renderMotocross (g, motocross, area.toFloat());
}

void StripGames::holdPointer (juce::Point<float> point, juce::Rectangle<int> area)
{
    // The point is taken from the corner of the area, as the area's own position is not
    // subtracted. The lower limit of 1 avoids dividing by zero in an empty area.
    pointer = { point.x / (float) std::max (area.getWidth(), 1), point.y / (float) std::max (area.getHeight(), 1) };
}

void StripGames::movePointer (juce::Point<float> point, juce::Rectangle<int> area)
{
    // Moving without holding does nothing, so a pointer that merely hovers does not ride.
    if (pointer.has_value())
        holdPointer (point, area);
}

MotocrossInput StripGames::motocrossInputOf (const GameKeys& keys) const
{
    MotocrossInput input { .up = keys.up,
                           .down = keys.down,
                           .throttle = keys.right,
                           .turbo = keys.space || keys.shift,
                           .start = keys.space || keys.enter };

    if (pointer.has_value())
    {
        // Holding anywhere gives throttle and start. At x 0.7 it adds turbo; at x 0.3 it steers up
        // for a y of 0.2 and down for 0.8. Keys held at the same time keep their effect.
        input.throttle = input.start = true;
        (pointer->x > turboFrom ? input.turbo : pointer->y < 0.5f ? input.up : input.down) = true;
    }

    return input;
}
} // namespace corvan
