/*
 * Shows a stage keyboard as two panels, a row of model keys above the tone knobs. The constructor
 * keeps the model keys so that layOut() can place them one by one, while the knobs are made and
 * placed from one list, whose order is theirs on the panel.
 */
#include "editors/synths/BuiltInKeyboardEditor.h"

#include "editors/synths/ElectricPianoEditors.h"
#include "editors/synths/KeyboardValueText.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
namespace
{
const juce::StringArray knobs { "masterVol", "drive", "bass", "treble", "tremRate", "tremDepth" };

// Starts from the design that keyboardDesign() gives and adds only the value text.
InstrumentEditor::Design stageKeyboardDesign()
{
    auto design = keyboardDesign ("QVZ STAGE KEYBOARD", presetKeys::stageKeyboard);
    design.valueText = formatKeyboardValue;
    return design;
}
} // namespace

BuiltInKeyboardEditor::BuiltInKeyboardEditor (SpoolvaneDelayAudioProcessor& processor,
                                              std::shared_ptr<InstrumentPlugin> entry)
    : InstrumentEditor (processor, std::move (entry), stageKeyboardDesign())
{
    modelKeys = addChoiceKeys ("model");

    for (const auto& attribute : knobs)
        addKnob (attribute);

    takeDesignSize();
}

void BuiltInKeyboardEditor::layOut()
{
    const auto m = leftMargin(), c = contentWidth();
    const juce::Rectangle models (m + 15, 82, c - 30, 100);
    const juce::Rectangle tone (m + 15, models.getBottom() + 15, c - 30, 150);

    sections.push_back ({ .title = "MODEL SELECT", .area = models });
    sections.push_back ({ .title = "TONE & MODULATION", .area = tone });

    const auto middle = models.getX() + models.getWidth() / 2;

    // Keys are 140 wide and 155 apart, so six of them span 5 * 155 + 140 = 915, and 457 is half of
    // that. Another number of keys would sit off centre.
    for (int j = 0; auto* key : modelKeys)
        key->setBounds (middle - 457 + 155 * j++, models.getY() + 45, 140, 34);

    layOutKnobColumns (knobs, tone);
}
} // namespace corvan
