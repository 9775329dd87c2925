#pragma once

#include "editors/instruments/InstrumentEditor.h"
#include "editors/sampler/KitSaver.h"
#include "editors/sampler/PadMicControls.h"
#include "editors/sampler/PadSampleLoader.h"
#include "editors/sampler/PerformanceLooperControls.h"
#include "editors/sampler/SampleWaveDisplay.h"
#include "editors/sampler/SamplerKitMenu.h"
#include "editors/sampler/SamplerPadKeys.h"
#include "editors/sampler/SamplerPadMenu.h"
#include "editors/sampler/SamplerPadView.h"
#include "editors/sampler/SelectedPadControls.h"
#include "instruments/sampler/SamplerKit.h"

namespace corvan
{
/** For a run of the program: whether a sampler's editor opens with the computer keys playing its pads. */
inline bool samplerKeysPlayPads = false;

/** The pad sampler's face: eight pads, the selected pad's sound with its trim, pitch, level, place and mode, loading,
    recording and copying sounds, the kit menu, note learning, the computer keys, and the performance looper.

    It keeps the pads in the working kit file rather than the reel, and finds the sampler anew for every action. A
    run of edits, such as a drag, is written once it ends. Message thread.
*/
class BuiltInSamplerEditor : public InstrumentEditor, public juce::FileDragAndDropTarget
{
public:
    BuiltInSamplerEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~BuiltInSamplerEditor() override;

    /** Nullptr unless the entry is still in the rack and holds a pad sampler. */
    PadSamplerEngine* findSamplerEngine() const;
    int slotIndex() const;

    void selectPad (int index);
    int getSelectedPad() const noexcept { return selectedPad; }
    void triggerPad (int index);
    void releasePad (int index);

    /** Loads a file onto the pad and saves the kit; an unreadable file leaves the pad as it was. */
    void importIntoPad (int index, const juce::File& file) { loader.load (index, file); }

    /** Whether the keys should be taken back now: only while the keys play the pads, the window is in front, and no
        dialog or menu is up.
    */
    bool shouldTakeKeyboardFocus() const;

    SamplerPadView& pad (int index) const { return *pads[(std::size_t) index]; }
    SampleWaveDisplay waveDisplay;
    juce::Label titleLabel { "title", "QVZ PAD SAMPLER" };
    juce::TextButton kitButton { "KIT" }, monoOutButton { "MONO OUT" }, midiButton { "MIDI" }, kbdButton { "KBD" },
        shortcutsButton;
    KitSaver kitSaver;
    SamplerKitMenu kitMenu;
    SamplerPadMenu padMenu;
    PadSampleLoader loader;
    SelectedPadControls padControls;
    PerformanceLooperControls looper;
    PadMicControls mic;

    void paint (juce::Graphics&) override;
    void lookAndFeelChanged() override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override;

    bool isInterestedInFileDrag (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray&, int x, int y) override;

private:
    void layOut() override;
    void followEngine() override;

    void refreshPadControls();
    void followPads (PadSamplerEngine*);
    void applyButtonColours();
    SamplerPad* selectedPadOfEngine() const;
    void showPadMenu (int index);
    std::vector<juce::TextButton*> allButtons();

    RackButtonLook buttonLook;
    ValueFontLNF valueLook;
    std::vector<std::unique_ptr<SamplerPadView>> pads;
    juce::Image panelImage;
    bool keysPlayPads = false, skinnedLook = true;
    SamplerPadKeys padKeys;
    int selectedPad = 0, savedNoteTarget = 0, lastLearnPad = -1;
};
} // namespace corvan
