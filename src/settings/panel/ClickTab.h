#pragma once

#include "appearance/looks/ConsoleLooks.h"
#include "appearance/widgets/Sliders.h"
#include "engine/Engine.h"
#include "support/TapTempo.h"

namespace corvan
{
/** Tempo, metre, subdivision and volume of the click. It reads the engine once, when it is made, and every change goes
    to the engine at once. Message thread.
*/
class ClickTab : public juce::Component
{
public:
    explicit ClickTab (Engine&);
    ~ClickTab() override;

    void applyClickSettings();

    /** `nowMs` is for tests; the key passes the clock. */
    void tapTempo (juce::int64 nowMs = (juce::int64) juce::Time::getMillisecondCounter());

    void resized() override;

private:
    int chosenNumerator() const;

    Engine& engine;
    ConsoleButtonLook keyLook;
    DetentedSlider tempo;
    juce::Slider volume;
    juce::TextButton tap { "TAP" };
    TapTempo taps;
    juce::ComboBox numerator, denominator, subdivision;
    juce::Label tempoLabel, volumeLabel, signatureLabel;
    std::unique_ptr<juce::SliderParameterAttachment> volumeAttachment;
};

/** For every slider of the click's volume. Nothing when the engine has no such parameter. */
std::unique_ptr<juce::SliderParameterAttachment> makeClickVolumeAttachment (Parameters&, juce::Slider&);
} // namespace corvan
