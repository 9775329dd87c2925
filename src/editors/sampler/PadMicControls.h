#pragma once

#include "editors/sampler/SamplerLooks.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** Recording an input of the audio device onto the selected pad: MIC starts and finishes a take, its right button
    chooses the input, and the label names that input. There is one capture for the whole rack. Message thread.
*/
class PadMicControls : private juce::MouseListener
{
public:
    struct Callbacks
    {
        std::function<int()> slot, selectedPad;

        /** After a take has gone onto the pad, or has failed to. */
        std::function<void (const juce::Result&)> onFinished;
    };

    PadMicControls (juce::Component& owner, SpoolvaneDelayAudioProcessor&, Callbacks);
    ~PadMicControls() override;

    /** The left button's action: starts a take, or finishes the one this editor started. */
    void toggleRecording();

    /** Finishes a take that this editor started, for closing; says whether the take was kept. */
    [[nodiscard]] juce::Result finishIfRecording();

    bool isRecording() const noexcept { return recording; }

    /** The inputs that may be chosen, as the menu lists them: (input number, name). */
    std::vector<std::pair<int, juce::String>> listInputs() const;
    void chooseInput (int input);
    void showInputMenu();

    /** Shows the input and the length of a running take, setting only what changed. */
    void follow (const SamplerPalette&);

    static juce::String micLabelText (const juce::String& inputName);

    juce::TextButton micButton { "MIC" };
    juce::Label micLabel;

private:
    void mouseDown (const juce::MouseEvent&) override;
    juce::String inputName (int input) const;

    SpoolvaneDelayAudioProcessor& processor;
    PadRecorder& recorder;
    Callbacks callbacks;
    bool recording = false, pressedWithRightButton = false;
};
} // namespace corvan
