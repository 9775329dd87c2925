#pragma once

#include "Score.h"

#include "instruments/Instrument.h"

namespace corvan::demo
{
/** Twelve bars, and the last chord's dying away. */
inline constexpr double songSeconds = 28.5;

/** One track of the reel: who plays what, and how the strip is set. */
struct Player
{
    const char* trackName;
    InstrumentType instrument;

    /** A factory sound; nullptr for the instrument as it comes. */
    const char* sound;

    Score score;
    float faderDb, trebleDb, pan, reverbSend, echoSend;
};

std::span<const Player> band();
} // namespace corvan::demo
