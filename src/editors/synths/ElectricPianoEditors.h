#pragma once

#include "editors/instruments/InstrumentEditor.h"

namespace corvan
{
/** The face that the two pianos share: a row of knobs on one panel, and SUSTAIN under it. */
class ElectricPianoEditor : public InstrumentEditor
{
protected:
    ElectricPianoEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>, const juce::String& title,
                         const juce::String& presetKey, juce::StringArray knobAttributes,
                         const juce::String& sustainAttribute);

private:
    void layOut() override;

    const juce::StringArray knobs;
    const juce::String sustain;
};

/** The reed piano's editor. */
class BuiltInWurlitzerEditor : public ElectricPianoEditor
{
public:
    BuiltInWurlitzerEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
};

/** The tine piano's editor. */
class BuiltInRhodesEditor : public ElectricPianoEditor
{
public:
    BuiltInRhodesEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
};

/** Where the keyboards' title, preset bar and panels lie. */
InstrumentEditor::Design keyboardDesign (const juce::String& title, const juce::String& presetKey);
} // namespace corvan
