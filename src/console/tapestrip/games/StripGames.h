#pragma once

#include "console/tapestrip/games/TapeMotocrossGame.h"
#include "console/tapestrip/games/TapeShooterGame.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The keys that the games are played with. A direction has a letter and an arrow. */
struct GameKeys
{
    bool up = false, down = false, left = false, right = false;
    bool space = false, shift = false, enter = false;

    static GameKeys heldNow();
};

/** The two games hidden in the tape strip, of which at most one runs, and what the keys and the pointer mean to each. */
class StripGames
{
public:
    enum class Game
    {
        shooter,
        motocross
    };

    void start (Game);
    void end();
    bool isRunning() const noexcept { return running.has_value(); }

    /** A thirtieth of a second of play, however long it has really been. */
    void tick (const GameKeys&);

    void render (juce::Graphics&, juce::Rectangle<int> area) const;

    /** A held pointer rides the bike. */
    void holdPointer (juce::Point<float>, juce::Rectangle<int> area);
    void movePointer (juce::Point<float>, juce::Rectangle<int> area);
    void releasePointer() { pointer.reset(); }

    TapeShooterGame shooter;
    TapeMotocrossGame motocross;

private:
    MotocrossInput motocrossInputOf (const GameKeys&) const;

    std::optional<Game> running;

    /** As fractions of the width and the height. */
    std::optional<juce::Point<float>> pointer;
};
} // namespace corvan
