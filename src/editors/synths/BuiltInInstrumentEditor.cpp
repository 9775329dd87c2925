/*
 * Builds a mono synthesizer's controls from two lists of parameter names and lays them out in six
 * titled panels, three above three. The constructor makes a control for each name, and layOut()
 * places them by the same names, so a name added or changed in one must be changed in the other.
 * Panel widths are shares of the content width, while heights and rows are fixed.
 */
#include "editors/synths/BuiltInInstrumentEditor.h"

#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
const juce::StringArray choices { "osc1Wave", "osc2Wave", "lfoTarget" };
const juce::StringArray knobs { "osc1Mix", "osc2Tune", "osc2Mix",     "noiseMix",     "synthGlide",
                                "lfoRate", "lfoAmt",   "synthCutoff", "synthRes",     "synthEnvMod",
                                "fEnvA",   "fEnvD",    "fEnvS",       "fEnvR",        "aEnvA",
                                "aEnvD",   "aEnvS",    "aEnvR",       "globalOctave", "globalTune" };
} // namespace

BuiltInInstrumentEditor::BuiltInInstrumentEditor (SpoolvaneDelayAudioProcessor& processor,
                                                  std::shared_ptr<InstrumentPlugin> entry)
    : InstrumentEditor (processor, std::move (entry),
                        { .title = "QVZ KESTREL MONO SYNTHESIZER",
                          .presetKey = presetKeys::monoSynth,
                          .width = 1100,
                          .height = 555,
                          .marginShare = 0.0796875f,
                          .contentShare = 0.84166664f })
{
    for (const auto& attribute : choices)
        addChoice (attribute);

    for (const auto& attribute : knobs)
        addKnob (attribute);

    takeDesignSize();
}

void BuiltInInstrumentEditor::layOut()
{
    // The 48 are four gaps of 12: one at each side and two between panels. With c = 925, f is 877,
    // so the upper panels are 175, 438 and 264 wide, and the lower ones 245, 316 and 316.
    const auto m = leftMargin(), c = contentWidth(), f = c - 48;
    const auto g = (int) ((float) f * 0.2f), h = (int) ((float) f * 0.5f);
    const auto k = (int) ((float) f * 0.28f), t = (f - k) / 2;

    // The upper row ends at 87 + 185 = 272, and the lower begins 12 further down, at 284.
    const juce::Rectangle global (m + 12, 87, g, 185), oscillators (m + 24 + g, 87, h, 185),
        modulation (m + 24 + g + h + 12, 87, f - h - g, 185), filter (m + 12, 284, k, 145),
        filterEnvelope (m + 24 + k, 284, t, 145), ampEnvelope (m + 24 + k + t + 12, 284, t, 145);

    // Each with a groove under its title.
    for (const auto& [title, area] : { std::pair { "GLOBAL", global },
                                       { "OSCILLATORS & MIXER", oscillators },
                                       { "MODULATION", modulation },
                                       { "FILTER", filter },
                                       { "FILTER ENVELOPE", filterEnvelope },
                                       { "AMP ENVELOPE", ampEnvelope } })
        sections.push_back ({ .title = title, .area = area, .dividerY = 32 });

    // The upper panels pass 105 and the lower ones 60, because the upper row also has to fit the
    // choices, 55 down.
    layOutKnobRow ({ "globalOctave", "globalTune" }, global, 105);
    layOutKnobRow ({ "osc1Mix", "osc2Tune", "osc2Mix", "noiseMix" }, oscillators, 105);
    layOutKnobRow ({ "synthGlide", "lfoRate", "lfoAmt" }, modulation, 105);
    layOutKnobRow ({ "synthCutoff", "synthRes", "synthEnvMod" }, filter, 60);
    layOutKnobRow ({ "fEnvA", "fEnvD", "fEnvS", "fEnvR" }, filterEnvelope, 60);
    layOutKnobRow ({ "aEnvA", "aEnvD", "aEnvS", "aEnvR" }, ampEnvelope, 60);

    // The offsets balance for a box 100 wide: 75 in from the left edge, 175 - 100 = 75 in from the
    // right, and 50 either side of the centre.
    placeChoice ("osc1Wave", { oscillators.getX() + 75, oscillators.getY() + 55 });
    placeChoice ("osc2Wave", { oscillators.getRight() - 175, oscillators.getY() + 55 });
    placeChoice ("lfoTarget", { modulation.getCentreX() - 50, modulation.getY() + 55 });
}
} // namespace corvan
