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
    std::unique_ptr<juce::SliderParameterAttachment> volumeAttachment;
};

/** The pop-up in a box that points at a key. It hides itself when it is dismissed. Unlike a box that the framework
    launches and owns, it cannot outlive the engine. It lies inside a parent, since a window of its own would have black
    corners on a desktop without transparency.
*/
class TempoCallOut
{
public:
    TempoCallOut (Engine& engine, juce::Component& key, juce::Component& parent)
        : popup (engine),
          box (popup, parent.getLocalArea (&key, key.getLocalBounds()), &parent)
    {
        box.enterModalState (true);
    }

private:
    TempoPopup popup;
    juce::CallOutBox box;
};
} // namespace corvan
