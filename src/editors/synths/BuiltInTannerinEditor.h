#pragma once

#include "editors/instruments/InstrumentEditor.h"
#include "editors/synths/SlideGate.h"
#include "editors/synths/SlideKeyboard.h"

namespace corvan
{
class SlideSynthEngine;
class TannerinBreakoutWindow;

/** The glide synthesizer's editor. Its pitch comes from the slide, and the gate from GATE, the space bar, LATCH and,
    with TOUCH on, from holding the slide.
*/
class BuiltInTannerinEditor : public InstrumentEditor
{
public:
    BuiltInTannerinEditor (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>);
    ~BuiltInTannerinEditor() override;

    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void paint (juce::Graphics&) override;
    void lookAndFeelChanged() override;

    /** A click on the face does nothing of its own here. */
    void mouseDown (const juce::MouseEvent&) override {}

    /** Null while the performance keyboard is not open. */
    TannerinBreakoutWindow* getPerformanceWindow() const;

private:
    void layOut() override;
    void followEngine() override;

    SlideSynthEngine* engine() const { return gate.engine(); }
    bool isTouching() const;
    void openPerformanceWindow();

    TannerinSliderLook slideLook;
    RackButtonLook keyLook;
    juce::Slider* slide = nullptr;
    juce::TextButton *latchButton = nullptr, *touchButton = nullptr, *lightsButton = nullptr;
    juce::TextButton gateButton { "GATE (HOLD SPACE)" }, kbdButton { "KBD" };
    SlideGate gate { entry, gateButton };

    /** What the keyboard picture last showed. */
    std::optional<std::pair<float, bool>> shownSlide;

    juce::Component::SafePointer<TannerinBreakoutWindow> breakoutWindow;
};
} // namespace corvan
