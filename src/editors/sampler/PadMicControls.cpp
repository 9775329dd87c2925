/*
 * Turns clicks on one button into takes of the shared PadRecorder. A left click runs
 * toggleRecording, which asks the owner's callbacks for slot and pad when a take starts and hands
 * them the result when it ends. A right click opens the input menu, whose choice is stored in the
 * recorder's capture. follow reads that capture back into the label and the button text, so it has
 * to be called repeatedly while a take runs.
 */
#include "editors/sampler/PadMicControls.h"

#include "appearance/Fonts.h"

namespace corvan
{
namespace
{
constexpr int mostInputs = 24;
constexpr juce::uint32 recordingFace = 0xffe74c3c;
constexpr double fallbackRate = 44100.0;
} // namespace

PadMicControls::PadMicControls (juce::Component& owner, SpoolvaneDelayAudioProcessor& machine, Callbacks toUse)
    : processor (machine),
      recorder (machine.engine.padRecorder),
      callbacks (std::move (toUse))
{
    micButton.setTooltip ("Left-click to record. Right-click to choose audio input.");
    micButton.addMouseListener (this, false);
    micButton.onClick = [this]
    {
        // A JUCE button also clicks for the right mouse button. mouseDown has set the flag by the
        // time the click arrives on release, so a right click is swallowed here and leaves a
        // running take alone.
        if (! std::exchange (pressedWithRightButton, false))
            toggleRecording();
    };

    micLabel.setFont (boldFont (11.0f));
    micLabel.setJustificationType (juce::Justification::centredRight);
    micLabel.setInterceptsMouseClicks (false, false);

    owner.addAndMakeVisible (micButton);
    owner.addAndMakeVisible (micLabel);
}

PadMicControls::~PadMicControls()
{
    micButton.removeMouseListener (this);
}

void PadMicControls::mouseDown (const juce::MouseEvent& event)
{
    // Written on every press, so a flag left over from an earlier right click cannot swallow a
    // later left click.
    pressedWithRightButton = event.mods.isRightButtonDown();

    if (pressedWithRightButton)
        showInputMenu();
}

void PadMicControls::toggleRecording()
{
    if (recording)
    {
        // Cleared before the recorder and the callback run, so that finishIfRecording, if called
        // from onFinished, returns ok and does not finish the same take twice.
        recording = false;
        micButton.setButtonText ("MIC");
        micButton.setColour (juce::TextButton::buttonColourId, SamplerPalette::current().buttonFace);

        const auto finished = recorder.finishPadMicRecording();

        if (callbacks.onFinished)
            callbacks.onFinished (finished);

        return;
    }

    // slot and selectedPad are called unchecked and must be set; only onFinished may be empty. A
    // negative slot starts nothing.
    const auto slot = callbacks.slot();

    if (slot >= 0 && recorder.startPadMicRecording (slot, callbacks.selectedPad()))
    {
        recording = true;
        micButton.setColour (juce::TextButton::buttonColourId, juce::Colour (recordingFace));
    }
}

juce::Result PadMicControls::finishIfRecording()
{
    if (! std::exchange (recording, false))
        return juce::Result::ok();

    return recorder.finishPadMicRecording();
}

juce::String PadMicControls::inputName (int input) const
{
    auto* device = processor.getOpenDevice();
    const auto names = device != nullptr ? device->getInputChannelNames() : juce::StringArray();
    // Without a device, or with a number past its list of names, the name stays empty and the
    // input is counted from one: input 2 reads "Input 3".
    const auto name = juce::isPositiveAndBelow (input, names.size()) ? names[input] : juce::String();
    return name.isNotEmpty() ? name : "Input " + juce::String (input + 1);
}

std::vector<std::pair<int, juce::String>> PadMicControls::listInputs() const
{
    std::vector<std::pair<int, juce::String>> inputs;
    auto* device = processor.getOpenDevice();
    const auto active = device != nullptr ? device->getActiveInputChannels() : juce::BigInteger();

    for (int channel = 0; channel < mostInputs; ++channel)
        if (active[channel])
            inputs.emplace_back (channel, inputName (channel));

    // With no active device channel, the processor's own input count is used, held to at least one
    // so that the menu is never empty: a count of 0 still lists "Input 1".
    if (inputs.empty())
        for (int input = 0; input < juce::jlimit (1, mostInputs, processor.getTotalNumInputChannels()); ++input)
            inputs.emplace_back (input, "Input " + juce::String (input + 1));

    return inputs;
}

void PadMicControls::chooseInput (int input)
{
    recorder.capture.input.exchange (input);
    follow (SamplerPalette::current());
}

void PadMicControls::showInputMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Record Input");

    // Item ids are one above the input number, because a dismissed JUCE menu answers 0. Input 3
    // has id 4, and the handler below takes the one off again.
    for (const auto& [input, name] : listInputs())
        menu.addItem (input + 1, name, true, input == recorder.capture.input.get());

    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&micButton),
                        [this, alive = juce::Component::SafePointer (&micButton)] (int chosen)
                        {
                            // The menu answers later, when this object may be gone. The button is
                            // a member of it, so a live button means that `this` is still there.
                            if (alive != nullptr && chosen > 0)
                                chooseInput (chosen - 1);
                        });
}

juce::String PadMicControls::micLabelText (const juce::String& name)
{
    return "MIC IN: " + name + juce::String::fromUTF8 ("  \xc2\xb7  right-click to change");
}

void PadMicControls::follow (const SamplerPalette& palette)
{
    if (const auto text = micLabelText (inputName (recorder.capture.input)); micLabel.getText() != text)
        micLabel.setText (text, juce::dontSendNotification);

    if (micLabel.findColour (juce::Label::textColourId) != palette.micLabel)
        micLabel.setColour (juce::Label::textColourId, palette.micLabel);

    if (recorder.capture.isActive())
    {
        // The processor may have no rate yet, and a zero would be divided by below. At 44100,
        // 66150 captured frames read "REC 1.5s".
        const auto rate = processor.getSampleRate() > 0.0 ? processor.getSampleRate() : fallbackRate;
        const auto text = "REC " + juce::String (recorder.capture.getCapturedCount() / rate, 1) + "s";

        if (micButton.getButtonText() != text)
            micButton.setButtonText (text);
    }
}
} // namespace corvan
