#pragma once

#include "appearance/looks/SmallLooks.h"
#include "appearance/widgets/ToolWindow.h"
#include "instruments/rhythm/Drums.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The rhythm machine's ten drums as pads, struck by the mouse or by the keys 1 to 0, at the velocity that the
    playing surfaces share. Message thread.
*/
class DrumPadsComponent : public juce::Component
{
public:
    DrumPadsComponent (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~DrumPadsComponent() override;

    /** The key that strikes each pad, in the order of the drums. */
    static constexpr const char* padKeys = "1234567890";

    juce::TextButton& pad (int voice) const { return *pads[(size_t) voice]; }
    juce::TextButton shortcuts { "Shortcuts" };

    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override { releaseAll(); }
    void mouseDown (const juce::MouseEvent&) override { grabKeyboardFocus(); }
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void strike (int voice, bool down);
    void releaseAll();

    InstrumentRack& rack;
    ViewState& view;
    const std::shared_ptr<InstrumentPlugin> entry;
    RackButtonLook padLook;
    std::vector<std::unique_ptr<juce::TextButton>> pads;
    std::array<bool, numDrums> heldByKey {};
};

/** "Velloran Drum Pads". */
class DrumPadsWindow : public ToolWindow
{
public:
    DrumPadsWindow (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~DrumPadsWindow() override;

    void interfaceChanged() override { sendLookAndFeelChange(); }

    DrumPadsComponent& getContent() noexcept { return content; }

private:
    DrumPadsComponent content;
};
} // namespace corvan
