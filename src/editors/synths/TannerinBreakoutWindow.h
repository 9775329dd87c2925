/*
 * Declares the breakout window and the component inside it. The window owns its content as a plain
 * member, and the content shares ownership of the instrument entry, from which its gate finds the
 * engine. The order of the component's members matters, since some are built from others.
 */
#pragma once

#include "appearance/looks/SmallLooks.h"
#include "appearance/widgets/ToolWindow.h"
#include "editors/synths/SlideGate.h"
#include "editors/synths/SlideKeyboard.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
class SlideSynthEngine;

/** The glide synthesizer's slide across a wide window, under a large keyboard picture, with an ON key that holds the
    gate. Message thread.
*/
class TannerinBreakoutComponent : public juce::Component, private juce::Timer
{
public:
    /** TOUCH follows the editor's key while that is given. */
    TannerinBreakoutComponent (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>,
                               juce::Button* editorTouchButton);
    ~TannerinBreakoutComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    // A click on the bare surface brings the keyboard focus back, so that keys reach the gate
    // again.
    void mouseDown (const juce::MouseEvent&) override { grabKeyboardFocus(); }
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void lookAndFeelChanged() override { repaint(); }

    juce::Slider slideSlider;
    juce::TextButton onButton { "ON" }, touchButton { "TOUCH" };

private:
    void timerCallback() override;
    SlideSynthEngine* engine() const { return gate.engine(); }

    SpoolvaneDelayAudioProcessor& processor;
    // Shared ownership keeps the instrument alive for as long as this component exists.
    const std::shared_ptr<InstrumentPlugin> entry;
    juce::Component::SafePointer<juce::Button> editorTouchButton;
    TannerinSliderLook slideLook;
    RackButtonLook buttonLook;
    // Built from entry and onButton, so it has to be declared after both.
    SlideGate gate { entry, onButton };
    // The pitch and lights that the last timer tick saw, and what paint() draws. Empty until the
    // first tick.
    std::optional<std::pair<float, bool>> shownSlide;
};

class TannerinBreakoutWindow : public ToolWindow
{
public:
    TannerinBreakoutWindow (SpoolvaneDelayAudioProcessor&, std::shared_ptr<InstrumentPlugin>,
                            juce::Button* editorTouchButton);
    ~TannerinBreakoutWindow() override;

    TannerinBreakoutComponent& getContent() noexcept { return content; }

private:
    TannerinBreakoutComponent content;
};
} // namespace corvan
