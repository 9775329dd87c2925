#include "editors/synths/ElectricPianoEditors.h"

#include "editors/synths/KeyboardValueText.h"
#include "instruments/presets/PresetStore.h"

namespace corvan
{
InstrumentEditor::Design keyboardDesign (const juce::String& title, const juce::String& presetKey)
{
    return { .title = title,
             .presetKey = presetKey,
             .width = 1350,
             .height = 480,
             .marginShare = 0.083333336f,
             .contentShare = 0.8333333f,
             .captionHeight = 10.0f,
             .barY = 45,
             .titleY = 37,
             .valueText = formatPianoValue };
}

ElectricPianoEditor::ElectricPianoEditor (SpoolvaneDelayAudioProcessor& processor,
                                          std::shared_ptr<InstrumentPlugin> entry, const juce::String& title,
                                          const juce::String& presetKey, juce::StringArray knobAttributes,
                                          const juce::String& sustainAttribute)
    : InstrumentEditor (processor, std::move (entry), keyboardDesign (title, presetKey)),
      knobs (std::move (knobAttributes)),
      sustain (sustainAttribute)
{
    for (const auto& attribute : knobs)
        addKnob (attribute);

    addToggle (sustain);
    takeDesignSize();
}

void ElectricPianoEditor::layOut()
{
    const auto m = leftMargin(), c = contentWidth();
    const juce::Rectangle panel (m + 15, 137, c - 30, 175);

    sections.push_back ({ .title = "TONE & MODULATION", .area = panel });
    layOutKnobColumns (knobs, panel);
    place (sustain, { m + c / 2 - 65, 342, 130, 32 });
}

BuiltInWurlitzerEditor::BuiltInWurlitzerEditor (SpoolvaneDelayAudioProcessor& processor,
                                                std::shared_ptr<InstrumentPlugin> entry)
    : ElectricPianoEditor (
        processor, std::move (entry), "QVZ BRINDLE PIANO", presetKeys::reedPiano,
        { "brindleVol", "brindleVel", "brindleVar", "brindleVibRate", "brindleVibDepth", "brindleSpread" },
        "brindleLatch")
{
}

BuiltInRhodesEditor::BuiltInRhodesEditor (SpoolvaneDelayAudioProcessor& processor,
                                          std::shared_ptr<InstrumentPlugin> entry)
    : ElectricPianoEditor (
        processor, std::move (entry), "QVZ TESSIT PIANO", presetKeys::tinePiano,
        { "tessitVol", "tessitVel", "tessitVar", "tessitMech", "tessitTremRate", "tessitTremDepth", "tessitSpread" },
        "tessitLatch")
{
}
} // namespace corvan
