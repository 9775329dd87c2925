#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "editors/instruments/InstrumentEditor.h"
#include "editors/rhythm/DrumPadsWindow.h"
#include "editors/rhythm/DrumSampleKeys.h"
#include "editors/rhythm/RhythmBreakoutWindow.h"
#include "editors/rhythm/RhythmSteps.h"

namespace corvan
{
/** The rhythm machine's face: its patterns, the step matrix, a mixer strip for each drum with a key for its own
    sample, and the master controls. PADS and MATRIX open the drum pads and a large matrix beside it. Message thread.
*/
class BuiltInRhythmEditor : public InstrumentEditor, public juce::FileDragAndDropTarget
{
public:
    BuiltInRhythmEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~BuiltInRhythmEditor() override;

    /** Loads the file into the voice, and opens its strip's length all the way. False if it could not be read. */
    bool loadVoiceSample (int voice, const juce::File& file) { return samples.load (voice, file); }
    void clearVoiceSample (int voice) { samples.clear (voice); }

    /** Only the sounds of the preset, or with none the machine's own: every voice's level, tuning and length start
        again.
    */
    void applyPresetSamples (const juce::XmlElement*);

    /** The voice whose sample key lies under a point of the editor, or -1. */
    int voiceAt (juce::Point<int> point) const { return samples.voiceAt (point); }

    RhythmSteps& getSteps() noexcept { return steps; }
    juce::TextButton& patternKey (int pattern) const { return *patternButtons[(size_t) pattern]; }
    juce::TextButton& sampleKey (int voice) const { return samples.key (voice); }

    juce::TextButton playButton { "PLAY" }, clearButton { "CLEAR" }, padsButton { "PADS" }, matrixButton { "MATRIX" };
    juce::TextButton* syncButton = nullptr;

    ToolWindowSlot<RhythmBreakoutWindow> matrixWindow;
    ToolWindowSlot<DrumPadsWindow> drumPadsWindow;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void lookAndFeelChanged() override;

    bool isInterestedInFileDrag (const juce::StringArray&) override;
    void fileDragEnter (const juce::StringArray&, int x, int y) override;
    void fileDragMove (const juce::StringArray&, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray&, int x, int y) override;

private:
    void layOut() override;
    void followEngine() override;
    PresetMenuOptions presetOptions() override;
    void playClicked();
    juce::Rectangle<int> matrixArea() const;

    RhythmButtonLook keyLook;
    std::vector<std::unique_ptr<juce::TextButton>> patternButtons;
    std::vector<std::unique_ptr<juce::Label>> rowLabels;
    RhythmSteps steps;
    DrumSampleKeys samples;
    juce::Slider* tempoKnob = nullptr;
};
} // namespace corvan
