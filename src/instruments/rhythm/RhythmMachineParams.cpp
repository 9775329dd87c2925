/*
 * Declares the rhythm machine's controls and edits the grid of steps that plays. Choosing a
 * factory pattern copies its rows into that grid, so the grid is what sounds and the selected
 * number only tells where it came from. The constructor builds the controls first and then fills
 * the grid from pattern 0.
 */
#include "instruments/rhythm/RhythmMachineParams.h"

namespace corvan
{
namespace
{
using Kind = ControlSpec::Kind;

ControlSpec patternSpec()
{
    juce::StringArray names;

    for (const auto& pattern : factoryPatterns)
        names.add (pattern.name);

    // The factory patterns take the indices 0 to 14, so this name lands at 15, which is
    // `customPattern`. Names and pattern numbers agree only while it is added last.
    names.add ("CUSTOM");

    return { .attribute = "rmPattern",
             .caption = "PATTERN SELECT",
             .kind = Kind::integer,
             .range = { 0, customPattern, 1 },
             .choices = names,
             .presetDefault = customPattern,
             .presetAttribute = "selectedPattern" };
}

/** Presets keep the voices' controls as lists, so these have no attribute there. */
ControlSpec forVoice (size_t voice, ControlSpec spec)
{
    // The suffixes keep the ten voices apart: for voice 3 the learn id "V_" becomes "V_3", and "v"
    // is followed by that drum's key.
    spec.attribute += drums[voice].key;
    spec.learnId << (int) voice;
    spec.presetAttribute = "";
    return spec;
}

ControlSpec levelSpec (size_t voice)
{
    return forVoice (voice, { .attribute = "v", .learnId = "V_", .caption = "VOL", .initial = 1 });
}

ControlSpec tuneSpec (size_t voice)
{
    return forVoice (voice, { .attribute = "t", .learnId = "T_", .caption = "TUNE", .range = { -12, 12 } });
}

ControlSpec lengthSpec (size_t voice)
{
    return forVoice (voice,
                     { .attribute = "l", .learnId = "L_", .caption = "LGTH", .initial = drums[voice].initialLength });
}
} // namespace

// clang-format off
RhythmMachineParams::RhythmMachineParams()
    : selectedPattern (*this, patternSpec()),
      volume (*this, { .attribute = "rmVolume", .learnId = "VOL", .caption = "MAIN VOL",
                       .initial = 0.8f, .presetDefault = 1, .presetAttribute = "volume" }),
      bpm (*this, { .attribute = "rmBpm", .learnId = "BPM", .caption = "TEMPO", .range = { 40, 240 },
                    .initial = 120, .presetAttribute = "bpm" }),
      tempoSync (*this, { .attribute = "rmSync", .learnId = "SYNC", .caption = "DAW SYNC", .kind = Kind::toggle,
                          .rackDefault = 1, .presetAttribute = "tempoSync" }),
      seqLength (*this, { .attribute = "rmSeqLen", .learnId = "STEPS", .caption = "STEPS", .kind = Kind::integer,
                          .range = { 1, numRhythmSteps, 1 }, .initial = numRhythmSteps, .presetAttribute = "seqLength" }),
      swing (*this, { .attribute = "rmSwing", .learnId = "SWING", .caption = "SWING", .presetAttribute = "swing" }),
      playing (*this, { .learnId = "PLAY", .caption = "PLAY", .kind = Kind::toggle }),
      vols (declareRow<numDrums> (levelSpec)),
      tunes (declareRow<numDrums> (tuneSpec)),
      lens (declareRow<numDrums> (lengthSpec))
// clang-format on
{
    loadFactoryPattern (0);
}

void RhythmMachineParams::loadFactoryPattern (int number) noexcept
{
    // The custom number, 15, is turned away here as well, so selecting it keeps the steps as they
    // are.
    if (! juce::isPositiveAndBelow (number, numFactoryPatterns))
        return;

    const auto rows = factoryPatterns[(size_t) number].getRows();

    // Each cell is written, so nothing of the former pattern stays behind. Steps past the end of a
    // short or empty row are off.
    for (size_t voice = 0; voice < numDrums; ++voice)
        for (size_t step = 0; step < numRhythmSteps; ++step)
            customSteps[voice][step] = step < rows[voice].size() && rows[voice][step] == 'x';
}

void RhythmMachineParams::selectPattern (int number) noexcept
{
    selectedPattern.set ((float) number);
    loadFactoryPattern (number);
}

void RhythmMachineParams::setStep (int voice, int step, bool isOn) noexcept
{
    // The indices are used unchecked: the voice must be from 0 to 9 and the step from 0 to 15.
    customSteps[(size_t) voice][(size_t) step] = isOn;
    selectedPattern.set (customPattern);
}

void RhythmMachineParams::clearSteps() noexcept
{
    for (auto& row : customSteps)
        row.fill (false);

    // Without this the empty grid would still be shown under a factory pattern's name.
    selectedPattern.set (customPattern);
}
} // namespace corvan
