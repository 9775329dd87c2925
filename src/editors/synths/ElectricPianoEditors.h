#pragma once

#include "editors/instruments/InstrumentEditor.h"
#include "instruments/keys/SoundPack.h"

namespace corvan
{
/** The face that the two pianos share: a row of knobs on one panel, and SUSTAIN under it. */
class ElectricPianoEditor : public InstrumentEditor
{
public:
    void paint (juce::Graphics&) override;

protected:
    ElectricPianoEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>, const juce::String& title,
                         const juce::String& presetKey, juce::StringArray knobAttributes,
                         const juce::String& sustainAttribute);

private:
    void layOut() override;
    void followEngine() override;

    /** Null without an engine. */
    const SoundPack* pack() const;

    const juce::StringArray knobs;
    const juce::String sustain;

    /** The library's state as the last tick saw it: the editor repaints only while it loads or when it changes. */
    bool packLoadedSeen = false, packLoadingSeen = false;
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
