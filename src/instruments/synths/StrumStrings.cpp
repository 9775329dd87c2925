/*
 * Turns a chord into an ascending row of notes, one string for every octave copy of a chord tone,
 * and steps a pick along it. Call tune first, as positions are scaled by its string count.
 */
#include "instruments/synths/StrumStrings.h"

namespace corvan
{
namespace
{
constexpr int octave = 12;

/** Wide enough for eight octaves from any root. */
constexpr int lowestString = 16, highestString = 123;

int firstStringFor (int root, int octaves) noexcept
{
    // Root 60 with 4 octaves starts at 36 and ends at 83.
    auto first = root - octave * (octaves / 2);

    while (first < lowestString)
        first += octave;

    while (first + octave * octaves - 1 > highestString)
        first -= octave;

    return first;
}
} // namespace

void StrumStrings::tune (std::span<const int> chord, int octaves, float position) noexcept
{
    count = 0;

    if (! chord.empty())
    {
        const auto first = firstStringFor (std::ranges::min (chord), octaves);

        for (auto note = first; note < first + octave * octaves; ++note)
            if (std::ranges::any_of (chord, [note] (int held) { return (held - note) % octave == 0; }))
                notes[(std::size_t) count++] = note;
    }

    // An empty chord leaves no strings, and the pick then rests at 0.
    pick = stringAt (position);
}

int StrumStrings::pluckTowards (float position) noexcept
{
    pick += stringAt (position) > pick ? 1 : -1;
    return notes[(std::size_t) pick];
}
} // namespace corvan
