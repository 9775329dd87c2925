/*
 * Builds a poly synthesizer's controls and lays them out in two rows of four panels. The
 * constructor makes the choices and then the knobs by parameter name, and layOut() hands the same
 * names, panel by panel, to layOutCells(), which looks up each control with its caption. A name
 * must therefore agree in both places, or the control gets no position. The oscillator B mode
 * alone is bound through functions that read and write the engine's parameters.
 */
#include "editors/synths/BuiltInPolySynthEditor.h"

#include "instruments/presets/PresetStore.h"
#include "instruments/synths/PolySynthEngine.h"

namespace corvan
{
namespace
{
const juce::StringArray knobs { "masterVol",
                                "globalTune",
                                "glide",
                                "velSens",
                                "polyModFEnvFreqA",
                                "polyModOscBFreqA",
                                "polyModOscBFilter",
                                "polyModOscBPW",
                                "osc1Octave",
                                "osc1PW",
                                "osc1Mix",
                                "osc2Octave",
                                "osc2Fine",
                                "osc2PW",
                                "osc2Mix",
                                "noiseMix",
                                "lfoRate",
                                "lfoAmt",
                                "synthCutoff",
                                "synthRes",
                                "synthEnvMod",
                                "filterKeyTrack",
                                "fEnvA",
                                "fEnvD",
                                "fEnvS",
                                "fEnvR",
                                "aEnvA",
                                "aEnvD",
                                "aEnvS",
                                "aEnvR" };

constexpr int knobWidth = 50, knobHeight = 66, listHeight = 24, captionHeight = 20;

/** As wide as the cell allows, so that the longest item is not squeezed. */
int listWidthIn (float cell)
{
    constexpr int narrowest = 86, widest = 128, gap = 10;
    // A cell of 110 gives 100, one of 60 is raised to 86 and one of 150 is held at 128. In a cell
    // under 86 the list is wider than the cell itself.
    return juce::jlimit (narrowest, widest, (int) cell - gap);
}
} // namespace

BuiltInPolySynthEditor::BuiltInPolySynthEditor (SpoolvaneDelayAudioProcessor& processor,
                                                std::shared_ptr<InstrumentPlugin> entry)
    : InstrumentEditor (processor, std::move (entry),
                        { .title = "QVZ OSPREY POLY SYNTHESIZER",
                          .presetKey = presetKeys::polySynth,
                          .width = 1350,
                          .height = 555,
                          .marginShare = 0.083333336f,
                          .contentShare = 0.8411458f })
{
    addChoice ("osc1Wave");
    addChoice ("syncMode");
    addChoice ("osc2Wave");

    // One list on the panel for what files keep as two flags.
    addChoice (PolySynthParams::oscBModeSpec, { .get = [this]() -> std::optional<float>
                                                {
                                                    // The engine is looked up at each call, so no
                                                    // pointer to it is kept in the function. The mode
                                                    // travels as a float, and the setter below casts it
                                                    // back to a whole number.
                                                    if (const auto* synth = engine())
                                                        return (float) synth->params.getOscBMode();

                                                    // An empty result tells the caller that there is no
                                                    // engine to read, which no mode number could.
                                                    return std::nullopt;
                                                },
                                                .set =
                                                    [this] (float mode)
                                                {
                                                    if (auto* synth = engine())
                                                        synth->params.setOscBMode ((int) mode);
                                                } });

    addChoice ("lfoWave");
    addChoice ("lfoTarget");

    for (const auto& attribute : knobs)
        addKnob (attribute);

    takeDesignSize();
}

// Null when there is no entry or its engine is of another kind; the two functions of the mode list
// rely on this test.
PolySynthEngine* BuiltInPolySynthEditor::engine() const
{
    return entry != nullptr ? dynamic_cast<PolySynthEngine*> (entry->engine.get()) : nullptr;
}

// Divides the width into equal cells, one for each key, and centres the control in its cell with
// the caption directly above. Expects at least one key. With 300 px and four keys a cell is 75:
// the second starts at 75, and its knob at 75 + 37 - 25 = 87.
void BuiltInPolySynthEditor::layOutCells (std::initializer_list<juce::String> keys, juce::Rectangle<int> area,
                                          int rowOffset, bool areKnobs)
{
    const auto cell = (float) area.getWidth() / (float) keys.size();
    const auto half = (int) (cell / 2.0f);

    for (int i = 0; const auto& key : keys)
    {
        // Worked out from the index each time, so that rounding does not add up: cells of 62.5
        // start at 0, 62, 125 and 187. The index advances even for a key without a control, which
        // leaves its cell empty.
        const auto left = area.getX() + (int) ((float) i++ * cell);

        if (auto* widget = widgetOf (key))
            widget->setBounds (
                areKnobs ? juce::Rectangle (left + half - knobWidth / 2, area.getY() + rowOffset, knobWidth, knobHeight)
                         : juce::Rectangle (left + half - listWidthIn (cell) / 2, area.getY() + rowOffset,
                                            listWidthIn (cell), listHeight));

        if (auto* caption = captionOf (key))
            caption->setBounds (left, area.getY() + rowOffset - captionHeight, (int) cell, captionHeight);
    }
}

void BuiltInPolySynthEditor::layOut()
{
    // The 60 are five gaps of 12, one at each side and three between the four panels of a row.
    const auto m = leftMargin(), e = contentWidth() - 60;
    // Multiplied before dividing, to lose less in whole numbers. The last panel of each row takes
    // the rest, so both rows end at the same right edge. With e = 1075 the upper widths are 268,
    // 268, 201 and 338, and the lower 215, 286, 286 and 288.
    const auto h = 4 * e / 16, a = 3 * e / 16, l = 3 * e / 15, k = 4 * e / 15;

    // The upper row ends at 84 + 205 = 289, and the lower begins 12 further down, at 301.
    const juce::Rectangle global (m + 12, 84, h, 205), polyMod (m + 12 + h + 12, 84, h, 205),
        oscillatorA (m + 2 * h + 36, 84, a, 205), oscillatorB (m + 2 * h + 36 + a + 12, 84, e - 2 * h - a, 205),
        lfo (m + 12, 301, l, 195), filter (m + 24 + l, 301, k, 195), filterEnvelope (m + 36 + l + k, 301, k, 195),
        ampEnvelope (m + 48 + l + 2 * k, 301, e - 2 * k - l, 195);

    // Holds the groove's measures once for the panels that have lists above knobs. Lists end at 50
    // + 24 = 74 and the knobs' captions begin at 90 or 100, so a groove at 85 falls between them.
    const Section grooved { .dividerY = 85, .dividerInset = 15, .dividerThickness = 2 };

    for (const auto& [title, area, divided] : { std::tuple { "GLOBAL", global, false },
                                                { "POLY MOD", polyMod, false },
                                                { "OSCILLATOR A", oscillatorA, true },
                                                { "OSCILLATOR B", oscillatorB, true },
                                                { "LFO", lfo, true },
                                                { "FILTER", filter, false },
                                                { "FILTER ENVELOPE", filterEnvelope, false },
                                                { "AMP ENVELOPE", ampEnvelope, false } })
        sections.push_back ({ .title = title,
                              .area = area,
                              .dividerY = divided ? grooved.dividerY : 0,
                              .dividerInset = grooved.dividerInset,
                              .dividerThickness = grooved.dividerThickness });

    // The offset is the top of the controls, and captions take the 20 px above it. Panels with
    // lists start their knobs at 110 or 120, the others at 85 or 90.
    layOutCells ({ "masterVol", "globalTune", "glide", "velSens" }, global, 90, true);
    layOutCells ({ "polyModFEnvFreqA", "polyModOscBFreqA", "polyModOscBFilter", "polyModOscBPW" }, polyMod, 90, true);
    layOutCells ({ "osc1Octave", "osc1PW", "osc1Mix" }, oscillatorA, 120, true);
    layOutCells ({ "osc2Octave", "osc2Fine", "osc2PW", "osc2Mix", "noiseMix" }, oscillatorB, 120, true);
    layOutCells ({ "lfoRate", "lfoAmt" }, lfo, 110, true);
    layOutCells ({ "synthCutoff", "synthRes", "synthEnvMod", "filterKeyTrack" }, filter, 85, true);
    layOutCells ({ "fEnvA", "fEnvD", "fEnvS", "fEnvR" }, filterEnvelope, 85, true);
    layOutCells ({ "aEnvA", "aEnvD", "aEnvS", "aEnvR" }, ampEnvelope, 85, true);

    layOutCells ({ "osc1Wave", "syncMode" }, oscillatorA, 50, false);
    // The mode list was made from its spec and not from a plain name, so the spec's learnId is
    // used to look it up.
    layOutCells ({ "osc2Wave", PolySynthParams::oscBModeSpec.learnId }, oscillatorB, 50, false);
    layOutCells ({ "lfoWave", "lfoTarget" }, lfo, 50, false);
}
} // namespace corvan
