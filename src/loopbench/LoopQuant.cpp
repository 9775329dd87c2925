/*
 * Keeps the bench's quantise choice in beats and derives from it the grid in frames that the bench
 * state holds. choose decodes a menu item by its place in the list from choices, so the list's
 * order and the item numbers have to match. The grid is a stored result, so updateGrid has to run
 * again when the tempo or the frame rate changes.
 */
#include "loopbench/LoopQuant.h"

#include "loopbench/BenchBeats.h"

namespace corvan
{
namespace
{
constexpr int snapItemsFrom = 201, snapItemsTo = 209;
constexpr double sameBarsWithin = 0.000001;
} // namespace

LoopQuant::LoopQuant (LoopBenchState& benchState, const Tempo& projectTempo, BenchFaceSettings& faceSettings)
    : state (benchState),
      tempo (projectTempo),
      settings (faceSettings)
{
}

void LoopQuant::updateGrid()
{
    // Zero means no grid. With a beat of 0.5 s at 48000 frames a second, a 1/4 note gives 24000.
    state.quantGrid =
        settings.quantBeats > 0.0 ? benchBeatSeconds (tempo) * settings.quantBeats * benchFrameRate (state) : 0.0;
}

juce::String LoopQuant::getText() const
{
    // Note values are tested before bars, so 2 beats read "1/2" even where a bar has two beats.
    // Four beats kept from 4/4 read "1.33 BARS" in 3/4.
    const auto beats = settings.quantBeats;
    juce::String choice;

    if (beats <= 0.0)
        choice = "OFF";
    else if (beats == 0.5)
        choice = "1/8";
    else if (beats == 1.0)
        choice = "1/4";
    else if (beats == 2.0)
        choice = "1/2";
    else if (const auto bars = beats / benchBeatsPerBar (tempo); std::abs (bars - std::round (bars)) <= sameBarsWithin)
        choice = juce::String ((int) std::round (bars)) + (std::round (bars) == 1.0 ? " BAR" : " BARS");
    else
        choice = juce::String (bars, 2) + " BARS";

    return "QUANT: " + choice;
}

std::array<QuantChoice, 10> LoopQuant::choices (int beatsPerBar)
{
    // At least 1, since a bar of no beats would turn the bar choices into "Off".
    const double bar = std::max (beatsPerBar, 1);
    return { { { "Off (free length)", 0.0 },
               { "1/8 note", 0.5 },
               { "1/4 note", 1.0 },
               { "1/2 note", 2.0 },
               { "1 bar", bar },
               { "2 bars", 2.0 * bar },
               { "4 bars", 4.0 * bar },
               { "8 bars", 8.0 * bar },
               { "16 bars", 16.0 * bar },
               { "32 bars", 32.0 * bar } } };
}

// Items 1 to 10 change the setting and return nothing. Items 201 to 209 leave it alone and return
// their beats for the caller to act on: 201 is 0.5, and 209 is 32 bars. Other numbers do nothing.
std::optional<double> LoopQuant::choose (int itemId)
{
    const auto all = choices (benchBeatsPerBar (tempo));

    if (itemId >= 1 && itemId <= (int) all.size())
    {
        settings.quantBeats = all[(size_t) itemId - 1].beats;
        updateGrid();
    }
    else if (itemId >= snapItemsFrom && itemId <= snapItemsTo)
    {
        // From "1/8 note" on.
        return all[(size_t) (itemId - snapItemsFrom + 1)].beats;
    }

    return std::nullopt;
}
} // namespace corvan
