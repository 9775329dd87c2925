/*
 * Keeps the scales in one table, indexed by scale type, and answers from it which notes belong to
 * a scale and which is nearest.
 */
#include "instruments/arp/Scales.h"

#include "instruments/dsp/Waves.h"

namespace corvan
{
namespace
{
struct Scale
{
    constexpr Scale (const char* scaleName, std::initializer_list<int> intervals) : name (scaleName)
    {
        // Intervals must lie from 0 to 11. As the table is constexpr, another value fails to
        // compile.
        for (const auto interval : intervals)
            holds[(size_t) interval] = true;
    }

    const char* name;
    std::array<bool, 12> holds {};
};

// Files store the index, so the order must stay. The range of `scaleType` must match the count.
constexpr Scale scales[] = {
    { "Major", { 0, 2, 4, 5, 7, 9, 11 } },      { "Minor", { 0, 2, 3, 5, 7, 8, 10 } },
    { "Dorian", { 0, 2, 3, 5, 7, 9, 10 } },     { "Phrygian", { 0, 1, 3, 5, 7, 8, 10 } },
    { "Mixolydian", { 0, 2, 4, 5, 7, 9, 10 } }, { "Lydian", { 0, 2, 4, 6, 7, 9, 11 } },
    { "Harm Minor", { 0, 2, 3, 5, 7, 8, 11 } }, { "Maj Pent", { 0, 2, 4, 7, 9 } },
    { "Min Pent", { 0, 3, 5, 7, 10 } },         { "Blues", { 0, 3, 5, 6, 7, 10 } },
};
} // namespace

juce::StringArray scaleNames()
{
    juce::StringArray names;

    for (const auto& scale : scales)
        names.add (scale.name);

    return names;
}

bool isNoteInScale (int scaleType, int interval) noexcept
{
    const auto& scale = scales[std::clamp (scaleType, 0, (int) std::size (scales) - 1)];
    // An interval of -1 counts as 11.
    return scale.holds[(size_t) juce::negativeAwareModulo (interval, 12)];
}

int nearestNoteInScale (int scaleType, int root, int note) noexcept
{
    // Ends because every scale holds its root. In C major, 61 tries 60 before 62 and returns 60.
    for (auto distance = 0;; ++distance)
        for (const auto candidate : { note - distance, note + distance })
            if (isNoteInScale (scaleType, candidate - root))
                return std::clamp (candidate, 0, numMidiNotes - 1);
}
} // namespace corvan
