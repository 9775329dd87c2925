#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace corvan
{
/** The controls of the musical keyboard: where the notes go, octave and velocity, key size, the focus lock and the
    switch that lets the console play notes too. The window handles the keys. Message thread.
*/
class MusicalTypingContent : public juce::Component
{
public:
    explicit MusicalTypingContent (SpoolvaneDelayAudioProcessor&);
    ~MusicalTypingContent() override;

    /** Shows the shared octave and velocity, and scrolls the keyboard to the octave. */
    void updateLabels();

    /** Lists the rack's slots, keeping the choice where it still exists. Never changes the note target. */
    void refreshOutputMenu();

    void cycleKeySize();

    /** Called with the lock's new state. */
    std::function<void (bool)> onLockChanged;

    bool isLocked() const noexcept { return lock.getToggleState(); }

    void resized() override;

private:
    /** Draws the lock button's padlock, open or shut. */
    struct PadlockLook : ConsoleButtonLook
    {
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    };

    juce::TextButton& addButton (juce::TextButton&, std::function<void()> onClick);
    void setKeySizeText();

    ViewState& view;
    InstrumentRack& rack;
    ConsoleButtonLook buttonLook;
    PadlockLook padlockLook;
    juce::TooltipWindow tooltips { this, 700 };
    juce::MidiKeyboardComponent keyboard;
    juce::Label outputLabel { {}, "Output:" }, octaveLabel { {}, "OCTAVE:" }, octaveValue,
        velocityLabel { {}, "VELOCITY:" }, velocityValue;
    juce::ComboBox output;
    juce::TextButton keySize, lock, globalTyping { "Global QWERTY" }, octaveDown { "-" }, octaveUp { "+" },
        velocityDown { "-" }, velocityUp { "+" };
};
} // namespace corvan
