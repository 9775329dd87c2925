#pragma once

#include "appearance/looks/SmallLooks.h"
#include "appearance/widgets/TypingKeyboard.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace corvan
{
/** For the length of a run, never saved. While it is off, the playing surfaces swallow the keys that they do not use,
    so that a wrong note does not start the tape.
*/
inline bool appShortcutsEnabled = false;

/** The strip of piano keys under an instrument's editor. It and the computer's keys play the entry, at the octave and
    velocity that all windows share. Message thread.
*/
class EmbeddedInstrumentKeyboard : public juce::Component
{
public:
    static constexpr int height = 320;

    /** A start octave outside 0 to 8 keeps the shared one. */
    EmbeddedInstrumentKeyboard (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>, int startOctave);
    ~EmbeddedInstrumentKeyboard() override;

    /** For the editor that holds the focus: true for a key that the keyboard has used or swallowed. */
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;

    /** When the editor loses the focus, and so will not see the keys go up. */
    void releaseAll() { typing.releaseAll(); }

    /** When the editor gains the focus, and so was not told of the keys that are held already. */
    void pickUpHeldKeys();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** Plays the entry whichever instrument the notes went to before. */
    struct Keys : juce::MidiKeyboardComponent
    {
        Keys (EmbeddedInstrumentKeyboard& owner);
        bool mouseDownOnKey (int note, const juce::MouseEvent&) override;

        EmbeddedInstrumentKeyboard& owner;
    };

    void aimNotesHere();
    void showOctave();
    juce::TextButton& addKey (juce::TextButton&, std::function<void()> onClick);

    ViewState& view;
    InstrumentRack& rack;
    const std::shared_ptr<InstrumentPlugin> entry;
    TypingKeyboard typing;
    RackButtonLook keyLook;
    Keys keys { *this };
    juce::Label octaveValue, velocityValue;
    juce::TextButton octaveDown { "OCT -" }, octaveUp { "OCT +" }, velocityDown { "VEL -" }, velocityUp { "VEL +" },
        shortcuts { "Shortcuts" };
};
} // namespace corvan
