#pragma once

#include <array>

namespace corvan
{
inline constexpr int numDrums = 10;

struct Drum
{
    const char* caption;

    /** How the rack state's attributes end. */
    const char* key;

    /** Its note in the General MIDI drum map. */
    int midiNote;

    float initialLength = 0.5f;
};

/** The rhythm machine's voices, in the order of its rows. */
inline constexpr std::array<Drum, numDrums> drums { {
    { "KIK", "Kik", 36, 0.65f },
    { "SN1", "Sn1", 38, 0.65f },
    { "SN2", "Sn2", 40, 0.65f },
    { "RIM", "Rim", 37 },
    { "CH", "Ch", 42 },
    { "OH", "Oh", 46 },
    { "CLV", "Clv", 75 },
    { "CB", "Cb", 56 },
    { "T-H", "Th", 50 },
    { "T-L", "Tl", 45 },
} };

inline constexpr std::size_t closedHatVoice = 4, openHatVoice = 5;

constexpr bool isDrumIndex (int index) noexcept
{
    return index >= 0 && index < numDrums;
}
} // namespace corvan
