#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "support/TapTempo.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace corvan
{
class Engine;

/** The project's tempo and the volume of the click, for a call-out box. */
class TempoPopup : public juce::Component
{
public:
    explicit TempoPopup (Engine&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void addSlider (juce::Slider&);
    void tap();
    void applyTempo();

    Engine& engine;
    TapTempo tapTempo;

    ConsoleButtonLook tapLook;
    juce::TextButton tapButton { "TAP" };
    juce::Slider tempoSlider, volumeSlider;
    juce::SliderParameterAttachment volumeAttachment;
};

/** The pop-up in a box that points at a key. It hides itself when it is dismissed. Unlike a box that the framework
    launches and owns, it cannot outlive the engine.
*/
class TempoCallOut
{
public:
    TempoCallOut (Engine& engine, juce::Component& key) : popup (engine), box (popup, key.getScreenBounds(), nullptr)
    {
        box.enterModalState (true);
    }

private:
    TempoPopup popup;
    juce::CallOutBox box;
};
} // namespace corvan
